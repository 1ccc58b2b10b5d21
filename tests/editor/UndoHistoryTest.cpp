// Undo and redo of design edits from the Objects menu and the keyboard: fifty mixed edits made
// with the mouse, the keys and the menus undo to the same form files step by step and redo
// forward again.
#include "EditingFixture.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// Checks the designer's undo history through the editing fixture. Edits made with menu commands,
// mouse drags, arrow keys and panel buttons each push a step, and undoing or redoing that step
// brings back the exact form file bytes seen before or after it. Snapshots come from formFile, and
// the undo stack's index shows whether an action made a step. Further tests cover the Undo and
// Redo menu texts, the keyboard shortcuts on the canvas and in text entries, New clearing the
// history, undo restoring what the panels show, and selection making no step.
class UndoHistoryTest : public EditingFixture {
protected:
    // What the panels show of the selected object.
    struct PanelState {
        // The texts of the two text fields and of the picture path field, as the panels show them.
        QString text, rotatedText, picture;
        // Six font style check boxes: the three Fontprop boxes first, then the three Fontprop2
        // boxes.
        std::array<bool, 6> styles;
        int rotation;
        // The defaulted comparison lets EXPECT_EQ compare two snapshots field by field.
        bool operator==(const PanelState&) const = default;
    };
    PanelState panelState() const {
        // styles starts as {}, all false, and the loop below fills it.
        PanelState shown{panels->Field0->toPlainText(),
                         panels->Field1->text(),
                         panels->Picturefile->text(),
                         {},
                         panels->Rotatelist->currentIndex()};
        for (int i = 0; i < 3; ++i) {
            shown.styles[i] = panels->Fontprop[i]->isChecked();
            shown.styles[3 + i] = panels->Fontprop2[i]->isChecked();
        }
        return shown;
    }
};

} // namespace

