// The PNG back end of the printer surface: a white page painted and saved.
#include "print/PngSurface.h"

#include <cmath>

namespace {

constexpr double twipsPerInch = 1440.0;
constexpr double inchesPerMetre = 1 / 0.0254;

// The page image's width and height in pixels, as whole numbers held in doubles so that no
// paper size overflows them.
QSizeF pixelsOf(const QSizeF& paperTwips, int dotsPerInch) {
    // Pixels are rounded up. A4 at 300 dpi is 11905.5 × 300 / 1440 ≈ 2480.3, giving 2481, by about
    // 3507.9, giving 3508.
    const double scale = dotsPerInch / twipsPerInch;
    return {std::ceil(paperTwips.width() * scale), std::ceil(paperTwips.height() * scale)};
}

std::optional<QString> budgetRefusal(const QSizeF& pixels) {
    // The product is formed in doubles, so even huge pages compare without overflow. A page of
    // exactly pixelBudget pixels still passes.
    if (pixels.width() * pixels.height() <= PngSurface::pixelBudget)
        return std::nullopt;
    return QStringLiteral("A PNG page of %1 x %2 pixels is over the limit of %3 megapixels; "
                          "choose a lower resolution or smaller paper.")
        .arg(pixels.width(), 0, 'f', 0)
        .arg(pixels.height(), 0, 'f', 0)
        .arg(PngSurface::pixelBudget / 1e6, 0, 'f', 0);
}

} // namespace

PngSurface::PngSurface(const QString& path, const QPageSize& paper, int dotsPerInch)
    : PageFileSurface(path, paper), dotsPerInch_(dotsPerInch) {}

PngSurface::~PngSurface() {
    endDoc();
}

std::optional<QString> PngSurface::overBudget(const QPageSize& paper, int dotsPerInch) {
    return budgetRefusal(pixelsOf(paperTwips(paper), dotsPerInch));
}

bool PngSurface::openPage(const QString&, QIODevice&) {
    // The budget is checked for every page, whether or not overBudget was asked before the run.
    const QSizeF pixels = pixelsOf({paperWidth(), paperHeight()}, dotsPerInch_);
    if (const std::optional<QString> refusal = budgetRefusal(pixels)) {
        setError(*refusal);
        return false;
    }
    image_ = QImage(int(pixels.width()), int(pixels.height()), QImage::Format_RGB32);
    // A null image means the image could not be made, and the page is refused.
    if (image_.isNull())
        return false;
    // The page starts white because the RGB32 image has no transparency to fall back on.
    image_.fill(Qt::white);
    // 300 dpi gives 300 / 0.0254 ≈ 11811 dots per metre, stored in both directions of the file.
    const int dotsPerMetre = int(std::lround(dotsPerInch_ * inchesPerMetre));
    image_.setDotsPerMeterX(dotsPerMetre);
    image_.setDotsPerMeterY(dotsPerMetre);
    return painter().begin(&image_);
}

bool PngSurface::savePage(QIODevice& file) {
    const bool saved = image_.save(&file, "PNG");
    // The image is released once saved, so its memory is not held between pages.
    image_ = QImage();
    return saved;
}
