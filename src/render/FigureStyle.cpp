// Pens, brushes and outlines of figures.
#include "render/FigureStyle.h"

#include "base/LineStyles.h"

#include <algorithm>

Qt::PenStyle FigureStyle::penStyle() const {
    const bool dashed = drawStyle >= 1 && drawStyle <= 4;
    // For example, style 2 (dot) at width 3 draws solid, while at width 1 it takes LineStyles' dot
    // style; styles 0, 5 and 6 are passed through at any width.
    return dashed && drawWidth > 1 ? Qt::SolidLine : LineStyles::forDrawStyle(drawStyle);
}

QPen FigureStyle::pen(double widthTwips) const {
    // A pen of width 0 would be drawn one device pixel wide.
    QPen pen(penColour, widthTwips, widthTwips > 0 ? penStyle() : Qt::NoPen);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QBrush FigureStyle::brush() const {
    return QBrush(fillColour, LineStyles::forFillStyle(fillStyle));
}

double FigureStyle::penWidth(const QRectF& box, double widthTwips) const {
    if (drawStyle != insideSolid)
        return widthTwips;
    // For example, 100 twips in a box 60 wide and 200 high gives 60, so the outline below shrinks
    // by 30 on each side down to the box's centre line.
    return std::min({widthTwips, box.width(), box.height()});
}

QRectF FigureStyle::outline(const QRectF& box, double penWidth) const {
    if (drawStyle != insideSolid)
        return box;
    const double half = penWidth / 2;
    return box.adjusted(half, half, -half, -half);
}
