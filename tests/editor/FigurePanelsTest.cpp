// The Line Panel and the Shape Panel through real clicks on their lists and buttons.
#include "EditingFixture.h"

#include <QListWidget>
#include <QPushButton>

namespace {

class FigurePanelsTest : public EditingFixture {
protected:
    // Finds the exact entry and scrolls it into view, so visualItemRect lies inside the viewport.
    // A failed ASSERT returns only from this helper.
    void choose(QListWidget* list, const QString& entry) {
        QListWidgetItem* item = list->findItems(entry, Qt::MatchExactly).value(0);
        ASSERT_NE(item, nullptr) << entry.toStdString();
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }
    const LinePart& line(ElementRef element) { return *design().Linebox.at(element.index); }
    const ShapePart& shape(ElementRef element) { return *design().Shapebox.at(element.index); }
};

} // namespace

TEST_F(FigurePanelsTest, AWideLineIsSolidAndItsStyleListWaits) {
    const ElementRef element = create("mnuHorizontalline");
    document().markUnchanged();
    // Dash is stored as style 2.
    choose(panels->Linestylelist, "Dash");
    EXPECT_EQ(line(element).BorderStyle, 2);
    // Width 3 forces style 1, Solid, and disables the style list.
    choose(panels->Linewidthlist, "3");
    EXPECT_EQ(line(element).BorderWidth, 3);
    EXPECT_EQ(line(element).BorderStyle, 1);
    EXPECT_EQ(panels->Linestylelist->currentItem()->text(), "Solid");
    EXPECT_FALSE(panels->Linestylelist->isEnabled());
    // Going back to width 1 re-enables the list but keeps Solid rather than restoring Dash.
    choose(panels->Linewidthlist, "1");
    EXPECT_TRUE(panels->Linestylelist->isEnabled());
    EXPECT_EQ(line(element).BorderStyle, 1);
    EXPECT_FALSE(document().changesPending()) << "styles are no unsaved change";
    // After a list click, the focus goes back to the keyboard sink.
    EXPECT_EQ(QApplication::focusWidget(), editor->keyboardSink());

    // Each choice is one step; undo puts the panel back with the line.
    find("mnuUndo")->trigger();
    // The first undo reverts only the width-1 choice.
    EXPECT_EQ(line(element).BorderWidth, 3);
    EXPECT_FALSE(panels->Linestylelist->isEnabled());
    // The second undo reverts the width-3 choice and restores width and Dash in one step.
    find("mnuUndo")->trigger();
    EXPECT_EQ(line(element).BorderWidth, 1);
    EXPECT_EQ(line(element).BorderStyle, 2);
    EXPECT_EQ(panels->Linestylelist->currentItem()->text(), "Dash");
}

TEST_F(FigurePanelsTest, ShapeBordersAndFills) {
    const ElementRef square = create("mnuSquare");
    choose(panels->Borderstylelist, "Dot");
    EXPECT_EQ(shape(square).BorderStyle, 3);
    choose(panels->Thicknesslist, "10");
    EXPECT_EQ(shape(square).BorderWidth, 10);
    // Width 10 switches the border to style 6, shown as Inside, and locks the list.
    EXPECT_EQ(shape(square).BorderStyle, 6) << "a wide border lies inside";
    EXPECT_EQ(panels->Borderstylelist->currentItem()->text(), "Inside");
    EXPECT_FALSE(panels->Borderstylelist->isEnabled());
    choose(panels->Thicknesslist, "1");
    choose(panels->Borderstylelist, "None");
    EXPECT_EQ(shape(square).BorderStyle, 0);

    // A fill colour makes a transparent shape solid; a hatched one only changes its colour.
    const ElementRef circle = create("mnuCircle");
    // The queued colour answers the next dialog.
    prompts.answerColour(QColor(0, 0, 255));
    QTest::mouseClick(panels->Colorbutton4, Qt::LeftButton);
    EXPECT_EQ(shape(circle).FillStyle, 0);
    // Blue 255 is stored in the high byte as 0xFF0000, and red below gives 0x0000FF.
    EXPECT_EQ(shape(circle).FillColor, 0xFF0000);
    EXPECT_EQ(panels->Fillstylelist->currentItem()->text(), "Solid");
    choose(panels->Fillstylelist, "Cross");
    prompts.answerColour(QColor(255, 0, 0));
    QTest::mouseClick(panels->Colorbutton4, Qt::LeftButton);
    // Cross, style 6, stays as it is; only the colour changes.
    EXPECT_EQ(shape(circle).FillStyle, 6);
    EXPECT_EQ(shape(circle).FillColor, 0x0000FF);
    EXPECT_EQ(prompts.shown.back().kind, "colour");

    // The next dialog starts from the last colour; Cancel changes nothing.
    const ShapePart before = shape(circle);
    // With no answer queued, the dialog acts as cancelled, and the whole ShapePart compares equal
    // to before.
    QTest::mouseClick(panels->Colorbutton3, Qt::LeftButton); // no answer queued: cancelled
    EXPECT_EQ(shape(circle), before);
}
