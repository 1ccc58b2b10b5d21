// The Arrange commands, the position fields and the objects list of the Form Editor, through
// their shortcuts, menu commands, typed keys and clicks.
#include "EditingFixture.h"
#include "base/NumberRules.h"
#include "editor/ObjectList.h"
#include "editor/PositionFields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

namespace {

// Each test starts on a label measured in inches; the align and typed results below are computed
// against its size.
class ArrangeEditorTest : public EditingFixture {
protected:
    void SetUp() override {
        EditingFixture::SetUp();
        changeSheetFormat([](SheetFormat& format) {
            format.InchesFlag = true;
            format.MillimetersFlag = false;
            // 5040 by 2880 twips is 3.5 by 2 inches at 1440 twips to the inch.
            format.LabelWidth = 5040;
            format.LabelHeight = 2880;
        });
    }

    // Lets the side views catch up with what the last events changed.
    static void settle() {
        // The loop runs a fixed three rounds of events; an effect that needs more rounds would not
        // show by the time of the checks.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    // The square is created by its menu command and then placed with setBox, so its box is exact
    // and does not depend on where new objects land.
    ElementRef squareAt(const QRectF& place) {
        const ElementRef square = create("mnuSquare");
        document().setBox(square, place);
        settle();
        return square;
    }

    QLineEdit* field(const char* name) { return find<QLineEdit>(name); }

    // Types the text into the field as a user does, replacing what it shows, and presses Enter.
    void type(const char* name, const QString& text) {
        QLineEdit* entry = field(name);
        // Focus and select-all come first, so keyClicks replaces the field's whole text instead of
        // adding to it.
        entry->setFocus();
        entry->selectAll();
        QTest::keyClicks(entry, text);
        // Return is what applies the value; without it the field would only hold the text.
        QTest::keyClick(entry, Qt::Key_Return);
        settle();
    }

    QListWidget* list() { return find<QListWidget>("Objectlist"); }
    // The texts of the list rows from top to bottom, for comparing against the stacking order.
    QStringList entries() {
        QStringList texts;
        for (int row = 0; row < list()->count(); ++row)
            texts << list()->item(row)->text();
        return texts;
    }
    void clickEntry(int row) {
        QListWidget* objects = list();
        // Clicks the centre of the row's rectangle in the viewport, as a user would, instead of
        // setting the current row directly.
        QTest::mouseClick(objects->viewport(), Qt::LeftButton, {},
                          objects->visualItemRect(objects->item(row)).center());
        settle();
    }
};

} // namespace

// With two objects, one step back and all the way to the back give the same order, so each row
// only flips red between last and first.
TEST_F(ArrangeEditorTest, StackingShortcutsAreOneStepEachAndUndoToTheSameFile) {
    const ElementRef blue = squareAt({100, 100, 720, 720});
    const ElementRef red = squareAt({400, 100, 720, 720});
    using Order = std::vector<ElementRef>;
    ASSERT_EQ(design().objectOrder(), (Order{blue, red}));
    canvas->setFocus();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        ElementRef selected;
        Order after;
    } rows[] = {
        {Qt::Key_BracketLeft, Qt::ControlModifier | Qt::ShiftModifier, red, {red, blue}},
        {Qt::Key_BracketRight, Qt::ControlModifier, red, {blue, red}},
        {Qt::Key_BracketLeft, Qt::ControlModifier, red, {red, blue}},
        {Qt::Key_BracketRight, Qt::ControlModifier | Qt::ShiftModifier, red, {blue, red}},
    };
    for (const auto& row : rows) {
        // key | modifiers builds the combination whose text names the failing row in the trace.
        SCOPED_TRACE(QKeySequence(row.key | row.modifiers).toString().toStdString());
        selection->select(row.selected);
        const QByteArray before = formFile();
        const int steps = document().undoStack().count();
        key(row.key, row.modifiers);
        EXPECT_EQ(design().objectOrder(), row.after);
        // Each shortcut must push exactly one undo step, and undo and redo must return the form
        // file byte for byte.
        EXPECT_EQ(document().undoStack().count(), steps + 1);
        const QByteArray after = formFile();
        find("mnuUndo")->trigger();
        EXPECT_EQ(formFile(), before);
        find("mnuRedo")->trigger();
        EXPECT_EQ(formFile(), after);
    }
}

