// Several objects selected at once through real events: Shift and Ctrl clicks, the rubber band,
// Select All Objects, a group drag, arrow keys and Delete, each one undoable step.
#include "EditingFixture.h"
#include "editor/FontsDialog.h"

#include <QUndoStack>

namespace {

// Four objects are placed apart, and a click at 3000, 3000 then clears the selection, so each test
// starts with nothing selected and the rotated text outside the top-row band.
class MultipleSelectionTest : public EditingFixture {
protected:
    // A square, a line and a text apart from each other, and a rotated text below them.
    void SetUp() override {
        EditingFixture::SetUp();
        square = create("mnuSquare"); // 300, 100, 720 x 720
        line = create("mnuHorizontalline");
        document().move(line, {1500, 300});
        text = create("addobjectmenu");
        document().move(text, {2700, 300});
        rotated = create("mnuRotated");
        document().move(rotated, {300, 1800});
        click({3000, 3000});
    }

    // A click with Shift or Ctrl held.
    void clickWith(const QPointF& twips, Qt::KeyboardModifiers modifiers) {
        // Press and release carry the same modifiers, so Shift or Ctrl is held for the whole
        // click.
        QTest::mousePress(canvas, Qt::LeftButton, modifiers, pixel(twips));
        QTest::mouseRelease(canvas, Qt::LeftButton, modifiers, pixel(twips));
    }
    QPointF centre(ElementRef element) { return box(element).center(); }
    const LabelPart& label(ElementRef element) { return *design().Textbox.at(element.index); }
    // The rubber band around the square, the line and the text.
    void bandAroundTheTopRow() { drag({100, 50}, {4700, 1300}); }

    ElementRef square, line, text, rotated;
};

} // namespace

// Shift and Ctrl clicks both add an unselected object, and the one added last becomes current. A
// modified click on a selected object takes it away and the next current is the last remaining.
// None of this makes an undo step.
TEST_F(MultipleSelectionTest, ShiftAndCtrlClicksAddAndTakeAway) {
    const int steps = document().undoStack().index();
    click(centre(square));
    clickWith(centre(text), Qt::ShiftModifier);
    EXPECT_EQ(selection->selectedObjects(), (std::vector<ElementRef>{square, text}));
    EXPECT_EQ(selection->selectedObject(), text) << "the last one added is current";
    EXPECT_TRUE(visible(panels->Textpanel));
    EXPECT_TRUE(visible(selection->handle(0)));
    // The eight handles frame only the current object: handle 7 sits 7 pixels up and left of the
    // text's top-left pixel, while the square shows just its bounds.
    EXPECT_EQ(selection->handle(7)->pos(), pixel(box(text).topLeft()) - QPoint(7, 7));
    EXPECT_EQ(canvas->selectionBounds(), std::vector<QRectF>{box(square)})
        << "the other selected object shows its bounds";

    clickWith(centre(line), Qt::ControlModifier);
    EXPECT_EQ(selection->selectedObjects(), (std::vector<ElementRef>{square, text, line}));
    // With the line now current, its end marks replace the box handles.
    EXPECT_TRUE(visible(selection->endMark(0)));
    clickWith(centre(text), Qt::ControlModifier);
    EXPECT_EQ(selection->selectedObjects(), (std::vector<ElementRef>{square, line}));
    EXPECT_EQ(selection->selectedObject(), line);
    clickWith(centre(line), Qt::ShiftModifier);
    clickWith(centre(square), Qt::ShiftModifier);
    EXPECT_TRUE(selection->selectedObjects().empty());
    EXPECT_FALSE(visible(selection->handle(0)));
    EXPECT_TRUE(canvas->selectionBounds().empty());
    EXPECT_EQ(document().undoStack().index(), steps) << "selecting makes no step";
}

// The band selects what it encloses, in stacking order, and makes no step. A band with Shift held
// adds to the selection, and a plain click on one selected object leaves it alone without bounds.
TEST_F(MultipleSelectionTest, ARubberBandSelectsWhatItEnclosesAndAClickOnOneSelectsItAlone) {
    const int steps = document().undoStack().index();
    bandAroundTheTopRow();
    EXPECT_EQ(selection->selectedObjects(), (std::vector<ElementRef>{square, line, text}))
        << "in stacking order, the rotated text below is not enclosed";
    EXPECT_EQ(document().undoStack().index(), steps);
    EXPECT_FALSE(canvas->selectionBounds().empty());
    // With Shift the band adds.
    drag({100, 1700}, {2000, 3700});
    EXPECT_EQ(selection->selectedObjects(), std::vector<ElementRef>{rotated});
    bandAroundTheTopRow();
    QTest::mousePress(canvas, Qt::LeftButton, Qt::ShiftModifier, pixel({100, 1700}));
    // The move event is built by hand so that it carries the held left button and Shift during the
    // band.
    QMouseEvent move(QEvent::MouseMove, pixel({2000, 3700}),
                     canvas->mapToGlobal(pixel({2000, 3700})), Qt::NoButton, Qt::LeftButton,
                     Qt::ShiftModifier);
    QApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::ShiftModifier, pixel({2000, 3700}));
    EXPECT_EQ(selection->selectedObjects().size(), 4u);

    click(centre(text));
    EXPECT_EQ(selection->selectedObjects(), std::vector<ElementRef>{text});
    EXPECT_TRUE(canvas->selectionBounds().empty());
    drag({100, 50}, {200, 100}); // a band around nothing clears the selection
    EXPECT_TRUE(selection->selectedObjects().empty());
}

