// Loading, turning and drawing the picture of an image object.
#include "render/ImageControl.h"

#include "base/RegularFile.h"
#include "render/SvgPicture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTransform>
#include <algorithm>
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

// A drawing's text is read whole; no label drawing comes near this.
constexpr qint64 longestSvg = 64 * 1024 * 1024;
constexpr qint64 bytesPerPixel = 4;

// Whether a picture of the size is loaded as it is: no longer than printing needs and within
// the memory the image reader allows a picture.
bool fitsWhenLoaded(const QSize& size) {
    const qint64 allowed = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    return std::max(size.width(), size.height()) <= ImageControl::longestLoadedSide &&
           (allowed <= 0 || qint64(size.width()) * size.height() * bytesPerPixel <= allowed);
}

// The size at which a picture too large to load as it is loads: halved until it fits. JPEG
// pictures decode at halves, quarters and eighths of their size directly; at any other size
// the whole picture would be decoded first, which is what does not fit.
QSize loadedSize(QSize size) {
    while (!fitsWhenLoaded(size) && size != QSize(1, 1))
        size = QSize((size.width() + 1) / 2, (size.height() + 1) / 2);
    return size;
}

} // namespace

void ImageControl::setPicture(const QString& path) {
    path_ = path;
    load();
}

void ImageControl::load() {
    image_ = QImage();
    imageSize_ = QSize();
    svg_.reset();
    resolution_ = 0;
    errCode_ = 0;
    errorText_.clear();
    if (path_.isEmpty())
        return;
    // Import placeholders and moved files name no file; asking the image plug-ins costs more.
    if (!QFileInfo::exists(path_)) {
        fail(QStringLiteral("the file is not there"));
        return;
    }
    QFile file(path_);
    QString reason;
    if (!RegularFile::openForReading(file, &reason)) {
        fail(reason);
        return;
    }
    const bool svg = isSvg(QFileInfo(path_).suffix().toLower().toLatin1()) ||
                     isSvg(QImageReader::imageFormat(&file));
    file.seek(0);
    if (svg)
        loadSvg(file);
    else
        loadRaster(file);
}

void ImageControl::fail(const QString& reason) {
    errCode_ = 1;
    errorText_ = reason;
}

void ImageControl::loadSvg(QIODevice& file) {
    const QByteArray bytes = file.read(longestSvg + 1);
    if (bytes.size() > longestSvg) {
        fail(QStringLiteral("the drawing is too large"));
        return;
    }
    const std::optional<QByteArray> text = SvgPicture::selfContained(bytes);
    auto svg = std::make_shared<QSvgRenderer>();
    if (!text || !svg->load(*text)) {
        fail(QStringLiteral("it is not a drawing this program can read"));
        return;
    }
    svg_ = std::move(svg);
}

void ImageControl::loadRaster(QIODevice& file) {
    QImageReader reader(&file);
    const QSize size = reader.size();
    if (size.isValid() && !fitsWhenLoaded(size))
        reader.setScaledSize(loadedSize(size));
    image_ = reader.read();
    if (image_.isNull()) {
        fail(size.isValid() && !fitsWhenLoaded(size) &&
                     !reader.supportsOption(QImageIOHandler::ScaledSize)
                 ? QStringLiteral("the picture is too large (%1 x %2 pixels)")
                       .arg(size.width())
                       .arg(size.height())
                 : reader.errorString());
        return;
    }
    imageSize_ = size.isValid() ? size : image_.size();
    resolution_ = statedResolution(image_);
}

QString ImageControl::failureMessage(const QString& path, const QString& reason) {
    return QStringLiteral("The picture %1 cannot be loaded: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

int ImageControl::imageFlags() const {
    if (!image_.isNull())
        return rasterImage;
    return svg_ ? vectorImage : noImage;
}

int ImageControl::imageWidth() const {
    return svg_ ? svg_->defaultSize().width() : imageSize_.width();
}

int ImageControl::imageHeight() const {
    return svg_ ? svg_->defaultSize().height() : imageSize_.height();
}

void ImageControl::rotate(int angle) {
    if (image_.isNull())
        return;
    const int quarterTurns = ((angle / 90) % 4 + 4) % 4;
    if (quarterTurns != 0)
        image_ = image_.transformed(QTransform().rotate(90.0 * quarterTurns));
    if (quarterTurns % 2)
        imageSize_.transpose();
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
