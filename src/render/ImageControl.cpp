// Loading, turning and drawing the picture of an image object.
#include "render/ImageControl.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>
#include <cmath>

namespace {

constexpr double metresPerInch = 0.0254;

// Qt gives an image that states no resolution its own default; such an image states none.
int statedResolution(const QImage& image) {
    static const int defaultDotsPerMetre = QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX();
    if (image.dotsPerMeterX() == defaultDotsPerMetre || image.dotsPerMeterX() <= 0)
        return 0;
    return static_cast<int>(std::lround(image.dotsPerMeterX() * metresPerInch));
}

bool isSvg(const QByteArray& format) {
    return format == "svg" || format == "svgz";
}

} // namespace

void ImageControl::setPicture(const QString& path) {
    path_ = path;
    load();
}

void ImageControl::load() {
    image_ = QImage();
    svg_.reset();
    resolution_ = 0;
    errCode_ = 0;
    if (path_.isEmpty())
        return;
    // Import placeholders and moved files name no file; asking the image plug-ins costs more.
    // Only a regular file is read: opening a FIFO waits for a writer that may never come, and a
    // device may never end.
    if (!QFileInfo(path_).isFile()) {
        errCode_ = 1;
        return;
    }
    QImageReader reader(path_);
    if (isSvg(reader.format())) {
        auto svg = std::make_shared<QSvgRenderer>(path_);
        if (svg->isValid())
            svg_ = std::move(svg);
        else
            errCode_ = 1;
        return;
    }
    image_ = reader.read();
    if (image_.isNull()) {
        errCode_ = 1;
        return;
    }
    resolution_ = statedResolution(image_);
}

int ImageControl::imageFlags() const {
    if (!image_.isNull())
        return rasterImage;
    return svg_ ? vectorImage : noImage;
}

int ImageControl::imageWidth() const {
    return svg_ ? svg_->defaultSize().width() : image_.width();
}

int ImageControl::imageHeight() const {
    return svg_ ? svg_->defaultSize().height() : image_.height();
}

void ImageControl::rotate(int angle) {
    if (image_.isNull())
        return;
    const int quarterTurns = ((angle / 90) % 4 + 4) % 4;
    if (quarterTurns != 0)
        image_ = image_.transformed(QTransform().rotate(90.0 * quarterTurns));
}

void ImageControl::drawTurned(QPainter& painter, const QRectF& target, int quarterTurns) const {
    const int turns = ((quarterTurns % 4) + 4) % 4;
    if (turns == 0) {
        draw(painter, target);
        return;
    }
    painter.save();
    painter.translate(target.center());
    painter.rotate(90.0 * turns);
    const QSizeF unturned = turns % 2 ? target.size().transposed() : target.size();
    draw(painter, QRectF(QPointF(-unturned.width() / 2, -unturned.height() / 2), unturned));
    painter.restore();
}

void ImageControl::draw(QPainter& painter, const QRectF& target) const {
    if (svg_) {
        svg_->render(&painter, target);
    } else if (!image_.isNull()) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image_);
        painter.restore();
    }
}