// Ctrl+Shift+A selects every object in stacking order, and the last, the rotated text, is current.
// Plain Ctrl+A keeps its place as the savemenu shortcut.
TEST_F(MultipleSelectionTest, SelectAllObjectsTakesEveryObject) {
    editor->keyboardSink()->setFocus();
    QTest::keyClick(editor->keyboardSink(), Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(selection->selectedObjects(), (std::vector<ElementRef>{square, line, text, rotated}));
    EXPECT_EQ(selection->selectedObject(), rotated);
    EXPECT_EQ(find("mnuSelectAll")->shortcut(), QKeySequence("Ctrl+Shift+A"));
    EXPECT_EQ(find("savemenu")->shortcut(), QKeySequence("Ctrl+A")) << "plain Ctrl+A stays";
}

// A group drag must leave the file byte-equal to three single drags by the same pointer movement,
// as one undo step. Undo selects the moved objects again, and redo repeats the move.
TEST_F(MultipleSelectionTest, AGroupDragMovesEveryObjectAsItsOwnDragWouldInOneStep) {
    const QByteArray before = formFile();
    // The pointer at whole pixels, so that every drag below moves it by the same pixels.
    const auto atPixel = [&](const QPointF& twips) { return canvas->toTwips(pixel(twips)); };
    const QPointF from = atPixel(centre(square));
    const QPointF to = atPixel(from + QPointF(517, 1003));

    // Each object dragged alone by the same pointer movement.
    for (const ElementRef element : {square, line, text}) {
        const QPointF grip = atPixel(centre(element));
        // The selection is cleared before each single drag so that only the grabbed object moves.
        click({3000, 3000});
        drag(grip, grip + (to - from));
    }
    const QByteArray singly = formFile();
    // Three single drags made three steps, and three undos must give back the starting file.
    for (int i = 0; i < 3; ++i)
        document().undoStack().undo();
    ASSERT_EQ(formFile(), before);

    bandAroundTheTopRow();
    const int steps = document().undoStack().index();
    drag(from, to);
    EXPECT_EQ(formFile(), singly) << "the same twips as three single drags";
    EXPECT_EQ(document().undoStack().index(), steps + 1) << "one step";
    EXPECT_EQ(design().box({Collection::Shapebox, square.index}), box(square));
    EXPECT_EQ(selection->selectedObjects(), (std::vector<ElementRef>{square, line, text}));
    // The five objects at the end of the stacking order are the moved group. Each figure is
    // preceded by the Shapebox or Linebox entry of the same index, and that entry's box equals the
    // figure's box.
    const std::vector<ElementRef> order = design().stackingOrder();
    EXPECT_EQ(std::vector<ElementRef>(order.end() - 5, order.end()),
              (std::vector<ElementRef>{{Collection::Shapebox, square.index},
                                       square,
                                       {Collection::Linebox, line.index},
                                       line,
                                       text}))
        << "the group comes to the front in its own order";

    find("mnuUndo")->trigger();
    EXPECT_EQ(formFile(), before);
    EXPECT_EQ(selection->selectedObjects(), (std::vector<ElementRef>{square, line, text}))
        << "undo selects what it touched";
    find("mnuRedo")->trigger();
    EXPECT_EQ(formFile(), singly);
}

// Right and Shift+Down on a selected group must give the same file as the same two keys on each
// object alone, merged into one undo step that undo and redo take back and repeat whole.
TEST_F(MultipleSelectionTest, ArrowKeysNudgeEveryObjectAsItsOwnNudgeWouldInOneStep) {
    const QByteArray before = formFile();
    for (const ElementRef element : {square, line, text}) {
        click(centre(element));
        editor->keyboardSink()->setFocus();
        key(Qt::Key_Right);
        key(Qt::Key_Down, Qt::ShiftModifier);
    }
    const QByteArray singly = formFile();
    // Undone until the file is back to the start, or the stack is at its bottom, because the
    // single nudges are not counted here as a fixed number of steps.
    while (document().undoStack().index() > 0 && formFile() != before)
        document().undoStack().undo();
    ASSERT_EQ(formFile(), before);

    bandAroundTheTopRow();
    editor->keyboardSink()->setFocus();
    const int steps = document().undoStack().index();
    key(Qt::Key_Right);
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(formFile(), singly);
    EXPECT_EQ(document().undoStack().index(), steps + 1) << "the nudges of one group merge";
    find("mnuUndo")->trigger();
    EXPECT_EQ(formFile(), before);
    find("mnuRedo")->trigger();
    EXPECT_EQ(formFile(), singly);
}

// Delete asks one question that counts the selected objects. Cancel changes nothing, while OK
// removes all three and keeps the rotated text. Undo brings the three back selected, and redo
// removes them again.
TEST_F(MultipleSelectionTest, DeleteRemovesEveryObjectAfterOneQuestion) {
    const QByteArray before = formFile();
    bandAroundTheTopRow();
    editor->keyboardSink()->setFocus();
    prompts.answer(Prompts::Answer::Cancel);
    key(Qt::Key_Delete);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown.back().text, "Are you sure you want to delete these 3 objects?");
    EXPECT_EQ(formFile(), before);

    prompts.answer(Prompts::Answer::Ok);
    key(Qt::Key_Delete);
    EXPECT_EQ(prompts.shown.size(), 2u) << "one question for all";
    EXPECT_FALSE(design().contains(square));
    EXPECT_FALSE(design().contains(line));
    EXPECT_FALSE(design().contains(text));
    EXPECT_TRUE(design().contains(rotated));
    EXPECT_TRUE(selection->selectedObjects().empty());
    const QByteArray removed = formFile();
    find("mnuUndo")->trigger();
    EXPECT_EQ(formFile(), before);
    EXPECT_EQ(selection->selectedObjects().size(), 3u);
    find("mnuRedo")->trigger();
    EXPECT_EQ(formFile(), removed);
}

