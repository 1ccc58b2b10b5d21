// How a shape or line of a design looks, decided once for the canvas and the printer: which
// figure it is, where it lies on the label and how it is outlined and filled.
#pragma once

#include "render/FigureStyle.h"

#include <QLineF>
#include <QRectF>

struct LinePart;
struct ShapePart;

struct ShapeLook {
    enum class Figure { None, Box, Ellipse, Line };

    Figure figure = Figure::None;
    // Label twips: the box of a box or ellipse (never of negative size), the end points of a
    // line.
    QRectF box;
    QLineF line;
    FigureStyle style;
    // The pen's width on the canvas, in screen pixels.
    int screenWidth = 1;

    // The shape's Tag makes the figure: "square" a box, "circle" the ellipse inscribed in the
    // box, anything else nothing. `screenTwipsPerPixel` is the screen's, in which border widths
    // are given.
    static ShapeLook of(const ShapePart& shape, double screenTwipsPerPixel);
    static ShapeLook of(const LinePart& line, double screenTwipsPerPixel);

    // The printer pen width of a border `borderWidth` screen pixels wide: (width x 20) div s.
    static int printerPixels(qint16 borderWidth, double screenTwipsPerPixel);
};
