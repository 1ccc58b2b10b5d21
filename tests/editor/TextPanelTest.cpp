// The Text Panel through real typing and clicks: captions and placeholders for each kind, one
// undo step per typing session, styles, alignment and colour without an unsaved change, and
// the fonts dialog.
#include "EditingFixture.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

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
        // Cleared here so that the pending change checked next can come only from the typing.
        document().markUnchanged();
        QTest::keyClicks(panels->Field0, "12345");
        EXPECT_EQ(label(element).Caption, "12345");
        EXPECT_TRUE(document().changesPending());
        EXPECT_TRUE(visible(selection->handle(0)));
        panels->Field0->selectAll();
        // Replacing the caption with blanks alone brings back the kind's placeholder, so a caption
        // of spaces counts as empty.
        QTest::keyClicks(panels->Field0, "   ");
        EXPECT_EQ(label(element).Caption, kind.placeholder);
    }
    // A text grows with its lines; a line break is written as CR LF.
    const ElementRef text = create("addobjectmenu");
    const double oneLine = box(text).height();
    QTest::keyClicks(panels->Field0, "first");
    // Return in the entry becomes CR LF in the caption, and the box grows taller than the one-line
    // height measured before typing.
    QTest::keyClick(panels->Field0, Qt::Key_Return);
    QTest::keyClicks(panels->Field0, "second");
    EXPECT_EQ(label(text).Caption, "first\r\nsecond");
    EXPECT_GT(box(text).height(), oneLine);

    // Selected again, a placeholder caption shows as an empty entry.
    document().setProperties(text, "Text", [](const ObjectParts& parts) {
        parts.label->Caption = QStringLiteral("Barcode");
    });
    // Clicking an empty spot first drops the selection, so the next click selects the text afresh
    // and refills the panel from the part.
    click({3000, 3000});
    click(box(text).topLeft() + QPointF(10, 10));
    EXPECT_EQ(selection->selectedObject(), text);
    EXPECT_EQ(panels->Field0->toPlainText(), "");
}

TEST_F(TextPanelTest, OneTypingSessionIsOneUndoStep) {
    const ElementRef text = create("addobjectmenu");
    const int steps = document().undoStack().count();
    // All keystrokes of one session make a single undo step, named Typing on the Undo entry, where
    // the & marks its mnemonic.
    QTest::keyClicks(panels->Field0, "Hello");
    EXPECT_EQ(document().undoStack().count(), steps + 1);
    EXPECT_EQ(find("mnuUndo")->text(), "&Undo Typing");
    editor->keyboardSink()->setFocus();
    panels->Field0->setFocus();
    QTest::keyClicks(panels->Field0, " world");
    EXPECT_EQ(document().undoStack().count(), steps + 2) << "the focus left in between";
    // Focus leaves the entry before undoing; each undo then removes one session, first " world",
    // then "Hello", back to the placeholder.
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
    // Fontprop[0] is Bold, [1] Underline and [2] Italic, the order later checks rely on; a bold
    // caption widens the box that follows it.
    QTest::mouseClick(panels->Fontprop[0], Qt::LeftButton);
    EXPECT_TRUE(label(text).FontBold);
    EXPECT_GT(box(text).width(), width) << "bold is wider";
    QTest::mouseClick(panels->Fontprop[2], Qt::LeftButton);
    EXPECT_TRUE(label(text).FontItalic);
    QTest::mouseClick(panels->Aligncheck[2], Qt::LeftButton);
    EXPECT_EQ(label(text).Alignment, 2);
    // Red is stored as 0x0000FF and the green further down as 0x008000, so ForeColor keeps red in
    // its low byte and blue in its high byte.
    prompts.answerColour(QColor(255, 0, 0));
    QTest::mouseClick(panels->Colorbutton, Qt::LeftButton);
    EXPECT_EQ(label(text).ForeColor, 0x0000FF);
    // None of these clicks marks the document changed, and each hands the focus back to the
    // editor's keyboard sink.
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
    // Cleared after the colour, so the pending change checked below comes from the cancelled fonts
    // dialog alone.
    document().markUnchanged();
    const LabelPart before = label(text);
    // With no answer queued the dialog is cancelled: the part stays the same, yet the document
    // still counts as changed.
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
    // A QFont holds no colour, so the part keeps the green picked earlier through the colour
    // button.
    EXPECT_EQ(label(text).ForeColor, 0x008000) << "the last colour chosen";
    EXPECT_GT(box(text).height(), before.Height);
}

