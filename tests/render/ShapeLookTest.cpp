// The one decision of a shape's or line's figure, pen and fill that the canvas and the printer
// both draw from.
#include "render/ShapeLook.h"
#include "document/LinePart.h"
#include "document/ShapePart.h"

#include <gtest/gtest.h>

namespace {

using Figure = ShapeLook::Figure;

// shape is ignored wherever a tag decides the figure; the last four fields are the expected
// results.
struct Row {
    const char* what;
    const char* tag; // nullptr for a line
    qint16 shape;
    qint16 borderStyle;
    qint16 borderWidth;
    double screenTwipsPerPixel;
    Figure figure;
    int drawStyle;
    int drawWidth;
    Qt::PenStyle pen;
};

// In these rows drawStyle is borderStyle minus one, except that 0 gives 5 and a line's 6 gives 5
// while a shape's stays 6; a dash or dot pattern survives only when drawWidth is 1.
const Row rows[] = {
    {"the tag makes a box whatever the shape says", "square", 2, 1, 1, 15, Figure::Box, 0, 1,
     Qt::SolidLine},
    {"the tag makes an ellipse whatever the shape says", "circle", 0, 1, 1, 15, Figure::Ellipse, 0,
     1, Qt::SolidLine},
    {"a shape of no known tag is not drawn", "", 0, 1, 1, 15, Figure::None, 0, 1, Qt::SolidLine},
    {"no border, no pen", "square", 0, 0, 3, 15, Figure::Box, 5, 4, Qt::NoPen},
    {"a thin dashed border", "square", 0, 2, 1, 15, Figure::Box, 1, 1, Qt::DashLine},
    {"a wide dashed border keeps its style but draws solid", "circle", 2, 2, 3, 15, Figure::Ellipse,
     1, 4, Qt::SolidLine},
    {"a one-pixel border is two printer pixels at 144 dpi: solid", "square", 0, 3, 1, 10,
     Figure::Box, 2, 2, Qt::SolidLine},
    {"inside", "square", 0, 6, 10, 15, Figure::Box, 6, 13, Qt::SolidLine},
    {"a thin dotted line", nullptr, 0, 3, 1, 15, Figure::Line, 2, 1, Qt::DotLine},
    {"a wide dotted line draws solid", nullptr, 0, 3, 2, 15, Figure::Line, 2, 2, Qt::SolidLine},
    {"a line has no inside style: 6 draws no pen", nullptr, 0, 6, 1, 15, Figure::Line, 5, 1,
     Qt::NoPen},
};

} // namespace

TEST(ShapeLookTest, FigurePenAndFillFollowTheObject) {
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ShapeLook look;
        if (row.tag) {
            ShapePart shape;
            shape.Tag = row.tag;
            shape.Shape = row.shape;
            shape.BorderStyle = row.borderStyle;
            shape.BorderWidth = row.borderWidth;
            // Fill style 6 is expected as a cross pattern, and colours are read with red in the
            // low byte, so 0x0000FF fills red and 0xFF0000 draws blue.
            shape.FillStyle = 6;
            shape.FillColor = 0x0000FF;
            shape.BorderColor = 0xFF0000;
            shape.Left = 300;
            shape.Top = 200;
            // A negative width is normalised, so the box starts 100 twips left of Left, at x 200.
            shape.Width = -100; // drawn leftwards from its corner
            shape.Height = 50;
            look = ShapeLook::of(shape, row.screenTwipsPerPixel);
            EXPECT_EQ(look.box, QRectF(200, 200, 100, 50));
            EXPECT_EQ(look.style.brush(), QBrush(Qt::red, Qt::CrossPattern));
        } else {
            LinePart line;
            line.BorderStyle = row.borderStyle;
            line.BorderWidth = row.borderWidth;
            line.BorderColor = 0xFF0000;
            look = ShapeLook::of(line, row.screenTwipsPerPixel);
            // The line is left with its default coordinates, which give this horizontal line.
            EXPECT_EQ(look.line, QLineF(240, 480, 1560, 480));
            EXPECT_EQ(look.style.brush().style(), Qt::NoBrush);
        }
        EXPECT_EQ(look.figure, row.figure);
        EXPECT_EQ(look.style.drawStyle, row.drawStyle);
        EXPECT_EQ(look.style.drawWidth, row.drawWidth);
        // screenWidth keeps the border width as given, while drawWidth may differ.
        EXPECT_EQ(look.screenWidth, row.borderWidth);
        // The pen is asked for at 15 twips per pixel.
        EXPECT_EQ(look.style.pen(15).style(), row.pen);
        EXPECT_EQ(look.style.penColour, QColor(Qt::blue));
    }
}

TEST(ShapeLookTest, APenInsideStaysWithinItsBoxHoweverWide) {
    const FigureStyle inside{FigureStyle::insideSolid, 13};
    const QRectF box(0, 0, 100, 40);
    EXPECT_EQ(inside.penWidth(box, 30), 30);
    // The outline is inset by half the pen, 15 on each side, so a 30-wide pen's outer edge lies on
    // the box: 100 by 40 becomes 70 by 10.
    EXPECT_EQ(inside.outline(box, 30), QRectF(15, 15, 70, 10));
    EXPECT_EQ(inside.penWidth(box, 60), 40) << "no wider than the narrow side";
    // With the pen capped at 40, the inset of 20 leaves an outline of zero height.
    EXPECT_EQ(inside.outline(box, 40), QRectF(20, 20, 60, 0));
    EXPECT_EQ(inside.pen(0).style(), Qt::NoPen) << "a box of no size has no room for a pen";
    const FigureStyle centred{0, 13};
    EXPECT_EQ(centred.penWidth(box, 60), 60);
    // A centred style neither caps the pen nor insets the outline.
    EXPECT_EQ(centred.outline(box, 60), box);
}
