// Insert Row, Delete Row and the undo history of the Merge File Editor, through real keys in
// the edit box and real files.
#include "MergeEditorFixture.h"
#include "app/MenuShortcutPriority.h"

#include <QMenu>

namespace {

// Adds key presses, whole-file saves and first-column reads for the row and undo tests.
class MergeEditorRowsTest : public MergeEditorWindowTest {
protected:
    // Sends one key to the edit box, with Ctrl by default, the way menu shortcuts are pressed.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(entry(), key, modifiers);
    }
    // Saves through Save As, replacing a file of that name.
    QByteArray saved(const QString& name) {
        // The overwrite question comes only for an existing file, so Yes is queued only then.
        if (QFile::exists(path(name)))
            prompts.answer(Prompts::Answer::Yes);
        prompts.answerFile(path(name));
        command("mnuEditorSaveAs")->trigger();
        // Returns the bytes written, so each test compares whole saves.
        return bytesOf(path(name));
    }
    // Texts of column 0 for rows 0 to rows-1.
    QStringList firstColumn(int rows) const {
        QStringList texts;
        for (int r = 0; r < rows; ++r)
            texts << cell(r, 0);
        return texts;
    }
};

// Three two-field records in the merge text layout, with an empty line at the end.
const QByteArray threeRecords =
    "\"Ann\",\"1 Main\"\r\n\"Bob\",\"2 Elm\"\r\n\"Cy\",\"3 Oak\"\r\n\r\n";

} // namespace

TEST_F(MergeEditorRowsTest, InsertDeleteUndoAndRedoGiveBackTheSameSavedBytes) {
    // As the program runs: menu shortcuts act from the edit box, which keeps its undo keys.
    MenuShortcutPriority priority;
    // The filter is installed for the whole test and removed at its end.
    qApp->installEventFilter(&priority);
    open();
    writeFile(path("list.txt"), threeRecords);
    prompts.answerFile(path("list.txt"));
    command("mnuEditorOpen")->trigger();
    // This save of the file as opened is what the grid must save to again after every step is
    // undone.
    const QByteArray before = saved("before.txt");

    // Cell (1, 0) holds Bob.
    clickCell(1, 0);
    // Ctrl++ inserts an empty row above the current one. Bob moves to row 2 and the current cell
    // stays at (1, 0).
    press(Qt::Key_Plus);
    EXPECT_EQ(firstColumn(4), (QStringList{"Ann", "", "Bob", "Cy"}));
    EXPECT_EQ(current(), QPoint(1, 0));
    EXPECT_EQ(entry()->toPlainText(), "");
    // Enter moves to column 1, so "2b Elm" goes into (1, 1).
    type("Dee\n2b Elm");
    // Row 3 holds Cy. Ctrl+- deletes that row.
    clickCell(3, 1);
    press(Qt::Key_Minus);
    EXPECT_EQ(firstColumn(3), (QStringList{"Ann", "Dee", "Bob"}));
    EXPECT_EQ(current(), QPoint(3, 1)) << "the row after the deleted one";
    const QByteArray after = saved("after.txt");
    // Each saved record has nine quoted fields, and the list still ends with an empty line.
    EXPECT_EQ(after, "\"Ann\",\"1 Main\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
                     "\"Dee\",\"2b Elm\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
                     "\"Bob\",\"2 Elm\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n\r\n");

    // Four steps: the row inserted, the two cells typed (each run of keys one step), the row
    // deleted; each shows the cell it touched.
    press(Qt::Key_Z);
    // The first undo brings back Cy's row and shows its street, "3 Oak", at (3, 1).
    EXPECT_EQ(firstColumn(4), (QStringList{"Ann", "Dee", "Bob", "Cy"}));
    EXPECT_EQ(current(), QPoint(3, 1));
    EXPECT_EQ(entry()->toPlainText(), "3 Oak");
    // The second undo clears "2b Elm" and makes (1, 1) current.
    press(Qt::Key_Z);
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_EQ(cell(1, 0), "Dee");
    EXPECT_EQ(current(), QPoint(1, 1));
    // The third undo clears "Dee".
    press(Qt::Key_Z);
    EXPECT_EQ(cell(1, 0), "");
    // The fourth undo removes the inserted row.
    press(Qt::Key_Z);
    EXPECT_EQ(firstColumn(3), (QStringList{"Ann", "Bob", "Cy"}));
    // A fifth Ctrl+Z finds no step left. The grid saves to the opening bytes, and no change is
    // pending.
    press(Qt::Key_Z);
    EXPECT_EQ(saved("undone.txt"), before);
    EXPECT_EQ(merge->gridChanged(), 0);

    // Ctrl+Y redoes in the edit box as Ctrl+Shift+Z does.
    press(Qt::Key_Y);
    EXPECT_EQ(firstColumn(4), (QStringList{"Ann", "", "Bob", "Cy"}));
    // Two Ctrl+Shift+Z presses redo the two typed cells.
    for (int step = 1; step < 3; ++step)
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(cell(1, 1), "2b Elm");
    // The last redo, the row deletion, is pressed with the grid focused, so Ctrl+Y is checked
    // outside the edit box too.
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_Y, Qt::ControlModifier);
    // After the redo a change is pending again.
    EXPECT_EQ(merge->gridChanged(), 1);
    EXPECT_EQ(saved("redone.txt"), after);
    qApp->removeEventFilter(&priority);
}

