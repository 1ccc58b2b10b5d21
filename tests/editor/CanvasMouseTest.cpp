// The mouse on the canvas through real events: selecting, dragging every kind, dropping onto
// objects, resizing by handles, moving line ends, the unlock prompt and the canvas click.
#include "EditingFixture.h"
#include "document/LabelAutoSize.h"
#include "editor/CanvasZoom.h"

#include <QAction>
#include <QFontMetricsF>
#include <QUndoStack>

namespace {

// The points that press, release, drag and click take are twips, as their comparisons with box
// show.
class CanvasMouseTest : public EditingFixture {};

} // namespace

TEST_F(CanvasMouseTest, AClickSelectsShowsThePanelAndMarksTheDesignChanged) {
    const ElementRef square = create("mnuSquare");
    // A click on the empty canvas deselects, hiding the shape panel and the handles.
    click({3000, 3000}); // the empty canvas
    EXPECT_EQ(selection->selectedObject(), std::nullopt);
    EXPECT_FALSE(visible(panels->Shapepanel));
    EXPECT_FALSE(visible(selection->handle(0)));
    EXPECT_FALSE(visible(panels->Basepanel)) << "the instructions do not come back";

    // Marking unchanged first shows that selecting alone sets the changed flag.
    document().markUnchanged();
    press({450, 300});
    EXPECT_TRUE(visible(panels->Shapepanel)) << "the panel switches at the press";
    release({450, 300});
    EXPECT_EQ(selection->selectedObject(), square);
    EXPECT_TRUE(visible(selection->handle(0)));
    EXPECT_EQ(box(square), QRectF(300, 100, 720, 720)) << "a click moves nothing";
    EXPECT_TRUE(document().changesPending());
}

TEST_F(CanvasMouseTest, DragsMoveEveryKindByTheOffsetAndTakeFiguresAlong) {
    const ElementRef text = create("addobjectmenu");
    const ElementRef rotated = create("mnuRotated");
    const ElementRef line = create("mnuHorizontalline");
    const ElementRef square = create("mnuSquare");
    click({3000, 3000});
    // Pixels are 15 twips: offsets of whole pixels move by exactly that many twips.
    struct Row {
        ElementRef element;
        QPointF from;
    };
    // Each starting point lies inside that object's default box, near its top left.
    const Row rows[] = {
        {square, {330, 120}}, {line, {705, 195}}, {rotated, {315, 150}}, {text, {315, 120}}};
    for (const Row& row : rows) {
        const QRectF before = box(row.element);
        // At 15 twips a pixel, 510 and 1005 are 34 and 67 whole pixels; the expected offset is
        // still measured between the pixels the pointer lands on.
        const QPointF by(510, 1005);
        const QPointF pointerBefore = canvas->toTwips(pixel(row.from));
        drag(row.from, row.from + by);
        const QPointF moved = canvas->toTwips(pixel(row.from + by)) - pointerBefore;
        EXPECT_EQ(box(row.element).topLeft(), before.topLeft() + moved);
        EXPECT_EQ(box(row.element).size(), before.size());
        // The dragged object ends on top of the stacking order.
        EXPECT_EQ(design().stackingOrder().back(), row.element);
        if (row.element == line) {
            // Dropped on the canvas the marks keep their visibility; a click on the line itself
            // (a drop on its own carrier label) shows them.
            EXPECT_FALSE(visible(selection->endMark(0)));
            click(row.from + by);
            EXPECT_TRUE(visible(selection->endMark(0)));
        }
        // Move it out of the way of the next row.
        drag(row.from + by, row.from + by + QPointF(3000, 0));
    }
    EXPECT_EQ(design().box({Collection::Shapebox, square.index}), box(square))
        << "the drawn square follows its carrier label";
    const LinePart& ends = *design().Linebox.at(line.index);
    EXPECT_EQ(ends.Y2 - ends.Y1, 0);
    // The ends stay 1080 apart and level, and X1 sits on the carrier's left edge.
    EXPECT_EQ(ends.X2 - ends.X1, 1080) << "both ends move alike";
    EXPECT_EQ(ends.X1, box(line).left());
}

TEST_F(CanvasMouseTest, ADropOntoAnotherObjectPlacesByThePointerAndNegativePlacesStay) {
    const ElementRef text = create("addobjectmenu");
    find("mnuLocked")->setChecked(true);
    const ElementRef square = create("mnuSquare");
    drag({330, 120}, {1530, 1020}); // the square to (1500, 1005) out of the text's way
    const QRectF textBox = box(text);
    drag({1530, 1020}, {330, 120}); // dropped onto the text
    // The drop is placed by the pointer even over the text, which neither moves nor resizes.
    EXPECT_EQ(box(square).topLeft(), QPointF(300, 100));
    EXPECT_EQ(design().stackingOrder().back(), square);
    EXPECT_EQ(box(text), textBox);
    EXPECT_FALSE(find("mnuLocked")->isChecked()) << "a drop on an object clears the check";

    // Dragging near the canvas origin carries the grab offset past zero, and the negative place is
    // kept as it is.
    drag({330, 120}, {15, 15});
    EXPECT_LT(box(square).left(), 0);
    EXPECT_LT(box(square).top(), 0);
}

