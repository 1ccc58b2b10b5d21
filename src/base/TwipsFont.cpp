// Fonts sized in twips for the twip-based painters of the design.
#include "base/TwipsFont.h"

#include <algorithm>
#include <cmath>

namespace TwipsFont {

QFont make(const QString& name, double points, bool bold, bool underline, bool italic) {
    const double usable = std::isfinite(points) ? std::clamp(points, 1.0, 2048.0) : 12.0;
    QFont font(name);
    font.setPixelSize(static_cast<int>(std::lround(usable * twipsPerPoint)));
    font.setBold(bold);
    font.setUnderline(underline);
    font.setItalic(italic);
    return font;
}

} // namespace TwipsFont
