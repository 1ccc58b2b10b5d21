// How a box, ellipse or line is outlined and filled, in the printer's numbering. The printer
// surface keeps its drawing state in these terms and the canvas decides a shape's look in them;
// both turn it into a QPainter pen, brush and outline here, so that screen and paper agree.
#pragma once

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QRectF>

struct FigureStyle {
    static constexpr int noPen = 5;
    static constexpr int insideSolid = 6;

    // DrawStyle: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 no pen, 6 solid inside.
    int drawStyle = 0;
    // DrawWidth: the pen width in printer pixels.
    int drawWidth = 1;
    QColor penColour = Qt::black;
    // FillStyle: 0 solid, 1 none, 2 horizontal, 3 vertical, 4 upward diagonal, 5 downward
    // diagonal, 6 cross, 7 diagonal cross.
    int fillStyle = 1;
    QColor fillColour = Qt::black;

    // Dashes and dots exist only for a pen one printer pixel wide; a wider pen draws solid.
    Qt::PenStyle penStyle() const;
    // The pen `widthTwips` wide (the painter's unit is the twip) with square ends and corners;
    // no pen when it has no width.
    QPen pen(double widthTwips) const;
    QBrush brush() const;

    // The width of the pen that outlines a figure in `box` (never of negative size): the inside
    // style keeps all of the pen within the box, so it is no wider than the box's narrow side.
    double penWidth(const QRectF& box, double widthTwips) const;
    // The rectangle a pen of that width runs along: half of the pen lies outside the box,
    // except for the inside style.
    QRectF outline(const QRectF& box, double penWidth) const;

    bool operator==(const FigureStyle&) const = default;
};