TEST_F(CanvasMouseTest, ADragEndingOffTheCanvasLeavesTheObjectAndForgetsTheGrab) {
    const ElementRef square = create("mnuSquare");
    press({330, 120});
    moveTo({600, 600});
    // Released at x = -50 pixels, outside the canvas: the object stays where it was before the
    // press.
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(-50, 5));
    EXPECT_EQ(box(square), QRectF(300, 100, 720, 720));
    // A drag that takes the object exactly at its corner records a zero offset like any other.
    document().move(square, {600, 600});
    // Grabbed exactly at its corner the offset is zero, so the corner lands on the pointer.
    drag({600, 600}, {900, 900});
    EXPECT_EQ(box(square).topLeft(), QPointF(900, 900));
    drag({3000, 3000}, {3300, 3300}); // a drag of nothing moves nothing
    EXPECT_EQ(box(square).topLeft(), QPointF(900, 900));
}

TEST_F(CanvasMouseTest, HandleDragsResizeByTheOutlineAndKeepTheOppositeCorner) {
    const ElementRef square = create("mnuSquare"); // (300, 100) 720 x 720
    // Handle centres are converted from pixels to twips so that press and drag can take them.
    auto handleCentre = [this](int i) {
        return QPointF(canvas->toTwips(selection->handle(i)->geometry().center()));
    };
    // Handle 2: the right side follows the pointer; the shape follows at the release.
    QPointF from = handleCentre(2);
    press(from);
    // The grabbed handle hides while it is dragged.
    EXPECT_FALSE(visible(selection->handle(2)));
    moveTo(from + QPointF(300, 0));
    EXPECT_EQ(box(square).width(), 720) << "the object waits for the release";
    release(from + QPointF(300, 0));
    // Whole pixels: the right side at the pointer, the top on the pixel nearest 100.
    EXPECT_EQ(box(square).right(), canvas->toTwips(pixel(from + QPointF(300, 0))).x());
    EXPECT_EQ(box(square).left(), 300);
    EXPECT_EQ(box(square).height(), 720);
    EXPECT_EQ(design().box({Collection::Shapebox, square.index}), box(square));
    EXPECT_TRUE(visible(selection->handle(2)));
    // The release records the new height to width ratio, which the next proportional drag keeps.
    EXPECT_NEAR(state().AspectRatio, box(square).height() / box(square).width(), 1e-6);

    // Handle 7 keeps the bottom right corner and the proportions.
    const QPointF bottomRight = box(square).bottomRight();
    const double aspect = state().AspectRatio;
    from = handleCentre(7);
    drag(from, from - QPointF(150, 0));
    // Within 15 twips, one pixel, since the new size falls on whole pixels.
    EXPECT_NEAR(box(square).right(), bottomRight.x(), 15);
    EXPECT_NEAR(box(square).bottom(), bottomRight.y(), 15);
    EXPECT_NEAR(box(square).height() / box(square).width(), aspect, 0.02);

    // An edge dragged past the opposite one is refused.
    const QRectF before = box(square);
    from = handleCentre(6);
    // Handle 6 is dragged by the width plus 600 past the opposite edge; the whole resize is
    // refused rather than clamped, and the handles show again.
    drag(from, from + QPointF(before.width() + 600, 0));
    EXPECT_EQ(box(square), before);
    EXPECT_TRUE(visible(selection->handle(0)));
}

TEST_F(CanvasMouseTest, DraggingAnEndMarkMovesThatEndAndRefitsTheCarrier) {
    const ElementRef line = create("mnuHorizontalline");
    const QPointF mark = canvas->toTwips(selection->endMark(1)->geometry().center());
    press(mark);
    moveTo({1280, 500});
    // The dragged mark turns white while it moves and returns to 128, 0, 0 once released.
    EXPECT_EQ(selection->endMark(1)->colour(), QColor(255, 255, 255));
    EXPECT_FALSE(visible(selection->endMark(0)));
    moveTo({1280, 800});
    release({1280, 800});
    const LinePart& ends = *design().Linebox.at(line.index);
    EXPECT_EQ(QPointF(ends.X1, ends.Y1), QPointF(200, 200)) << "the other end stays";
    EXPECT_EQ(QPointF(ends.X2, ends.Y2), canvas->toTwips(pixel({1280, 800})));
    // The carrier is refitted to span from the fixed end to the moved one.
    EXPECT_EQ(box(line), QRectF(200, 200, ends.X2 - 200, ends.Y2 - 200));
    EXPECT_EQ(selection->endMark(1)->colour(), QColor(128, 0, 0));
    EXPECT_TRUE(visible(selection->endMark(0)));
    EXPECT_TRUE(document().changesPending());

    // Ends close together across make a carrier 192 wide around the first end.
    press(canvas->toTwips(selection->endMark(1)->geometry().center()));
    moveTo({240, 900});
    release({240, 900});
    // 240 is only 40 right of the first end at 200, so the carrier takes a width of 192 centred on
    // it: 200 - 96 = 104.
    EXPECT_EQ(box(line).width(), 192);
    EXPECT_EQ(box(line).left(), 200 - 96);
}

