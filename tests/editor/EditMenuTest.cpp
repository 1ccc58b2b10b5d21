// The character picker and the Edit menu through real clicks and keys.
#include "EditingFixture.h"

#include "editor/CharacterPicker.h"

#include <QClipboard>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class EditMenuTest : public EditingFixture {
protected:
    // The picker is found by its object name.
    CharacterPicker* picker() { return find<CharacterPicker>("Ansibox"); }
    // The picker acts on the press; the release ends the click, so no button stays held.
    void clickPicker(double x, double y) {
        // Label twips are turned into picker pixels with the canvas's scale and rounded.
        const QPoint at(qRound(x / canvas->twipsPerPixelX()), qRound(y / canvas->twipsPerPixelY()));
        QTest::mousePress(picker(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(picker(), Qt::LeftButton, {}, at);
    }
    QStringList enabledItems() {
        // Emitting aboutToShow lets the menu update its items as it would before opening. The
        // names are read in a fixed order, so comparisons are order-sensitive.
        emit panels->Editmenu->aboutToShow();
        QStringList names;
        for (const char* name : {"editundo", "mnuCut", "mnuCopy", "mnuPaste", "mnuAnsi"})
            if (find(name)->isEnabled())
                names << name;
        return names;
    }
};

} // namespace

TEST_F(EditMenuTest, ThePickerInsertsTheCharacterClickedAndNoneOnlyCloses) {
    const ElementRef text = create("addobjectmenu");
    // Test points are 120 plus multiples of 300. So (1330, 2710) is column 4 of row 9 and gives
    // 255, while column 6 of that row gives no code.
    EXPECT_EQ(CharacterPicker::codeAt(130, 10), 161);
    EXPECT_EQ(CharacterPicker::codeAt(120 + 4 * 300 + 10, 9 * 300 + 10), 255);
    EXPECT_EQ(CharacterPicker::codeAt(120 + 6 * 300, 9 * 300 + 10), std::nullopt);

    QTest::mouseClick(panels->Ansibutton, Qt::LeftButton);
    EXPECT_TRUE(picker()->isVisible());
    // A second click on the button hides the picker.
    QTest::mouseClick(panels->Ansibutton, Qt::LeftButton);
    EXPECT_FALSE(picker()->isVisible()) << "called twice it hides";

    QTest::mouseClick(panels->Ansibutton, Qt::LeftButton);
    // (150, 150) lies in the same first cell as codeAt(130, 10), so 161 is inserted.
    clickPicker(150, 150);
    EXPECT_FALSE(picker()->isVisible());
    EXPECT_EQ(panels->Field0->toPlainText(), QString(QChar(161)));
    EXPECT_EQ(design().Textbox.at(text.index)->Caption, QString(QChar(161)));
    // After inserting, the focus returns to the text field so typing can continue.
    EXPECT_EQ(QApplication::focusWidget(), panels->Field0);

    QTest::mouseClick(panels->Ansibutton, Qt::LeftButton);
    clickPicker(120 + 4 * 300 + 150, 9 * 300 + 150);
    EXPECT_EQ(panels->Field0->toPlainText(), QString(QChar(161)) + QChar(255));
    QTest::mouseClick(panels->Ansibutton, Qt::LeftButton);
    // Column 7 of row 9 is "(none)". It closes the picker and inserts nothing, so the text stays
    // at two characters.
    clickPicker(120 + 7 * 300, 9 * 300 + 150); // "(none)"
    EXPECT_FALSE(picker()->isVisible());
    EXPECT_EQ(panels->Field0->toPlainText().size(), 2);
}

TEST_F(EditMenuTest, TheMenuFollowsTheKindAndTheFocusedEntry) {
    // With the clipboard empty, Paste stays disabled until the copy below.
    QApplication::clipboard()->clear();
    create("addobjectmenu");
    EXPECT_TRUE(panels->Editmenu->isEnabled());
    QTest::keyClicks(panels->Field0, "copy me");
    // Nothing is selected and nothing can be pasted, so only Undo and the picker are on.
    EXPECT_EQ(enabledItems(), (QStringList{"editundo", "mnuAnsi"})) << "an empty clipboard";
    panels->Field0->selectAll();
    EXPECT_EQ(enabledItems(), (QStringList{"editundo", "mnuCut", "mnuCopy", "mnuAnsi"}));
    QTest::keyClick(panels->Field0, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "copy me");
    // End moves the cursor past the text, so the paste appends rather than replacing the
    // selection.
    QTest::keyClick(panels->Field0, Qt::Key_End);
    QTest::keyClick(panels->Field0, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(panels->Field0->toPlainText(), "copy mecopy me");

    panels->Importlist->show();
    panels->Importlist->setFocus();
    // With the focus in a list, no Edit item applies.
    EXPECT_EQ(enabledItems(), QStringList{}) << "the focus in a list";

    create("mnuSquare");
    editor->keyboardSink()->setFocus();
    EXPECT_TRUE(panels->Editmenu->isEnabled()) << "for the square's object commands";
    // A square offers Cut and Copy for the object, but no text command.
    EXPECT_EQ(enabledItems(), (QStringList{"mnuCut", "mnuCopy"})) << "no text command for a square";
    // Clicking an empty spot deselects. With nothing on the clipboard to paste, the whole menu
    // disables.
    click({3000, 3000});
    EXPECT_FALSE(panels->Editmenu->isEnabled()) << "nothing selected, no objects to paste";
}