// The rows apply in turn to a 720 square on the 5040 by 2880 label: centre gives x = (5040 - 720)
// / 2 = 2160, middle y = (2880 - 720) / 2 = 1080, bottom y = 2880 - 720 = 2160, right x = 5040 -
// 720 = 4320.
TEST_F(ArrangeEditorTest, OneSelectedObjectAlignsOnTheLabel) {
    const struct {
        const char* command;
        QPointF corner;
    } rows[] = {
        {"mnuAlignCentre", {2160, 600}}, {"mnuAlignMiddle", {2160, 1080}},
        {"mnuAlignLeft", {0, 1080}},     {"mnuAlignBottom", {0, 2160}},
        {"mnuAlignRight", {4320, 2160}}, {"mnuAlignTop", {4320, 0}},
    };
    const ElementRef square = squareAt({1000, 600, 720, 720});
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        const QByteArray before = formFile();
        find(row.command)->trigger();
        EXPECT_EQ(box(square).topLeft(), row.corner);
        // The carrier box and the drawn shape at the same index are checked separately, since both
        // must move.
        EXPECT_EQ(design().box({Collection::Shapebox, square.index}).topLeft(), row.corner);
        const QByteArray after = formFile();
        find("mnuUndo")->trigger();
        EXPECT_EQ(formFile(), before);
        find("mnuRedo")->trigger();
        EXPECT_EQ(formFile(), after);
        EXPECT_EQ(selection->selectedObject(), square);
    }
    // The handles went with it.
    const QRectF handles =
        QRectF(selection->handle(0)->geometry()) | QRectF(selection->handle(4)->geometry());
    EXPECT_TRUE(handles.contains(pixel(box(square).center()).toPointF()));
}

TEST_F(ArrangeEditorTest, TypedPositionAndSizeInInchesApplyOnEnterAsOneStepEach) {
    const ElementRef square = squareAt({1000, 600, 720, 720});
    const qsizetype messages = prompts.messages().size();
    EXPECT_EQ(find<QLabel>("Unitlabel")->text(), "in");
    // 1000 twips is about 0.694 inch; the expected text comes from lengthText itself, so its
    // rounding rule is not repeated here.
    EXPECT_EQ(field("Xfield")->text(), NumberRules::lengthText(1000 / 1440.0));
    // 720 twips is half an inch, shown with two decimals.
    EXPECT_EQ(field("Widthfield")->text(), "0.50");
    const struct {
        const char* field;
        const char* typed;
        QRectF box;
    } rows[] = {
        {"Xfield", "1.5", {2160, 600, 720, 720}},
        {"Yfield", "0.25", {2160, 360, 720, 720}},
        {"Widthfield", "1", {2160, 360, 1440, 720}},
        {"Heightfield", "0.333", {2160, 360, 1440, 480}}, // 479.52 twips: whole twips
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.field);
        const QByteArray before = formFile();
        const int steps = document().undoStack().count();
        type(row.field, QString::fromLatin1(row.typed));
        EXPECT_EQ(box(square), row.box);
        EXPECT_EQ(design().box({Collection::Shapebox, square.index}), row.box);
        EXPECT_EQ(document().undoStack().count(), steps + 1);
        const QByteArray after = formFile();
        find("mnuUndo")->trigger();
        EXPECT_EQ(formFile(), before);
        find("mnuRedo")->trigger();
        EXPECT_EQ(formFile(), after);
    }
    EXPECT_EQ(selection->selectedObject(), square) << "typing never removes or deselects";
    // A valid number brings up no message.
    EXPECT_EQ(prompts.messages().size(), messages);
}

TEST_F(ArrangeEditorTest, TypedValuesInMillimetresAndBadTextLosesNothing) {
    changeSheetFormat([](SheetFormat& format) {
        format.InchesFlag = false;
        format.MillimetersFlag = true;
    });
    const ElementRef square = squareAt({1000, 600, 720, 720});
    EXPECT_EQ(find<QLabel>("Unitlabel")->text(), "mm");
    // 720 twips is 12.7 mm: 720 / 1440 * 25.4.
    EXPECT_EQ(field("Widthfield")->text(), "12.70");
    type("Xfield", "25.4");
    // 25.4 mm is one inch, so 1440 twips.
    EXPECT_EQ(box(square).left(), 1440);
    type("Widthfield", "10");
    EXPECT_EQ(box(square).width(), 567); // 566.93 twips
    const QByteArray before = formFile();
    const int steps = document().undoStack().count();
    const qsizetype messages = prompts.messages().size();
    // A word is refused with a message that names the unit and the field; the text stays in the
    // field to be corrected, and neither the file nor the undo stack changes.
    type("Yfield", "ten");
    ASSERT_EQ(prompts.messages().size(), messages + 1);
    EXPECT_EQ(prompts.messages().back(), "Please type a number of millimetres for Y.");
    EXPECT_EQ(field("Yfield")->text(), "ten");
    EXPECT_EQ(formFile(), before);
    EXPECT_EQ(document().undoStack().count(), steps);
    // Selecting all of a field and deleting it removes nothing but the text.
    field("Xfield")->selectAll();
    // Delete goes to the focused field rather than to the canvas, so the square stays and no
    // further message appears.
    key(Qt::Key_Delete);
    EXPECT_TRUE(design().contains(square));
    EXPECT_EQ(prompts.messages().size(), messages + 1);
}