TEST_F(CanvasMouseTest, ALockedObjectAsksToBeUnlockedInsteadOfMoving) {
    const ElementRef square = create("mnuSquare");
    find("mnuLocked")->trigger();
    EXPECT_TRUE(design().isLocked(square));
    click({3000, 3000});
    // No is queued before the drag, so the unlock prompt is refused: the object neither moves nor
    // is selected, and stays locked.
    prompts.answer(Prompts::Answer::No);
    drag({330, 120}, {930, 720});
    EXPECT_EQ(prompts.shown.back().text, "This object is locked.  Press Yes to unlock.");
    EXPECT_EQ(prompts.shown.back().title, "Locked");
    EXPECT_EQ(prompts.shown.back().buttons, Prompts::Buttons::YesNo);
    EXPECT_EQ(box(square).topLeft(), QPointF(300, 100));
    EXPECT_TRUE(design().isLocked(square));
    EXPECT_EQ(selection->selectedObject(), std::nullopt);

    prompts.answer(Prompts::Answer::Yes);
    // With Yes queued, a click alone unlocks and clears the menu check, and the next drag moves
    // the square.
    click({330, 120});
    EXPECT_FALSE(design().isLocked(square));
    EXPECT_FALSE(find("mnuLocked")->isChecked());
    drag({330, 120}, {930, 720});
    EXPECT_NE(box(square).topLeft(), QPointF(300, 100));
}

TEST_F(CanvasMouseTest, AMovedObjectRepaintsAsAWholeRepaintWould) {
    // Texts, frames and figures lying over one another, one of them moved through the pile.
    const ElementRef text = create("addobjectmenu");
    document().setProperties(text, "Text", [](const ObjectParts& parts) {
        parts.label->Caption = QStringLiteral("Overlapping caption text");
        parts.label->BorderStyle = 1;
    });
    create("mnuBarcode");
    const ElementRef circle = create("mnuCircle");
    document().setProperties(circle, "Border", [](const ObjectParts& parts) {
        parts.shape->BorderWidth = 20;
        parts.shape->FillStyle = 0;
    });
    create("mnuHorizontalline");
    const ElementRef square = create("mnuSquare");
    QApplication::processEvents();
    // The square moves by 600, 300 from its place at 300, 100, ending at 900, 400 through the
    // pile.
    drag({330, 120}, {930, 420});
    // The circle is moved through the document as well, so the repaints of two moves build up
    // before the comparison.
    document().move(circle, {700, 300});
    const QImage moved = canvas->grab().toImage();
    canvas->showPreview(std::nullopt); // paints everything again
    // The two images must match pixel for pixel.
    EXPECT_EQ(canvas->grab().toImage(), moved);
    EXPECT_EQ(box(square).topLeft(), QPointF(900, 400));
}

TEST_F(CanvasMouseTest, WhiteHandlesOfFixedSizeKindsResizeNothing) {
    // These kinds size themselves: their handles are disabled, and dragging any of the eight
    // changes neither the box, the selection nor the undo count.
    for (const char* command : {"addobjectmenu", "mnuRotated", "mnuBarcode", "mnuPostNet"}) {
        const ElementRef element = create(command);
        const QRectF before = box(element);
        const int steps = document().undoStack().count();
        for (int i = 0; i < 8; ++i) {
            ASSERT_FALSE(selection->handle(i)->isEnabled()) << command;
            const QPointF from = canvas->toTwips(selection->handle(i)->geometry().center());
            drag(from, from + QPointF(600, 450));
            EXPECT_EQ(box(element), before) << command << ", handle " << i;
            EXPECT_EQ(selection->selectedObject(), element) << command << ", handle " << i;
        }
        EXPECT_EQ(document().undoStack().count(), steps) << command;
    }
}

