// Pens, brushes and outlines of figures.
#include "render/FigureStyle.h"

#include "base/LineStyles.h"

Qt::PenStyle FigureStyle::penStyle() const {
    const bool dashed = drawStyle >= 1 && drawStyle <= 4;
    return dashed && drawWidth > 1 ? Qt::SolidLine : LineStyles::forDrawStyle(drawStyle);
}

QPen FigureStyle::pen(double widthTwips) const {
    QPen pen(penColour, widthTwips, penStyle());
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QBrush FigureStyle::brush() const {
    return QBrush(fillColour, LineStyles::forFillStyle(fillStyle));
}

QRectF FigureStyle::outline(const QRectF& box, double widthTwips) const {
    if (drawStyle != insideSolid)
        return box;
    const double half = widthTwips / 2;
    return box.adjusted(half, half, -half, -half);
}
