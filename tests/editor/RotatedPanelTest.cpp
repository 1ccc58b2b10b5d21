// The Rotated Text Panel through real typing and the rotation list.
#include "EditingFixture.h"

#include "render/RotatedTextControl.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Fixture with access to a rotated text's stored part and a keyboard-driven rotation list.
class RotatedPanelTest : public EditingFixture {
protected:
    // Looks the part up anew on each call, so it reflects the document after every edit.
    const RotatedPart& part(ElementRef element) { return *design().Rotextbox.at(element.index); }
    // Chooses an entry of the rotation list as a user does, with the keyboard.
    void rotate(const QString& entry) {
        QComboBox* list = panels->Rotatelist;
        list->setFocus();
        // Presses Down while the current index is below the entry's and Up otherwise, so each
        // change goes through the list's own key handling.
        while (list->currentText() != entry)
            QTest::keyClick(list, list->currentIndex() < list->findText(entry) ? Qt::Key_Down
                                                                               : Qt::Key_Up);
    }
};

} // namespace

TEST_F(RotatedPanelTest, EveryControlOfThePanelHasRoomToBeClicked) {
    create("mnuRotated");
    expectRoomForEveryControl(panels->Rotatepanel);
}

TEST_F(RotatedPanelTest, TheRotationTurnsAndSizesTheText) {
    const ElementRef rotated = create("mnuRotated");
    panels->Field1->setFocus();
    // Typed text is stored with one space on each side of the caption.
    QTest::keyClicks(panels->Field1, "Sideways");
    EXPECT_EQ(part(rotated).Caption, " Sideways ");
    // Measured once before rotating, so the sizes after each turn can be compared with the same
    // text size.
    const QSizeF text = RotatedTextControl::textSize(part(rotated));
    rotate("Up");
    EXPECT_EQ(part(rotated).Angle, 90);
    // At 90 degrees the text runs up the page, so the stored width and height swap the measured
    // text size; at 180 they do not.
    EXPECT_FLOAT_EQ(part(rotated).Width, float(text.height()));
    EXPECT_FLOAT_EQ(part(rotated).Height, float(text.width()));
    rotate("Upside");
    EXPECT_EQ(part(rotated).Angle, 180);
    EXPECT_FLOAT_EQ(part(rotated).Width, float(text.width()));
    EXPECT_FLOAT_EQ(part(rotated).Height, float(text.height()));
    rotate("None");
    EXPECT_EQ(part(rotated).Angle, 0);
}

TEST_F(RotatedPanelTest, TypingChangesOnlyTheLengthAlongTheText) {
    const ElementRef rotated = create("mnuRotated"); // "Down"
    const float width = part(rotated).Width;
    panels->Field1->setFocus();
    QTest::keyClicks(panels->Field1, "A longer caption than before");
    // At the creation angle the text runs along the height. Typing keeps the width and sets the
    // height to the measured text width.
    EXPECT_EQ(part(rotated).Width, width);
    EXPECT_FLOAT_EQ(part(rotated).Height,
                    float(RotatedTextControl::textSize(part(rotated)).width()));
    const RotatedPart typed = part(rotated);
    // Emptying the entry brings back the default caption but keeps the last size, and still counts
    // as a change.
    panels->Field1->clear();
    EXPECT_EQ(part(rotated).Caption, "Text Placeholder");
    EXPECT_EQ(part(rotated).Height, typed.Height) << "clearing keeps the size";
    EXPECT_TRUE(document().changesPending());
}

TEST_F(RotatedPanelTest, StylesRestyleWithoutAChangeAndTheListNeedsARotatedText) {
    const ElementRef rotated = create("mnuRotated");
    document().markUnchanged();
    // Bold restyles the text without marking the document changed.
    QTest::mouseClick(panels->Fontprop2[0], Qt::LeftButton);
    EXPECT_TRUE(part(rotated).FontBold);
    EXPECT_FALSE(document().changesPending());

    const ElementRef square = create("mnuSquare");
    const QRectF before = box(square);
    // The signal is emitted directly while a square is selected. The square keeps its box, and the
    // earlier rotated text keeps its angle of 270, so nothing turned.
    emit panels->Rotatelist->activated(3); // no rotated text selected: nothing turns
    EXPECT_EQ(box(square), before);
    EXPECT_EQ(part(rotated).Angle, 270);
}

TEST_F(RotatedPanelTest, TheFontsDialogSetsFontAndSizeAndAlwaysCountsAsAChange) {
    const ElementRef rotated = create("mnuRotated"); // "Down": upright
    QTest::keyClicks(panels->Field1, "Turned");
    // The colour is chosen before the document is marked unchanged, so it only shows up in the
    // font result further down.
    prompts.answerColour(QColor(0, 0, 160));
    QTest::mouseClick(panels->Command2, Qt::LeftButton);
    document().markUnchanged();
    const RotatedPart before = part(rotated);
    // Even a cancelled Fonts dialog leaves a change pending, hides the handles and returns the
    // focus to the sink, while the part itself stays equal.
    QTest::mouseClick(panels->Fontbutton2, Qt::LeftButton); // cancelled
    EXPECT_EQ(part(rotated), before);
    EXPECT_TRUE(document().changesPending());
    EXPECT_FALSE(visible(selection->handle(0)));
    EXPECT_EQ(QApplication::focusWidget(), editor->keyboardSink());

    QFont chosen("Courier New");
    chosen.setPointSize(24);
    chosen.setItalic(true);
    prompts.answerFont(chosen);
    QTest::mouseClick(panels->Fontbutton2, Qt::LeftButton);
    EXPECT_EQ(part(rotated).FontName, "Courier New");
    EXPECT_EQ(part(rotated).FontSize, 24);
    EXPECT_TRUE(part(rotated).FontItalic);
    EXPECT_TRUE(panels->Fontprop2[2]->isChecked());
    // QColor(0, 0, 160) stored as BGR puts blue 160 (0xA0) in the high byte: 0xA00000.
    EXPECT_EQ(part(rotated).ForeColor, 0xA00000) << "the last colour chosen, as BGR";
    const QSizeF text = RotatedTextControl::textSize(part(rotated));
    EXPECT_FLOAT_EQ(part(rotated).Width, float(text.height()));
    EXPECT_FLOAT_EQ(part(rotated).Height, float(text.width()));
}