TEST_F(CanvasMouseTest, AClickThatMovesNothingPushesNoStepAndKeepsTheRedoHistory) {
    const ElementRef square = create("mnuSquare");
    drag({330, 120}, {930, 720});
    QUndoStack& history = document().undoStack();
    const int steps = history.count();
    find("mnuUndo")->trigger();
    ASSERT_TRUE(history.canRedo());
    // Two clicks on the selected square move nothing, so no step is pushed and the redo left by
    // the undo survives.
    click({330, 120});
    click({330, 120});
    EXPECT_EQ(history.count(), steps);
    EXPECT_TRUE(history.canRedo());
    EXPECT_EQ(box(square).topLeft(), QPointF(300, 100));
    EXPECT_EQ(selection->selectedObject(), square);
}

TEST_F(CanvasMouseTest, AnEdgeDraggedOntoTheOppositeOneKeepsAPixelThatCanBeClicked) {
    const ElementRef square = create("mnuSquare");
    for (double zoom : {1.0, 2.0, 0.5}) {
        // Zooming around twip 0, 0 keeps the origin fixed, so the same twip points stay usable at
        // each zoom.
        editor->zoom()->zoomAround(zoom, QPointF(0, 0));
        ASSERT_EQ(canvas->zoom(), zoom);
        document().setBox(square, QRectF(300, 150, 720, 720));
        // The handles are shown again for the box just set, before one is grabbed.
        selection->showHandlesAgain();
        // The right side onto the left one, then the bottom onto the top.
        QPointF from = canvas->toTwips(selection->handle(2)->geometry().center());
        drag(from, QPointF(300, from.y()));
        // Dragging the right side onto the left leaves exactly one pixel of width at the current
        // zoom, not zero.
        EXPECT_EQ(box(square).width(), canvas->twipsPerPixelX()) << zoom;
        from = canvas->toTwips(selection->handle(4)->geometry().center());
        drag(from, QPointF(from.x(), 150));
        EXPECT_EQ(box(square).height(), canvas->twipsPerPixelY()) << zoom;
        // The one-pixel square is still found at its corner, and after deselecting, a click there
        // selects it again.
        EXPECT_EQ(canvas->elementAt(box(square).topLeft()), square) << zoom;
        click({3000, 3000});
        click(box(square).topLeft());
        EXPECT_EQ(selection->selectedObject(), square) << zoom;
    }
}

TEST_F(CanvasMouseTest, TheCanvasShowsEveryWordThatPaperPrints) {
    // A box as wide as the regular face writes the caption; the bold face reaches further, and
    // the canvas cuts it at the box, as paper prints it, without breaking it.
    struct Row {
        bool bold;
        bool italic;
    };
    const Row rows[] = {{true, false}, {false, true}, {true, true}};
    for (int i = 0; i < 3; ++i) {
        const Row& row = rows[i];
        const ElementRef text = create("addobjectmenu");
        LabelPart plain = *design().Textbox.at(text.index);
        plain.Caption = QStringLiteral("Hello World");
        plain.FontName = QStringLiteral("Liberation Sans");
        plain.FontSize = 16;
        plain.FontBold = false;
        plain.FontItalic = false;
        plain.AutoSize = false;
        plain.BorderStyle = 0;
        plain.BackStyle = 0;
        plain.ForeColor = 0;
        plain.Left = 600;
        plain.Top = static_cast<float>(1500 + 900 * i);
        // The box is made exactly as wide and high as the regular face writes the caption.
        const QSizeF written = LabelAutoSize::captionSize(plain);
        plain.Width = static_cast<float>(written.width());
        plain.Height = static_cast<float>(written.height());
        LabelPart styled = plain;
        styled.FontBold = row.bold;
        styled.FontItalic = row.italic;
        const QFontMetricsF metrics(LabelAutoSize::font(styled));
        // The right edge of the styled caption's ink as its font metrics measure it, which bold or
        // italic can push past the box.
        const double inked = metrics.boundingRect(styled.Caption).right();
        document().setProperties(text, "Text",
                                 [&](const ObjectParts& parts) { *parts.label = styled; });
        click({7000, 6000}); // no handles over the picture
        const QImage shown = canvas->grab().toImage();
        const int top = pixel({0, plain.Top}).y();
        const int bottom = pixel({0, plain.Top + plain.Height}).y();
        int rightmost = -1;
        // Scans only the rows of the box and keeps the rightmost dark pixel, one under 96 on all
        // three channels.
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (const QColor ink = shown.pixelColor(x, y);
                    ink.red() < 96 && ink.green() < 96 && ink.blue() < 96)
                    rightmost = std::max(rightmost, x);
        // The ink must reach the styled caption's right or the box's right, whichever is nearer,
        // within 3 pixels: cut at the box, but not cut short before it.
        EXPECT_NEAR(rightmost, pixel({plain.Left + std::min<double>(inked, plain.Width), 0}).x(), 3)
            << "bold " << row.bold << ", italic " << row.italic;
    }
}
