// Fonts for drawing in twips: every painter of the design works in twips, so a font's pixel size
// is its point size times 20 and text measures the same on the canvas, the page and in tests.
#pragma once

#include <QFont>
#include <QString>

namespace TwipsFont {

constexpr double twipsPerPoint = 20.0;

// The font with the given face and style whose pixel size is the point size in twips; sizes
// that no font can have are brought into 1 to 2048 points.
QFont make(const QString& name, double points, bool bold, bool underline, bool italic);

// The font of any object that holds the five font properties.
template <typename Part> QFont of(const Part& part) {
    return make(part.FontName, part.FontSize, part.FontBold, part.FontUnderline, part.FontItalic);
}

} // namespace TwipsFont