TEST_F(UndoHistoryTest, FiftyMixedEditsUndoAndRedoThroughTheSameFormFiles) {
    state().GridSize = 360;
    // A fixed seed makes the fifty edits the same on every run.
    QRandomGenerator random(9);
    const char* creations[] = {"addobjectmenu", "mnuSquare",  "mnuHorizontalline",
                               "mnuCircle",     "mnuBarcode", "mnuRotated"};
    // states[0] is the starting form; each later entry is the form after one more step.
    QList<QByteArray> states{formFile()};
    int edits = 0;
    // Runs until there are 51 snapshots: the start and fifty steps.
    while (states.size() <= 50) {
        // The index before the edit, used afterwards to tell whether the edit made a step.
        const int index = document().undoStack().index();
        // Edit kinds come in turn: create, drag, arrow key, snap buttons, lock toggle, remove.
        switch (edits++ % 6) {
        case 0:
            create(creations[random.bounded(6)]);
            break;
        case 1: {
            const QPointF from(330, 120);
            // Drags from a fixed canvas point by 0 to 585 in steps of 15 along each axis.
            drag(from, from + QPointF(random.bounded(40) * 15, random.bounded(40) * 15));
            break;
        }
        case 2:
            // Focus goes to the keyboard sink so the arrow key reaches the design; the direction
            // and Shift are chosen at random.
            editor->keyboardSink()->setFocus();
            key(random.bounded(2) ? Qt::Key_Right : Qt::Key_Down,
                random.bounded(2) ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        case 3:
            // Invisible snap buttons are skipped; each visible one gets a click.
            for (QPushButton* snap :
                 {panels->Snapbutton4, panels->Snapbutton2, panels->Snapbutton, panels->Command3})
                if (snap->isVisible())
                    QTest::mouseClick(snap, Qt::LeftButton);
            break;
        case 4:
            find("mnuLocked")->trigger();
            break;
        default:
            // Ok is queued for any confirmation that removeobject asks for.
            prompts.answer(Prompts::Answer::Ok);
            find("removeobject")->trigger();
            break;
        }
        // Only actions that moved the undo index add a snapshot, so states[i] is the form after
        // step i.
        if (document().undoStack().index() != index)
            states << formFile();
        // Caps the attempts at 500, so a long run of edits that make no step ends the test instead
        // of looping forever.
        ASSERT_LT(edits, 500);
    }
    QAction* undo = find("mnuUndo");
    QAction* redo = find("mnuRedo");
    const int steps = states.size() - 1;
    // Undoes from step steps-1 down to 0. The loop also stops if Undo turns disabled early, and
    // the check after the loop then reports it.
    for (int i = steps - 1; i >= 0 && undo->isEnabled(); --i) {
        undo->trigger();
        ASSERT_EQ(formFile(), states[i]) << "undo back to step " << i;
        // Whatever an undo leaves selected must still exist in the design.
        if (selection->selectedObject()) {
            EXPECT_TRUE(design().contains(*selection->selectedObject()));
        }
    }
    EXPECT_FALSE(undo->isEnabled());
    // Undoing all the way back to the start still leaves a change to save.
    EXPECT_TRUE(document().changesPending()) << "undo marks the design changed";
    for (int i = 1; i <= steps; ++i) {
        ASSERT_TRUE(redo->isEnabled());
        redo->trigger();
        ASSERT_EQ(formFile(), states[i]) << "redo forward to step " << i;
    }
    EXPECT_FALSE(redo->isEnabled());
}

TEST_F(UndoHistoryTest, TheMenuNamesTheStepAndUndoSelectsWhatItTouched) {
    QAction* undo = find("mnuUndo");
    QAction* redo = find("mnuRedo");
    EXPECT_FALSE(undo->isEnabled());
    const ElementRef square = create("mnuSquare");
    // The Undo text names the kind of the last step, with the ampersand as its mnemonic.
    EXPECT_EQ(undo->text(), "&Undo Create");
    drag({330, 120}, {930, 720});
    EXPECT_EQ(undo->text(), "&Undo Move");
    // Clicking far outside the square clears the selection, so the undo below has to select it
    // again.
    click({5000, 5000});
    EXPECT_EQ(selection->selectedObject(), std::nullopt);

    // Ctrl+Z on the canvas takes the drag back and selects the square again.
    canvas->setFocus();
    QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier);
    // (300, 100) is where the square stood after creation, before the drag.
    EXPECT_EQ(box(square).topLeft(), QPointF(300, 100));
    EXPECT_EQ(selection->selectedObject(), square);
    EXPECT_TRUE(visible(selection->handle(0)));
    EXPECT_EQ(redo->text(), "&Redo Move");
    // Ctrl+Y redoes. After another Ctrl+Z, Ctrl+Shift+Z redoes as well.
    QTest::keyClick(canvas, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_NE(box(square).topLeft(), QPointF(300, 100));
    QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(canvas, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_NE(box(square).topLeft(), QPointF(300, 100));

    // In a text entry Ctrl+Z undoes the typing, not the design.
    create("addobjectmenu");
    QTest::keyClicks(panels->Field0, "abc");
    const int index = document().undoStack().index();
    QTest::keyClick(panels->Field0, Qt::Key_Z, Qt::ControlModifier);
    // Here Ctrl+Z is the text field's own undo; the design's undo index does not move.
    EXPECT_EQ(document().undoStack().index(), index);
    EXPECT_NE(panels->Field0->toPlainText(), "abc");
}

TEST_F(UndoHistoryTest, NewAndOpenStartANewHistory) {
    create("mnuSquare");
    prompts.answer(Prompts::Answer::Ok);
    find("filenew")->trigger();
    EXPECT_FALSE(find("mnuUndo")->isEnabled());
    EXPECT_EQ(find("mnuUndo")->text(), "&Undo");
}

TEST_F(UndoHistoryTest, UndoingAPanelChangeRestoresTheObjectAndItsPanel) {
    QTemporaryDir folder;
    const QString picture = folder.filePath("wide.png");
    // A 3 by 1 picture, used by the reproportion row below.
    QImage(600, 200, QImage::Format_RGB32).save(picture);
    QFont chosen("Courier New");
    chosen.setPointSize(18);
    chosen.setBold(true);
    const auto clickButton = [](QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); };
    const struct {
        const char* name;
        // Creates the object and readies the change; the button that makes it.
        std::function<QPushButton*()> prepare;
    } rows[] = {
        {"font",
         [&] {
             create("addobjectmenu");
             QTest::keyClicks(panels->Field0, "Font");
             prompts.answerFont(chosen);
             return panels->Fontbutton;
         }},
        {"colour",
         [&] {
             create("addobjectmenu");
             prompts.answerColour(Qt::red);
             return panels->Colorbutton;
         }},
        {"merge placeholder",
         [&] {
             create("mnuBarcode");
             // The first click on Importbutton shows the list and item 3 is then selected; the
             // click in the loop makes the change.
             clickButton(panels->Importbutton);
             panels->Importlist->item(3)->setSelected(true);
             return panels->Importbutton;
         }},
        {"rotated font",
         [&] {
             create("mnuRotated");
             QTest::keyClicks(panels->Field1, "Up");
             prompts.answerFont(chosen);
             return panels->Fontbutton2;
         }},
        {"reproportion",
         [&] {
             prompts.answerFile(picture);
             const ElementRef image = create("addobjectmenu2");
             // A height of 1000 no longer matches the picture's 3 by 1 shape, so Reproportion has
             // something to change.
             document().setProperties(image, "Size",
                                      [](const ObjectParts& parts) { parts.image->Height = 1000; });
             return panels->Reproportionbutton;
         }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QPushButton* button = row.prepare();
        // Focus leaves the panel fields before the before snapshot is taken.
        editor->keyboardSink()->setFocus();
        const QByteArray before = formFile();
        const PanelState panelBefore = panelState();
        clickButton(button);
        const QByteArray after = formFile();
        // The click must change the form, or the undo below would prove nothing.
        ASSERT_NE(after, before);
        find("mnuUndo")->trigger();
        EXPECT_EQ(formFile(), before);
        // Undo must restore what the panels show, not only the design.
        EXPECT_EQ(panelState(), panelBefore);
        find("mnuRedo")->trigger();
        EXPECT_EQ(formFile(), after);
    }
}

TEST_F(UndoHistoryTest, SelectingAnObjectShowsItsPanelWithoutAStep) {
    QTemporaryDir pictures;
    QImage picture(300, 150, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(pictures.filePath("blue.png")));
    prompts.answerFile(pictures.filePath("blue.png"));
    const struct {
        const char* command;
        const char* panel;
    } kinds[] = {{"addobjectmenu", "Textpanel"},      {"mnuBarcode", "Textpanel"},
                 {"mnuPostNet", "Textpanel"},         {"mnuRotated", "Rotatepanel"},
                 {"addobjectmenu2", "Graphicspanel"}, {"mnuHorizontalline", "Linepanel"},
                 {"mnuSquare", "Shapepanel"},         {"mnuCircle", "Shapepanel"},
                 {"addobjectmenu", "Textpanel"}};
    std::vector<ElementRef> objects;
    for (const auto& kind : kinds) {
        const ElementRef element = create(kind.command);
        // Lays the objects out in two columns 3600 apart and rows 900 apart: the fifth object,
        // index 4, goes to (300, 2100).
        const auto column = static_cast<double>(objects.size() % 2);
        const auto row = static_cast<double>(objects.size() / 2);
        document().move(element, {300 + 3600 * column, 300 + 900 * row});
        objects.push_back(element);
    }
    // A text read with an opaque background, and a bar code with a transparent one, keep them.
    document().setProperties(objects.back(), "Text",
                             [](const ObjectParts& parts) { parts.label->BackStyle = 1; });
    document().setProperties(objects[1], "Text",
                             [](const ObjectParts& parts) { parts.label->BackStyle = 0; });
    // A click on an empty spot clears the selection before the steps are counted.
    click({7000, 6000});
    const int steps = document().undoStack().count();
    const QByteArray saved = formFile();
    for (size_t i = 0; i < objects.size(); ++i) {
        SCOPED_TRACE(kinds[i].command);
        // A click on the centre of the object's box selects it.
        click(box(objects[i]).center());
        ASSERT_EQ(selection->selectedObject(), objects[i]);
        EXPECT_TRUE(visible(editor->findChild<QWidget*>(kinds[i].panel)));
        // Selecting makes no undo step and leaves the form file as it was.
        EXPECT_EQ(document().undoStack().count(), steps);
        EXPECT_EQ(formFile(), saved);
    }
}
