// Cut, Copy, Paste and Duplicate of the selected objects through the Edit menu's keys, within a
// design and from one design to another, each one undoable step.
#include "EditingFixture.h"
#include "document/ObjectTransfer.h"

#include <QClipboard>
#include <QMimeData>
#include <QUndoStack>

namespace {

// Every test starts with a square and a text object, both selected by a rubber-band drag, an empty
// clipboard and keyboard focus on the sink.
class ObjectClipboardTest : public EditingFixture {
protected:
    void SetUp() override {
        EditingFixture::SetUp();
        QApplication::clipboard()->clear();
        // The grid of 360 is the paste offset the tests expect, so every pasted box is its source
        // translated by (360, 360).
        state().GridSize = 360;
        square = create("mnuSquare"); // 300, 100, 720 x 720
        text = create("addobjectmenu");
        // The text is moved clear of the square (300..1020 by 100..820), and the drag from (100,
        // 50) to (4700, 1300) then encloses both objects.
        document().move(text, {2700, 300});
        click({3000, 3000});
        drag({100, 50}, {4700, 1300}); // both selected
        // Focus goes back to the sink after the mouse work, so the first Ctrl key reaches the
        // objects rather than a text entry.
        sink();
    }

    // The keys act on objects while the focus is outside the text entries.
    void sink() {
        editor->keyboardSink()->setFocus();
        // Processing events lets the focus change take effect before the next key click is sent.
        QApplication::processEvents();
    }
    // Sends Ctrl plus the key to the sink, the same keys as the Edit menu's shortcuts.
    void keyOnSink(Qt::Key code) {
        QTest::keyClick(editor->keyboardSink(), code, Qt::ControlModifier);
    }
    // Every object's box, in index order of each collection.
    std::vector<QRectF> boxes() {
        std::vector<QRectF> all;
        for (const ElementRef element : design().stackingOrder())
            all.push_back(box(element));
        return all;
    }

    // The square is created first, so in the selection it comes before the text, and pasted[0] is
    // the square's copy.
    ElementRef square, text;
};

} // namespace

// Copy must put both the object format and the captions as plain text on the clipboard; paste must
// add copies one grid step away, select them, put them in front and count as one undo step.
TEST_F(ObjectClipboardTest, CopyAndPasteLandOneGridStepAwayAndStaySelected) {
    const QRectF squareBox = box(square);
    const QRectF textBox = box(text);
    keyOnSink(Qt::Key_C);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data->hasFormat(ObjectTransfer::mimeType));
    // Only the text object has a caption; the square adds nothing to the plain text.
    EXPECT_EQ(data->text(), "Text Placeholder") << "the texts as plain text for other programs";
    EXPECT_TRUE(data->data(ObjectTransfer::mimeType).startsWith("FORMAT2\r\n"));

    // The file before the first paste and after it let the undo and redo steps be checked byte for
    // byte.
    const QByteArray before = formFile();
    const int steps = document().undoStack().index();
    keyOnSink(Qt::Key_V);
    EXPECT_EQ(document().undoStack().index(), steps + 1) << "one step";
    const std::vector<ElementRef> pasted = selection->selectedObjects();
    ASSERT_EQ(pasted.size(), 2u);
    EXPECT_NE(pasted[0], square);
    EXPECT_EQ(box(pasted[0]), squareBox.translated(360, 360));
    EXPECT_EQ(box(pasted[1]), textBox.translated(360, 360));
    // pasted[0] is the square's copy, so its box must also be found under the Shapebox collection
    // at the same index.
    EXPECT_EQ(design().box({Collection::Shapebox, pasted[0].index}), box(pasted[0]));
    EXPECT_EQ(design().Textbox.at(pasted[1].index)->Caption, "Text Placeholder");
    EXPECT_EQ(design().stackingOrder().back(), pasted[1]) << "pasted objects lie in front";
    const QByteArray after = formFile();

    // The clipboard is unchanged, yet each paste steps one grid further: 2 × 360 = 720.
    keyOnSink(Qt::Key_V);
    EXPECT_EQ(box(selection->selectedObjects()[0]), squareBox.translated(720, 720))
        << "a second paste lands a step further";

    // The first undo takes back the second paste and the second undo the first; redo then brings
    // back the state after one paste.
    find("mnuUndo")->trigger();
    EXPECT_EQ(formFile(), after);
    find("mnuUndo")->trigger();
    EXPECT_EQ(formFile(), before);
    find("mnuRedo")->trigger();
    EXPECT_EQ(formFile(), after);
}

