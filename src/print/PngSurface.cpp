// The PNG back end of the printer surface: a white page painted and saved.
#include "print/PngSurface.h"

#include <cmath>

namespace {
constexpr double twipsPerInch = 1440.0;
constexpr double inchesPerMetre = 1 / 0.0254;
} // namespace

PngSurface::PngSurface(const QString& path, const QPageSize& paper, int dotsPerInch)
    : PageFileSurface(path, paper), dotsPerInch_(dotsPerInch) {}

PngSurface::~PngSurface() {
    endDoc();
}

bool PngSurface::openPage(const QString&) {
    const double scale = dotsPerInch_ / twipsPerInch;
    image_ = QImage(int(std::ceil(paperWidth() * scale)), int(std::ceil(paperHeight() * scale)),
                    QImage::Format_RGB32);
    if (image_.isNull())
        return false;
    image_.fill(Qt::white);
    const int dotsPerMetre = int(std::lround(dotsPerInch_ * inchesPerMetre));
    image_.setDotsPerMeterX(dotsPerMetre);
    image_.setDotsPerMeterY(dotsPerMetre);
    return painter().begin(&image_);
}

bool PngSurface::savePage(const QString& fileName) {
    const bool saved = image_.save(fileName, "PNG");
    image_ = QImage();
    return saved;
}
