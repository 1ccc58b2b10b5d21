// The tool bar: a press and release runs the tool once, the pressed picture shows only while
// held, and the tool tip comes and goes with its two timers.
#include "EditingFixture.h"

#include "editor/ToolBar.h"
#include "editor/ToolButton.h"

#include <QLabel>

namespace {

class ToolBarTest : public EditingFixture {
protected:
    // Tool buttons carry an (0) index suffix in their object names, like the panel controls.
    ToolButton* button(const QString& name) { return find<ToolButton>(name + "(0)"); }
};

} // namespace

TEST_F(ToolBarTest, EightButtonsInARowEachRunningItsCommandOnRelease) {
    const char* names[] = {"Txt_button",  "Rotate_Button", "Pict_button",    "Line_button",
                           "Rect_button", "Oval_Button",   "Barcode_button", "Postnet_Button"};
    // Each button must start where the previous one ends, so the eight form one gapless row, the
    // first lined up with the base panel.
    int left = button(names[0])->x();
    for (const char* name : names) {
        EXPECT_EQ(button(name)->x(), left) << name;
        left += button(name)->width();
    }
    EXPECT_EQ(button("Txt_button")->x(), panels->Basepanel->x());

    ToolButton* rect = button("Rect_button");
    QTest::mousePress(rect, Qt::LeftButton);
    EXPECT_TRUE(rect->isPressed());
    // The press only shows the pressed picture; on release the rectangle is created, stored in
    // Textbox at index 1 with the tag square.
    EXPECT_TRUE(design().isEmpty()) << "nothing runs at the press";
    QTest::mouseRelease(rect, Qt::LeftButton);
    EXPECT_FALSE(rect->isPressed());
    EXPECT_EQ(design().ObjectCount, 1);
    EXPECT_EQ(design().Textbox.at(1)->Tag, "square");
}

TEST_F(ToolBarTest, TheToolTipShowsAfterMovingAndHidesAfterStopping) {
    ToolBar* bar = editor->toolBar();
    // Both intervals are shortened so that the waits below, each up to 1000 ms, see the tip appear
    // and then disappear.
    bar->Timer1.setInterval(30);
    bar->Timer2.setInterval(150);
    ToolButton* oval = button("Oval_Button");
    QTest::mouseMove(oval, QPoint(3, 3));
    QTest::mouseMove(oval, QPoint(5, 5));
    EXPECT_EQ(bar->Yellowbox->text(), "Circle/Oval");
    EXPECT_EQ(bar->Yellowbox->x(), oval->x());
    // Text and position are set at the move, but the tip appears only once a timer fires.
    EXPECT_FALSE(bar->Yellowbox->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->Yellowbox->isVisible(); }, 1000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bar->Yellowbox->isVisible(); }, 1000));

    QTest::mouseMove(button("Postnet_Button"), QPoint(4, 4));
    EXPECT_EQ(bar->Yellowbox->text(), "POSTNET");
    EXPECT_TRUE(QTest::qWaitFor([&] { return bar->Yellowbox->isVisible(); }, 1000));
    // Onto the editor's free area: gone at once.
    const QPoint freeArea(button("Txt_button")->x() - 5, 5);
    // No child widget sits there, so the move reaches the editor itself, which hides the tip at
    // once and stops Timer1 so it cannot come back.
    ASSERT_EQ(editor->childAt(freeArea), nullptr);
    QTest::mouseMove(editor, freeArea);
    EXPECT_FALSE(bar->Yellowbox->isVisible());
    EXPECT_FALSE(bar->Timer1.isActive());
}