TEST_F(ArrangeEditorTest, SeveralSelectedObjectsShowTheirBoundsAndMoveTogether) {
    const ElementRef left = squareAt({1000, 600, 720, 720});
    const ElementRef right = squareAt({2440, 900, 360, 360});
    find("mnuSelectAll")->trigger();
    settle();
    // Several selected objects show the corner of their joint bounds: the left square's 1000 and
    // 600.
    EXPECT_EQ(field("Xfield")->text(), NumberRules::lengthText(1000 / 1440.0));
    EXPECT_EQ(field("Yfield")->text(), NumberRules::lengthText(600 / 1440.0));
    // left spans 1000 to 1720 and right 2440 to 2800, so the bounds are 1800 twips wide, 1.25
    // inches.
    EXPECT_EQ(field("Widthfield")->text(), "1.25")
        << "from the left of one to the right of the other";
    // A group's size cannot be typed and proportions do not apply, so those controls are shut or
    // hidden.
    EXPECT_TRUE(field("Widthfield")->isReadOnly());
    EXPECT_TRUE(field("Heightfield")->isReadOnly());
    EXPECT_FALSE(find<QCheckBox>("Keepproportions")->isVisibleTo(editor));

    const QByteArray before = formFile();
    const int steps = document().undoStack().count();
    type("Xfield", "0.5");
    type("Yfield", "1");
    // The group's corner goes to 720, 1440, an offset of -280, +840; right moves by the same: 2440
    // - 280 = 2160 and 900 + 840 = 1740.
    EXPECT_EQ(box(left), QRectF(720, 1440, 720, 720));
    EXPECT_EQ(box(right), QRectF(2160, 1740, 360, 360)) << "kept its place in the group";
    // Two typed values make two steps, and undoing both restores the file.
    EXPECT_EQ(document().undoStack().count(), steps + 2);
    EXPECT_EQ(selection->selectedObjects().size(), 2u);
    find("mnuUndo")->trigger();
    find("mnuUndo")->trigger();
    EXPECT_EQ(formFile(), before);
}

TEST_F(ArrangeEditorTest, AnImageKeepsItsProportionsAndRotatedTextTurns) {
    QTemporaryDir folder;
    // A 60 by 30 picture, so its box keeps a width twice its height.
    QImage picture(60, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(folder.filePath("photo.png")));
    // The file prompt's answer is set before the command that asks for it.
    prompts.answerFile(folder.filePath("photo.png"));
    const ElementRef image = create("addobjectmenu2");
    document().setBox(image, {100, 100, 1440, 720});
    settle();
    EXPECT_TRUE(find<QCheckBox>("Keepproportions")->isVisibleTo(editor));
    EXPECT_TRUE(find<QCheckBox>("Keepproportions")->isChecked());
    // 2 in is 2880 twips; with proportions kept the height follows to 1440, half the width as in
    // 1440 by 720.
    type("Widthfield", "2");
    EXPECT_EQ(box(image), QRectF(100, 100, 2880, 1440));
    find<QCheckBox>("Keepproportions")->setChecked(false);
    // Unchecked, the typed height of 0.5 in, 720 twips, changes alone.
    type("Heightfield", "0.5");
    EXPECT_EQ(box(image), QRectF(100, 100, 2880, 720));

    const ElementRef rotated = create("mnuRotated");
    settle();
    EXPECT_FALSE(find<QCheckBox>("Keepproportions")->isVisibleTo(editor));
    auto* rotation = find<QComboBox>("Rotationlist");
    ASSERT_TRUE(rotation->isVisibleTo(editor));
    const QSizeF upright = box(rotated).size();
    // Emitting activated directly stands in for a user's choice of angle 0; the box then turns
    // with it, width and height swapped.
    rotation->activated(0);
    EXPECT_EQ(design().Rotextbox.at(rotated.index)->Angle, 0);
    EXPECT_EQ(box(rotated).size(), upright.transposed());
    // Text sizes itself: its width and height are shown, not typed.
    EXPECT_TRUE(field("Widthfield")->isReadOnly());
}

TEST_F(ArrangeEditorTest, TheObjectsListFollowsTheCanvasAndSelectsWhatLiesUnderneath) {
    const ElementRef text = create("addobjectmenu");
    document().setProperties(text, "Text", [](const ObjectParts& parts) {
        parts.label->Caption = "Acme Corp\r\nMain Street";
    });
    // A square 400 twips larger on each side covers the whole text, so a click on the canvas there
    // cannot reach the text.
    const ElementRef square = squareAt(box(text).adjusted(-400, -400, 400, 400));
    // Rows run from the top of the stack down, so the square created last comes first; a text
    // entry shows only the first line of its caption.
    EXPECT_EQ(entries(), (QStringList{"Square", "Text: Acme Corp"}));
    EXPECT_EQ(list()->currentRow(), 0);

    // The text lies under the square: the list reaches it.
    clickEntry(1);
    EXPECT_EQ(selection->selectedObject(), text);
    EXPECT_TRUE(panels->Textpanel->isVisibleTo(editor));
    EXPECT_TRUE(selection->handlesShown());

    // A click on the canvas selects the square, and the list marks it.
    click(box(square).topLeft() + QPointF(60, 60));
    settle();
    EXPECT_EQ(selection->selectedObject(), square);
    EXPECT_EQ(list()->currentRow(), 0);

    // Restacking reorders the list; the selection stays marked.
    find("mnuSendToBack")->trigger();
    settle();
    EXPECT_EQ(entries(), (QStringList{"Text: Acme Corp", "Square"}));
    EXPECT_EQ(list()->currentRow(), 1);
}