// Cut removes both objects and clears the selection in one undoable step; after redo the cut
// objects paste back one grid step from where the square was.
TEST_F(ObjectClipboardTest, CutRemovesAndPasteBringsBack) {
    const QByteArray before = formFile();
    const QRectF squareBox = box(square);
    keyOnSink(Qt::Key_X);
    EXPECT_FALSE(design().contains(square));
    EXPECT_FALSE(design().contains(text));
    EXPECT_TRUE(selection->selectedObjects().empty());
    find("mnuUndo")->trigger();
    EXPECT_EQ(formFile(), before);
    find("mnuRedo")->trigger();
    // Focus returns to the sink after the menu triggers, so Ctrl+V acts on objects.
    sink();
    keyOnSink(Qt::Key_V);
    ASSERT_EQ(selection->selectedObjects().size(), 2u);
    EXPECT_EQ(box(selection->selectedObjects()[0]), squareBox.translated(360, 360));
}

TEST_F(ObjectClipboardTest, DuplicateCopiesWithoutTheClipboard) {
    // Text put on the clipboard beforehand shows whether Duplicate touched it.
    QApplication::clipboard()->setText("kept");
    sink();
    const QRectF textBox = box(text);
    const QByteArray before = formFile();
    keyOnSink(Qt::Key_D);
    ASSERT_EQ(selection->selectedObjects().size(), 2u);
    EXPECT_EQ(box(selection->selectedObjects()[1]), textBox.translated(360, 360));
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
    // The setup leaves two Textbox entries; duplicating the square's carrier and the text object
    // adds two more, making 4.
    EXPECT_EQ(design().Textbox.count(), 4) << "two labels more: a carrier and a text";
    find("mnuUndo")->trigger();
    EXPECT_EQ(formFile(), before);
    EXPECT_EQ(find("mnuDuplicate")->shortcut(), QKeySequence("Ctrl+D"));
}

// The copied objects are pasted into a new design, and every property except the position must
// match.
TEST_F(ObjectClipboardTest, ObjectsTravelToAnotherDesign) {
    keyOnSink(Qt::Key_C);
    const LabelPart copied = *design().Textbox.at(text.index);
    // Marking the design unchanged means filenew finds no pending changes.
    document().markUnchanged();
    find("filenew")->trigger();
    ASSERT_TRUE(design().isEmpty());
    sink();
    keyOnSink(Qt::Key_V);
    ASSERT_EQ(selection->selectedObjects().size(), 2u);
    LabelPart pasted = *design().Textbox.at(selection->selectedObjects()[1].index);
    EXPECT_EQ(pasted.Left, copied.Left + 360);
    // Resetting the position leaves the equality to compare every other property.
    pasted.Left = copied.Left;
    pasted.Top = copied.Top;
    EXPECT_EQ(pasted, copied) << "every property travels";
}

TEST_F(ObjectClipboardTest, InATextEntryTheKeysKeepTheirTextMeaning) {
    // Clicking the text object selects it, so the text panel with Field0 is shown.
    click(box(text).center());
    panels->Field0->setFocus();
    QTest::keyClicks(panels->Field0, "typed");
    panels->Field0->selectAll();
    const QByteArray before = formFile();
    QTest::keyClick(panels->Field0, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "typed");
    // Without the object format, Ctrl+C went to the entry and not to the selected objects.
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasFormat(ObjectTransfer::mimeType));
    QTest::keyClick(panels->Field0, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(formFile(), before) << "no duplicate from inside the entry";
}
