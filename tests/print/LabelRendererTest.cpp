/*
 * Runs LabelRenderer against the recording surface of RunFixture. The sheet has a 4020-twip column
 * pitch, a 1440-twip row pitch, no left margin and a top margin of 360. The tests cover where
 * text, shapes, lines, rotated text and bar codes land for a label position, and which pen and
 * fill values reach the surface. They also check which labels are skipped, such as text past the
 * page-bottom guard, blank rotated captions and codes with invalid merged input.
 */
#include "print/LabelRenderer.h"
#include "RunFixture.h"
#include "render/RotatedTextControl.h"

namespace {

class LabelRendererTest : public RunFixture {
protected:
    LabelRendererTest() {
        state.ColumnPitch = 4020;
        state.RowPitch = 1440;
        state.LabelCounter = 1;
        // The design's sheet format is copied first so that only the two margins below differ from
        // it.
        state.SheetFormat = design.SheetFormat;
        // The margins as the run shifts them.
        state.SheetFormat.LeftMargin = 0;
        state.SheetFormat.TopMargin = 360;
    }
    // As a member of the derived fixture it is built after RunFixture has built state and surface,
    // which it is given.
    LabelRenderer renderer{state, surface};
};

} // namespace

TEST_F(LabelRendererTest, TextBelowTheBottomGuardIsNotPrintedWhileShapesAre) {
    // Doubling the row pitch lets row 4 reach the bottom of the page.
    state.RowPitch = 2880;
    LabelPart& label = addText("Kept", 0, 300);
    // Row k = 4 is position 13 on three columns: 360 + 4 x 2880 + 300 = 12180.
    renderer.PrintTextObject(label, 13);
    ASSERT_EQ(surface.texts(), QStringList{"Kept"});
    EXPECT_EQ(surface.calls[0].rect.top(), 12180);
    label.Caption = "Dropped";
    label.Top = 15200 - 360 - 4 * 2880; // page top 15200, above the limit of 15840 - 720
    // This label's top on the page is 15200, past the 15120 limit, so its text is skipped. The
    // square at the same top below is still drawn.
    renderer.PrintTextObject(label, 13);
    EXPECT_EQ(surface.texts(), QStringList{"Kept"});
    ShapePart shape;
    shape.Tag = "square";
    shape.Top = label.Top;
    renderer.PrintShapeObject(shape, 13);
    EXPECT_EQ(surface.callsOf("box").size(), 1u);
}

TEST_F(LabelRendererTest, RightAndCentredLinesAlignOnTheWidestLine) {
    // The caption's CR LF splits it into two lines, each measured with textWidth.
    LabelPart& label = addText("ab\r\nwide line");
    const double a = surface.textWidth("ab");
    const double b = surface.textWidth("wide line");
    // Alignment 1 right-aligns each line to the widest one, so "ab" starts at b - a and the wider
    // line starts at 0.
    label.Alignment = 1;
    renderer.PrintTextObject(label, 1);
    auto texts = surface.callsOf("text");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_NEAR(texts[0].rect.left(), b - a, 1e-9);
    EXPECT_NEAR(texts[1].rect.left(), 0, 1e-9);
    EXPECT_NEAR(texts[0].rect.right(), texts[1].rect.right(), 1e-9);
    EXPECT_GT(texts[1].rect.top(), texts[0].rect.top());

    surface.calls.clear();
    label.Alignment = 2;
    renderer.PrintTextObject(label, 1);
    texts = surface.callsOf("text");
    // Alignment 2 centres, moving the short line by half the difference, (b - a) / 2.
    EXPECT_NEAR(texts[0].rect.left(), (b - a) / 2, 1e-9);
    surface.calls.clear();
    label.Caption = "single";
    renderer.PrintTextObject(label, 1);
    EXPECT_EQ(surface.callsOf("text")[0].rect.left(), 0) << "one line centres on itself";
}

TEST_F(LabelRendererTest, ShapesAndLinesMapBorderWidthsAndStyles) {
    ShapePart circle;
    circle.Tag = "circle";
    circle.Left = 100;
    circle.Top = 200;
    circle.Width = 1440;
    circle.Height = 720;
    circle.BorderWidth = 3;
    circle.BorderStyle = 0;
    circle.FillStyle = 0;
    circle.FillColor = 0x00FF00;
    renderer.PrintShapeObject(circle, 1);
    const auto ellipse = surface.callsOf("ellipse").at(0);
    // Top 200 plus the 360 margin places the ellipse at 560.
    EXPECT_EQ(ellipse.rect, QRectF(100, 560, 1440, 720));
    EXPECT_EQ(ellipse.drawWidth, 4) << "(3 x 20) div 15";
    EXPECT_EQ(ellipse.drawStyle, 5) << "a transparent border prints no outline";
    EXPECT_EQ(ellipse.fillStyle, 0);
    EXPECT_EQ(ellipse.fillColour, QColor(0, 255, 0));
    // After drawing, the surface's FillStyle and DrawWidth are back at 1.
    EXPECT_EQ(surface.FillStyle, 1);
    EXPECT_EQ(surface.DrawWidth, 1);

    struct Case {
        qint16 borderStyle;
        int shapePen;
        int linePen;
    };
    // Each case pairs a BorderStyle with the pen style expected for a shape and for a line. They
    // agree except at style 6, where a shape gets 6 and a line gets 5.
    for (const Case c : {Case{1, 0, 0}, Case{2, 1, 1}, Case{5, 4, 4}, Case{6, 6, 5}}) {
        surface.calls.clear();
        ShapePart square;
        square.Tag = "square";
        square.BorderStyle = c.borderStyle;
        renderer.PrintShapeObject(square, 1);
        LinePart line;
        line.BorderStyle = c.borderStyle;
        line.BorderWidth = 2;
        renderer.PrintLineObject(line, 2);
        EXPECT_EQ(surface.callsOf("box").at(0).drawStyle, c.shapePen);
        EXPECT_EQ(surface.callsOf("line").at(0).drawStyle, c.linePen);
        EXPECT_EQ(surface.callsOf("line").at(0).drawWidth, 2) << "(2 x 20) div 15";
        // The line has no coordinates set, so it uses LinePart's initial endpoints. Position 2
        // shifts them right by one column pitch of 4020 and down by the 360 margin.
        EXPECT_EQ(surface.callsOf("line").at(0).rect,
                  QRectF(QPointF(4020 + 240, 360 + 480), QPointF(4020 + 1560, 360 + 480)));
    }
}