TEST_F(TextPanelTest, EveryControlOfThePanelHasRoomToBeClicked) {
    create("addobjectmenu");
    expectRoomForEveryControl(panels->Textpanel);
}

// What the fonts dialog may change of a text or rotated-text object.
struct FontLook {
    QString name;
    float size = 0;
    bool bold = false;
    bool underline = false;
    bool italic = false;
    qint32 colour = 0;
    bool operator==(const FontLook&) const = default;
};

template <typename Part> FontLook lookOf(const Part& part) {
    return {part.FontName,      part.FontSize,   part.FontBold,
            part.FontUnderline, part.FontItalic, static_cast<qint32>(part.ForeColor)};
}

TEST_F(TextPanelTest, FontsOkChangesOnlyWhatTheDialogShowed) {
    const struct {
        const char* command;
        // Pointers to members of PanelControls let one loop drive both the text panel's buttons
        // and the rotated panel's own set.
        QPushButton* PanelControls::*fonts;
        QPushButton* PanelControls::*colour;
        std::array<QCheckBox*, 3> PanelControls::*styles;
    } rows[] = {
        {"addobjectmenu", &PanelControls::Fontbutton, &PanelControls::Colorbutton,
         &PanelControls::Fontprop},
        {"mnuRotated", &PanelControls::Fontbutton2, &PanelControls::Command2,
         &PanelControls::Fontprop2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        const ElementRef element = create(row.command);
        // Reads from whichever collection the element was created in, on each call, so it reflects
        // later edits.
        const auto look = [&] {
            return element.collection == Collection::Rotextbox
                       ? lookOf(*design().Rotextbox.at(element.index))
                       : lookOf(*design().Textbox.at(element.index));
        };
        QTest::mouseClick((panels->*row.styles)[0], Qt::LeftButton); // Bold
        // A colour chosen and undone: the object keeps its own.
        prompts.answerColour(QColor(255, 0, 0));
        QTest::mouseClick(panels->*row.colour, Qt::LeftButton);
        // Undone straight on the stack, so the part has its own colour again although the colour
        // last picked was red.
        document().undoStack().undo();
        const FontLook before = look();
        ASSERT_EQ(before.name, "Arial") << "not installed here";
        ASSERT_TRUE(before.bold);
        ASSERT_NE(before.colour, 0x0000FF);

        prompts.answerFontAsShown();
        QTest::mouseClick(panels->*row.fonts, Qt::LeftButton);
        const QFont shownFont = prompts.shown.back().font;
        // The dialog opens on an installed family in place of the stored one, with the part's size
        // and its bold flag.
        EXPECT_EQ(shownFont.family(), "Liberation Sans") << "Arial's installed substitute";
        EXPECT_TRUE(QFontDatabase::hasFamily(shownFont.family()));
        EXPECT_EQ(shownFont.pointSizeF(), 12);
        EXPECT_TRUE(shownFont.bold());
        // OK without edits writes back neither the shown family nor the red picked before the
        // undo.
        EXPECT_EQ(look(), before) << "OK without a change";
        EXPECT_TRUE((panels->*row.styles)[0]->isChecked());

        // Only the size changed in the dialog: the name stays the object's own.
        QFont larger = shownFont;
        larger.setPointSize(20);
        prompts.answerFont(larger);
        QTest::mouseClick(panels->*row.fonts, Qt::LeftButton);
        // Only the size differs: the expected look is the earlier one with size 20 and the stored
        // family untouched.
        FontLook expected = before;
        expected.size = 20;
        EXPECT_EQ(look(), expected);
    }
}

TEST_F(TextPanelTest, ANewObjectsStyleBoxesShowItsOwnStyles) {
    const struct {
        const char* styled;
        const char* created;
        std::array<QCheckBox*, 3> PanelControls::*boxes;
    } rows[] = {
        {"addobjectmenu", "mnuBarcode", &PanelControls::Fontprop},
        {"addobjectmenu", "mnuPostNet", &PanelControls::Fontprop},
        {"mnuRotated", "mnuRotated", &PanelControls::Fontprop2},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.styled) + " then " + row.created);
        // Bold and Italic go on the first object so that any carry-over into the next object's
        // boxes would show.
        create(row.styled);
        QTest::mouseClick((panels->*row.boxes)[0], Qt::LeftButton); // Bold
        QTest::mouseClick((panels->*row.boxes)[2], Qt::LeftButton); // Italic

        const ElementRef created = create(row.created);
        // The new element's own Bold flag is read from its collection and must be off before its
        // boxes are judged.
        const bool bold = created.collection == Collection::Rotextbox
                              ? design().Rotextbox.at(created.index)->FontBold
                              : label(created).FontBold;
        ASSERT_FALSE(bold);
        for (QCheckBox* styleBox : panels->*row.boxes)
            EXPECT_FALSE(styleBox->isChecked()) << styleBox->objectName().toStdString();
    }
}