// Red from the shape panel's colour button reaches both selected squares as 0x0000FF, with red in
// the low byte, but not the selected line, in one step.
TEST_F(MultipleSelectionTest, AFigurePanelsChoiceGoesToEverySelectedFigureOfItsKind) {
    const ElementRef second = create("mnuSquare");
    document().move(second, {300, 1000});
    click({3000, 3000});
    const QByteArray before = formFile();
    drag({100, 50}, {4700, 1800}); // both squares, the line and the text
    ASSERT_EQ(selection->selectedObject(), second);
    ASSERT_TRUE(visible(panels->Shapepanel));
    const int steps = document().undoStack().index();
    prompts.answerColour(QColor(255, 0, 0));
    QTest::mouseClick(panels->Colorbutton3, Qt::LeftButton);
    for (const ElementRef shape : {square, second})
        EXPECT_EQ(design().Shapebox.at(shape.index)->BorderColor, 0x0000FF);
    EXPECT_NE(design().Linebox.at(line.index)->BorderColor, 0x0000FF) << "another kind";
    EXPECT_EQ(document().undoStack().index(), steps + 1);
    find("mnuUndo")->trigger();
    EXPECT_EQ(formFile(), before);
}

// With a square and two texts selected, bold, colour, alignment and an italic-only font dialog
// each reach both texts as one step. Each text keeps its own font name and size, and the square's
// border stays 0.
TEST_F(MultipleSelectionTest,
       TheTextPanelsChoicesGoToEverySelectedTextEachKeepingTheRestOfItsFont) {
    const ElementRef second = create("addobjectmenu");
    document().move(second, {2700, 900});
    // The new text is still selected here, so this font choice gives it Courier New 20 before the
    // selection is cleared.
    prompts.answerFont(QFont("Courier New", 20));
    QTest::mouseClick(panels->Fontbutton, Qt::LeftButton);
    click({3000, 3000});
    const QByteArray before = formFile();
    click(centre(square));
    clickWith(centre(text), Qt::ShiftModifier);
    clickWith(centre(second), Qt::ShiftModifier);
    ASSERT_EQ(selection->selectedObject(), second);
    ASSERT_TRUE(visible(panels->Textpanel));
    const int steps = document().undoStack().index();

    // Fontprop[0] is the choice that turns FontBold on, as the checks below expect.
    QTest::mouseClick(panels->Fontprop[0], Qt::LeftButton);
    prompts.answerColour(QColor(255, 0, 0));
    QTest::mouseClick(panels->Colorbutton, Qt::LeftButton);
    QTest::mouseClick(panels->Aligncheck[2], Qt::LeftButton);
    // The dialog opens on the current text's font; only Italic is ticked there.
    QFont italic = FontsDialog::fontOf(label(second));
    italic.setItalic(true);
    prompts.answerFont(italic);
    QTest::mouseClick(panels->Fontbutton, Qt::LeftButton);
    for (const ElementRef element : {text, second}) {
        SCOPED_TRACE(element.index);
        const LabelPart& part = label(element);
        EXPECT_TRUE(part.FontBold);
        EXPECT_TRUE(part.FontItalic);
        EXPECT_EQ(part.ForeColor, 0x0000FF);
        EXPECT_EQ(part.Alignment, 2);
    }
    EXPECT_EQ(label(text).FontName, "Arial") << "only the italics changed in the dialog";
    EXPECT_EQ(label(text).FontSize, 12);
    EXPECT_EQ(label(second).FontName, "Courier New");
    EXPECT_EQ(design().Shapebox.at(square.index)->BorderColor, 0) << "another kind";
    EXPECT_EQ(document().undoStack().index(), steps + 4) << "one step for each choice";
    // Four undos, one for each choice, must give back the file from before the choices.
    for (int i = 0; i < 4; ++i)
        find("mnuUndo")->trigger();
    EXPECT_EQ(formFile(), before);
}
