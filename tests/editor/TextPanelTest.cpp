// The Text Panel through real typing and clicks: captions and placeholders for each kind, one
// undo step per typing session, styles, alignment and colour without an unsaved change, and
// the fonts dialog.
#include "EditingFixture.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class TextPanelTest : public EditingFixture {
protected:
    const LabelPart& label(ElementRef element) { return *design().Textbox.at(element.index); }
};

} // namespace

TEST_F(TextPanelTest, TypingSetsTheCaptionAndBlanksGiveTheKindsPlaceholder) {
    const struct {
        const char* command;
        const char* placeholder;
    } kinds[] = {{"addobjectmenu", "Text Placeholder"},
                 {"mnuBarcode", "Barcode"},
                 {"mnuPostNet", "Postnet"}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.command);
        const ElementRef element = create(kind.command);
        document().markUnchanged();
        QTest::keyClicks(panels->Field0, "12345");
        EXPECT_EQ(label(element).Caption, "12345");
        EXPECT_TRUE(document().changesPending());
        EXPECT_TRUE(visible(selection->handle(0)));
        panels->Field0->selectAll();
        QTest::keyClicks(panels->Field0, "   ");
        EXPECT_EQ(label(element).Caption, kind.placeholder);
    }
    // A text grows with its lines; a line break is written as CR LF.
    const ElementRef text = create("addobjectmenu");
    const double oneLine = box(text).height();
    QTest::keyClicks(panels->Field0, "first");
    QTest::keyClick(panels->Field0, Qt::Key_Return);
    QTest::keyClicks(panels->Field0, "second");
    EXPECT_EQ(label(text).Caption, "first\r\nsecond");
    EXPECT_GT(box(text).height(), oneLine);

    // Selected again, a placeholder caption shows as an empty entry.
    document().setProperties(text, "Text", [](const ObjectParts& parts) {
        parts.label->Caption = QStringLiteral("Barcode");
    });
    click({3000, 3000});
    click({310, 110});
    EXPECT_EQ(selection->selectedObject(), text);
    EXPECT_EQ(panels->Field0->toPlainText(), "");
}

TEST_F(TextPanelTest, OneTypingSessionIsOneUndoStep) {
    const ElementRef text = create("addobjectmenu");
    const int steps = document().undoStack().count();
    QTest::keyClicks(panels->Field0, "Hello");
    EXPECT_EQ(document().undoStack().count(), steps + 1);
    EXPECT_EQ(find("mnuUndo")->text(), "&Undo Typing");
    editor->keyboardSink()->setFocus();
    panels->Field0->setFocus();
    QTest::keyClicks(panels->Field0, " world");
    EXPECT_EQ(document().undoStack().count(), steps + 2) << "the focus left in between";
    editor->keyboardSink()->setFocus();
    find("mnuUndo")->trigger();
    EXPECT_EQ(label(text).Caption, "Hello");
    EXPECT_EQ(panels->Field0->toPlainText(), "Hello") << "undo fills the panel again";
    find("mnuUndo")->trigger();
    EXPECT_EQ(label(text).Caption, "Text Placeholder");
}

TEST_F(TextPanelTest, StylesAlignmentAndColourDoNotCountAsChanges) {
    const ElementRef text = create("addobjectmenu");
    document().markUnchanged();
    const double width = box(text).width();
    QTest::mouseClick(panels->Fontprop[0], Qt::LeftButton);
    EXPECT_TRUE(label(text).FontBold);
    EXPECT_GT(box(text).width(), width) << "bold is wider";
    QTest::mouseClick(panels->Fontprop[2], Qt::LeftButton);
    EXPECT_TRUE(label(text).FontItalic);
    QTest::mouseClick(panels->Aligncheck[2], Qt::LeftButton);
    EXPECT_EQ(label(text).Alignment, 2);
    prompts.answerColour(QColor(255, 0, 0));
    QTest::mouseClick(panels->Colorbutton, Qt::LeftButton);
    EXPECT_EQ(label(text).ForeColor, 0x0000FF);
    EXPECT_FALSE(document().changesPending());
    EXPECT_EQ(QApplication::focusWidget(), editor->keyboardSink());

    // Bar codes keep their look: the text controls are off for them.
    create("mnuBarcode");
    EXPECT_FALSE(panels->Fontprop[0]->isEnabled());
    EXPECT_FALSE(panels->Colorbutton->isEnabled());
    EXPECT_TRUE(panels->Numberingbutton->isEnabled());
    create("mnuPostNet");
    EXPECT_FALSE(panels->Numberingbutton->isEnabled());
}

TEST_F(TextPanelTest, TheFontsDialogSetsTheFontOrCancelsYetCountsAsAChange) {
    const ElementRef text = create("addobjectmenu");
    prompts.answerColour(QColor(0, 128, 0));
    QTest::mouseClick(panels->Colorbutton, Qt::LeftButton);
    document().markUnchanged();
    const LabelPart before = label(text);
    QTest::mouseClick(panels->Fontbutton, Qt::LeftButton); // cancelled
    EXPECT_EQ(label(text), before);
    EXPECT_TRUE(document().changesPending());
    EXPECT_EQ(prompts.shown.back().kind, "font");

    QFont chosen("Courier New");
    chosen.setPointSize(20);
    chosen.setUnderline(true);
    prompts.answerFont(chosen);
    QTest::mouseClick(panels->Fontbutton, Qt::LeftButton);
    EXPECT_EQ(label(text).FontName, "Courier New");
    EXPECT_EQ(label(text).FontSize, 20);
    EXPECT_TRUE(label(text).FontUnderline);
    EXPECT_TRUE(panels->Fontprop[1]->isChecked());
    EXPECT_EQ(label(text).ForeColor, 0x008000) << "the last colour chosen";
    EXPECT_GT(box(text).height(), before.Height);
}

TEST_F(TextPanelTest, EveryControlOfThePanelHasRoomToBeClicked) {
    create("addobjectmenu");
    expectRoomForEveryControl(panels->Textpanel);
}