namespace {

// sRGB relative luminance: each channel is linearised, then weighted. Silver 192 gives 192/255 =
// 0.753, ((0.753 + 0.055) / 1.055)^2.4 ≈ 0.527, and because the weights sum to 1, equal channels
// give 0.527.
double luminance(QColor colour) {
    const auto channel = [](double value) {
        value /= 255;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}

// How far the darkest pixel of a part of a control stands out from the panel behind it, as the
// ratio of their luminances.
double contrast(QWidget* control, const QRect& part, QColor background) {
    const QImage image = control->grab(part).toImage();
    // Starts at 1, the brightest possible, so only darker pixels lower it; an empty part would
    // give about 0.577 / 1.05 ≈ 0.55.
    double darkest = 1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            darkest = std::min(darkest, luminance(image.pixelColor(x, y)));
    return (luminance(background) + 0.05) / (darkest + 0.05);
}

} // namespace

TEST_F(TextPanelTest, DisabledCaptionsStayReadableOnTheSilverPanel) {
    create("mnuBarcode");
    const QColor silver = panels->Textpanel->palette().color(QPalette::Window);
    ASSERT_EQ(silver, QColor(0xC0, 0xC0, 0xC0));
    // Each button is found by object name with its index suffix and must be disabled before its
    // caption is measured.
    for (const char* name : {"Fontprop(0)", "Fontprop(1)", "Fontprop(2)", "Aligncheck(0)",
                             "Aligncheck(1)", "Aligncheck(2)"}) {
        SCOPED_TRACE(name);
        auto* control = find<QAbstractButton>(name);
        ASSERT_FALSE(control->isEnabled());
        // The caption alone, right of the box or the round button.
        const QRect caption = control->rect().adjusted(control->height(), 0, 0, 0);
        // With silver at 0.527, a ratio of 3 needs the darkest caption pixel at luminance 0.577 /
        // 3 − 0.05 ≈ 0.142 or below.
        EXPECT_GE(contrast(control, caption, silver), 3.0);
    }
    // The frame's title, above its frame line.
    QGroupBox* frame = panels->Alignmentpanel;
    ASSERT_FALSE(frame->isEnabled());
    // Only the top strip as tall as the font's ascent, where the title sits above the frame line.
    const QRect title(0, 0, frame->width(), frame->fontMetrics().ascent());
    EXPECT_GE(contrast(frame, title, silver), 3.0) << "Alignment";
}
