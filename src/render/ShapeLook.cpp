// The figure, pen and fill of shapes and lines.
#include "render/ShapeLook.h"

#include "base/NumberRules.h"
#include "base/OleColor.h"
#include "document/Design.h"

#include <algorithm>

namespace {

// Shapes keep their inside style; every other border style v is pen style v - 1.
int shapePenStyle(qint16 borderStyle) {
    if (borderStyle == 0)
        return FigureStyle::noPen;
    return borderStyle > 5 ? borderStyle : borderStyle - 1;
}

// Lines have no inside style: 6 becomes pen style 5, no pen, like every v other than 0.
int linePenStyle(qint16 borderStyle) {
    return borderStyle == 0 ? FigureStyle::noPen : borderStyle - 1;
}

ShapeLook::Figure figureOf(const ShapePart& shape) {
    const std::optional<ObjectKind> kind = Design::kindOf(shape);
    if (kind == ObjectKind::Square)
        return ShapeLook::Figure::Box;
    if (kind == ObjectKind::Circle)
        return ShapeLook::Figure::Ellipse;
    return ShapeLook::Figure::None;
}

} // namespace

int ShapeLook::printerPixels(qint16 borderWidth, double screenTwipsPerPixel) {
    return int(NumberRules::wholeDivide(borderWidth * 20.0, screenTwipsPerPixel).value_or(1));
}

ShapeLook ShapeLook::of(const ShapePart& shape, double screenTwipsPerPixel) {
    ShapeLook look;
    look.figure = figureOf(shape);
    // A box given from right to left or bottom to top covers the same place.
    look.box = QRectF(shape.Left, shape.Top, shape.Width, shape.Height).normalized();
    look.style.drawStyle = shapePenStyle(shape.BorderStyle);
    look.style.drawWidth = printerPixels(shape.BorderWidth, screenTwipsPerPixel);
    look.style.penColour = OleColor::toQColor(shape.BorderColor);
    look.style.fillStyle = shape.FillStyle;
    look.style.fillColour = OleColor::toQColor(shape.FillColor);
    look.screenWidth = std::max<int>(1, shape.BorderWidth);
    return look;
}

ShapeLook ShapeLook::of(const LinePart& line, double screenTwipsPerPixel) {
    ShapeLook look;
    look.figure = Figure::Line;
    look.line = QLineF(line.X1, line.Y1, line.X2, line.Y2);
    look.style.drawStyle = linePenStyle(line.BorderStyle);
    look.style.drawWidth = printerPixels(line.BorderWidth, screenTwipsPerPixel);
    look.style.penColour = OleColor::toQColor(line.BorderColor);
    look.screenWidth = std::max<int>(1, line.BorderWidth);
    return look;
}
