// The screen's twips per pixel.
#include "base/ScreenScale.h"

#include <QScreen>

namespace {

constexpr double twipsPerInch = 1440.0;

double twipsPerPixel(double dotsPerInch) {
    // At 96 dots per inch this gives 1440 / 96 = 15. A resolution of zero or less gives the
    // standard 15 instead of being divided by.
    return dotsPerInch > 0 ? twipsPerInch / dotsPerInch : ScreenScale::standardTwipsPerPixel;
}

} // namespace

ScreenScale ScreenScale::of(const QScreen* screen) {
    if (!screen)
        return {};
    return {twipsPerPixel(screen->logicalDotsPerInchX()),
            twipsPerPixel(screen->logicalDotsPerInchY())};
}