TEST_F(MergeEditorRowsTest, TypingAfterAnUndoIsAStepOfItsOwn) {
    open();
    // "Jo" goes into (0, 0). Then Enter and "Al" go into (0, 1): two runs of keys, so two steps.
    type("Jo");
    type("\nAl");
    // The undo removes only "Al" and shows its cell.
    QTest::keyClick(entry(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(cell(0, 1), "");
    EXPECT_EQ(current(), QPoint(0, 1));
    type("Cy");
    // Undoing the new typing removes only "Cy".
    QTest::keyClick(entry(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(cell(0, 1), "");
    EXPECT_EQ(cell(0, 0), "Jo") << "the typing before the undo is not joined with the new";
    QTest::keyClick(entry(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(cell(0, 0), "");
    // Redo gives back "Jo" first.
    QTest::keyClick(entry(), Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(cell(0, 0), "Jo");
}

TEST_F(MergeEditorRowsTest, TheEditMenuUndoesRowCommandsWhileTheGridHasTheFocus) {
    open();
    fillRow(0, {"Jo"});
    clickCell(0, 0);
    // Insert Row from the menu puts an empty row above "Jo".
    command("mnuEditorInsertRow")->trigger();
    EXPECT_EQ(firstColumn(2), (QStringList{"", "Jo"}));
    grid()->setFocus();
    // menus()[1] is the Edit menu.
    QMenu* edit = merge->menus()[1];
    // Emitting aboutToShow sets the commands' enabled states, as opening the menu would.
    emit edit->aboutToShow();
    ASSERT_TRUE(command("mnuEditorUndo")->isEnabled());
    EXPECT_FALSE(command("mnuEditorRedo")->isEnabled());
    // With the grid focused, Undo undoes the row insert.
    command("mnuEditorUndo")->trigger();
    EXPECT_EQ(firstColumn(2), (QStringList{"Jo", ""}));
    emit edit->aboutToShow();
    ASSERT_TRUE(command("mnuEditorRedo")->isEnabled());
    command("mnuEditorRedo")->trigger();
    EXPECT_EQ(firstColumn(2), (QStringList{"", "Jo"}));
}

TEST_F(MergeEditorRowsTest, DeleteRowKeepsOneRowAndNewAndOpenForgetTheHistory) {
    open();
    command("mnuEditorNew")->trigger();
    // New leaves 11 rows.
    ASSERT_EQ(grid()->model()->rowCount(), 11);
    // Fifteen deletions are more than the 11 rows, and the last row stays.
    for (int n = 0; n < 15; ++n)
        command("mnuEditorDeleteRow")->trigger();
    EXPECT_EQ(grid()->model()->rowCount(), 1);
    EXPECT_EQ(current(), QPoint(0, 0));

    command("mnuEditorNew")->trigger();
    // Nothing done before New can be undone.
    QTest::keyClick(entry(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(grid()->model()->rowCount(), 11) << "nothing before New is undone";
    writeFile(path("list.txt"), threeRecords);
    // Typed before Open, so Open has an edit to forget.
    type("x");
    prompts.answerFile(path("list.txt"));
    command("mnuEditorOpen")->trigger();
    QTest::keyClick(entry(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(cell(0, 0), "Ann") << "nothing before Open is undone";
    // Undo after Open changes nothing, and no change is pending.
    EXPECT_EQ(merge->gridChanged(), 0);
}

TEST_F(MergeEditorRowsTest, OnceTheEditMenuClosesItsShortcutsActAgain) {
    open();
    QMenu* edit = merge->menus()[1];
    // Showing and then hiding the menu must leave its shortcuts working.
    emit edit->aboutToShow();
    ASSERT_FALSE(command("mnuEditorUndo")->isEnabled()) << "nothing to undo yet";
    emit edit->aboutToHide();
    // Ctrl++ from the edit box inserts a row, 23 to 24.
    QTest::keyClick(entry(), Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(grid()->model()->rowCount(), 24);
    grid()->setFocus();
    // Ctrl+Z with the grid focused undoes the insert.
    QTest::keyClick(grid(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(grid()->model()->rowCount(), 23);
}