TEST_F(LabelRendererTest, MergedRotatedTextIsSizedToItsTextWithinTheColumn) {
    // The column pitch is narrowed to 3780, which leaves 1780 twips right of Left 2000. The
    // 60-character field must then fit in the 1720-wide box checked below.
    state.ColumnPitch = 3780;
    state.ImportFields[1] = QString(60, u'W');
    const ElementRef ref = *design.createObject(ObjectKind::RotatedText);
    RotatedPart& rotated = *design.Rotextbox.at(ref.index);
    rotated.Caption = " *Import*[1] ";
    rotated.Left = 2000;
    rotated.Top = 100;
    renderer.PrintRotatedTextObject(rotated, 1);
    const auto paints = surface.callsOf("paint");
    ASSERT_EQ(paints.size(), 1u);
    EXPECT_EQ(paints[0].rect, QRectF(2000, 360 + 100, 1720, 2325));
    EXPECT_EQ(paints[0].text, QString(60, u'W'));
    // Printing substitutes the merged text without changing the stored caption, but it does set
    // Width to 375.
    EXPECT_EQ(rotated.Caption, " *Import*[1] ");
    EXPECT_EQ(rotated.Width, 375);

    state.ImportFields[1] = "Hi";
    rotated.Angle = 90;
    renderer.PrintRotatedTextObject(rotated, 1);
    RotatedPart measured = rotated;
    measured.Caption = "Hi";
    // At 90 degrees the box keeps width 375 and is 60 taller than the measured size of "Hi".
    EXPECT_EQ(surface.callsOf("paint").at(1).rect.size(),
              QSizeF(375, RotatedTextControl::textSize(measured).width() + 60));

    rotated.Caption = "   ";
    renderer.PrintRotatedTextObject(rotated, 1);
    EXPECT_EQ(surface.callsOf("paint").size(), 2u) << "a blank caption prints nothing";
}

TEST_F(LabelRendererTest, CodesEncodeTheirMergedField) {
    state.ImportFields[2] = "ab-12";
    LabelPart& code = addText("*Import*[2]", 100, 100);
    code.Tag = "barcode";
    code.ForeColor = 0xFF0000;
    renderer.PrintTextObject(code, 1);
    const auto boxes = surface.callsOf("box");
    // The field is upper-cased to AB-12, and with start and stop this is 7 characters of 5 bars,
    // so 35 boxes.
    EXPECT_EQ(boxes.size(), 35u) << "*AB-12* upper-cased";
    EXPECT_EQ(boxes[0].rect.topLeft(), QPointF(100, 460));
    // 0xFF0000 prints blue, so the low byte of ForeColor is read as red.
    EXPECT_EQ(boxes[0].colour, QColor(Qt::blue));
    surface.calls.clear();
    state.ImportFields[2] = "";
    renderer.PrintTextObject(code, 1);
    // An empty merged field draws no code at all.
    EXPECT_TRUE(surface.calls.empty());
    code.Tag = "postnet";
    state.ImportFields[2] = "1234";
    renderer.PrintTextObject(code, 1);
    EXPECT_TRUE(surface.calls.empty()) << "four digits draw nothing";
    state.ImportFields[2] = "NY 12345";
    renderer.PrintTextObject(code, 1);
    // The "NY " prefix is ignored and the five digits give 32 Postnet bars.
    EXPECT_EQ(surface.callsOf("box").size(), 32u);
}

TEST_F(LabelRendererTest, ACode39CharacterWithoutAPatternEndsTheSymbol) {
    // Upper-casing keeps one character for one: "ß" stays "ß", which has no pattern, so the
    // symbol ends after "STRA" instead of printing "STRASSE".
    LabelPart& code = addText("straße", 0, 0);
    code.Tag = "barcode";
    renderer.PrintTextObject(code, 1);
    const size_t cut = surface.callsOf("box").size();
    surface.calls.clear();
    code.Caption = "STRA";
    renderer.PrintTextObject(code, 1);
    const size_t stra = surface.callsOf("box").size();
    // The stop character accounts for 5 bars.
    EXPECT_EQ(cut, stra - 5) << "the same bars as STRA without its stop character";
}
