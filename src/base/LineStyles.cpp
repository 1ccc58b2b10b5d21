// Numbered line and fill styles in Qt.
#include "base/LineStyles.h"

namespace LineStyles {

// Numbers 1 to 5 pick a pattern, and every other number draws a solid line. That includes 0,
// negative codes and 6, the header's "inside".
Qt::PenStyle forDrawStyle(int drawStyle) {
    switch (drawStyle) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case 5:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

Qt::BrushStyle forFillStyle(int fillStyle) {
    // The array is indexed by the fill style number, so its order must follow the numbering in the
    // header.
    static const Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                            Qt::VerPattern,   Qt::BDiagPattern,    Qt::FDiagPattern,
                                            Qt::CrossPattern, Qt::DiagCrossPattern};
    // A number outside 0 to 7 gives no brush and leaves the shape unfilled, instead of reading
    // past the table.
    return fillStyle >= 0 && fillStyle <= 7 ? styles[fillStyle] : Qt::NoBrush;
}

} // namespace LineStyles
