// The grid as the user sees it: the Grid submenu, its check marks, Customize and Refresh.
#include "DesignerFixture.h"
#include "editor/Canvas.h"
#include "editor/CanvasView.h"
#include "editor/GridLayout.h"

#include <QAction>
#include <QScrollBar>
#include <QTest>

namespace {

class CanvasGrid : public DesignerFixture {
protected:
    // The grid menu items are named by index, 1 to 14.
    QAction* gridItem(int k) { return find(QStringLiteral("mnusnapsize(%1)").arg(k)); }
    // Returns the first checked item, or 0 when none is checked.
    int checkedItem() {
        for (int k = 1; k <= 14; ++k)
            if (gridItem(k)->isChecked())
                return k;
        return 0;
    }
    // Counts the lines the grid layout computed, not pixels painted.
    size_t lineCount() { return editor->canvas()->grid().lines.size(); }
};

} // namespace

TEST_F(CanvasGrid, StartsWithTheLocaleStepChecked) {
    // The starting step follows the measurement system the window starts with: 360 twips and item
    // 2 for US imperial, 288 twips and item 7 for metric.
    start(QLocale::ImperialUSSystem);
    EXPECT_EQ(state().GridSize, 360);
    EXPECT_EQ(checkedItem(), 2);
    // The window is dropped first so that the second start builds a fresh one.
    window.reset();
    start(QLocale::MetricSystem);
    EXPECT_EQ(state().GridSize, 288);
    EXPECT_EQ(checkedItem(), 7);
}

TEST_F(CanvasGrid, GridItemsSetTheStepAndRedraw) {
    start();
    find("mnubuscards")->trigger();
    // The line count follows the step at once: 22 at the starting step, 27 at 288 twips, 2 once
    // item 14 sets 12.
    EXPECT_EQ(lineCount(), 22u);
    gridItem(7)->trigger();
    EXPECT_EQ(state().GridSize, 288);
    EXPECT_EQ(checkedItem(), 7);
    EXPECT_EQ(lineCount(), 17u + 10u);
    gridItem(14)->trigger(); // "&Disabled"
    EXPECT_EQ(state().GridSize, 12);
    EXPECT_EQ(lineCount(), 2u);
}

TEST_F(CanvasGrid, CustomizeAnswers) {
    start();
    find("mnubuscards")->trigger();
    // Each accepted answer sets the step, such as 0.3 in giving 0.3 * 1440 = 432; letters, an
    // empty answer, Cancel and 100 in (144000 twips) all leave the last accepted step.
    const struct {
        int item;
        std::optional<QString> answer;
        int step;
    } cases[] = {
        {11, "0.3", 432},                      // inches: lines, no numbers
        {12, "abc", 432},                      // letters leave the step
        {12, "", 432},                         // so does an empty answer
        {11, std::nullopt, 432},               // and Cancel
        {11, "100", 432},                      // 144000 twips is out of range
        {12, "0.5", 288},        {12, "0", 0}, // taken, draws only the edges
        {11, "-1", -1440},
    };
    for (const auto& c : cases) {
        // The answer is queued before the item is triggered, since the item opens the input
        // prompt.
        prompts.answerInput(c.answer);
        gridItem(c.item)->trigger();
        EXPECT_EQ(state().GridSize, c.step) << c.answer.value_or("<cancel>").toStdString();
        // The chosen item ends up checked even when its answer is refused.
        EXPECT_EQ(checkedItem(), c.item);
    }
    // With the step left at -1440 only the two lines remain.
    EXPECT_EQ(lineCount(), 2u);
    EXPECT_EQ(prompts.shown[0].text, "Enter grid size in inches.");
    EXPECT_EQ(prompts.shown[1].text, "Enter grid size in centimeters.");
    EXPECT_EQ(prompts.shown[0].title, "Grid Size");
}

TEST_F(CanvasGrid, GridLinesArePaintedGreenOnWhite) {
    start();
    find("mnubuscards")->trigger();
    const QImage image = editor->canvas()->grab().toImage();
    const double perPixel = editor->canvas()->twipsPerPixelX();
    // The pixel column of the line at 720 twips, from the canvas's twips per pixel; the column
    // just right of it, lower down, is white paper.
    const int x = qRound(720 / perPixel);
    EXPECT_EQ(image.pixelColor(x, qRound(100 / perPixel)), Canvas::drawingColour());
    EXPECT_EQ(image.pixelColor(x + 1, qRound(500 / perPixel)), QColor(Qt::white));
}

TEST_F(CanvasGrid, RulerNumbersArePaintedInTheDrawingColour) {
    start();
    find("mnubuscards")->trigger();
    const QImage image = editor->canvas()->grab().toImage();
    const double perPixel = editor->canvas()->twipsPerPixelX();
    // The number 1 above x = 1440 starts at (1260, 0); smoothed edges blend green into white.
    const QRect number(qRound(1260 / perPixel), 0, qRound(170 / perPixel), qRound(340 / perPixel));
    int inked = 0;
    for (int y = number.top(); y <= number.bottom(); ++y)
        for (int x = number.left(); x <= number.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel == Qt::white)
                continue;
            ++inked;
            // Smoothed ink mixes green with white, so every non-white pixel has red equal to blue
            // and more green than red.
            EXPECT_GT(pixel.green(), pixel.red()) << x << "," << y;
            EXPECT_EQ(pixel.red(), pixel.blue()) << x << "," << y;
        }
    // More than five inked pixels shows that the box did not miss the number.
    EXPECT_GT(inked, 5);
}

TEST_F(CanvasGrid, LetterOnASmallerCanvasShowsBothScrollBars) {
    start();
    find("mnubuscards")->trigger();
    // The business card fits in the view, so neither bar shows.
    EXPECT_TRUE(editor->view()->horizontalScrollBar()->isHidden());
    EXPECT_TRUE(editor->view()->verticalScrollBar()->isHidden());
    find("mnuLetter")->trigger();
    QScrollBar* h = editor->view()->horizontalScrollBar();
    QScrollBar* v = editor->view()->verticalScrollBar();
    ASSERT_FALSE(v->isHidden());
    // Each single step is a tenth of the bar's maximum: 1512 of 15120 and 1152 of 11520.
    EXPECT_EQ(v->maximum(), 15120);
    EXPECT_EQ(v->singleStep(), 1512);
    // The offscreen screen is 800 pixels wide: the canvas shows 8400 of Letter's 11520 twips.
    ASSERT_FALSE(h->isHidden());
    EXPECT_EQ(h->maximum(), 11520);
    EXPECT_EQ(h->singleStep(), 1152);
}

TEST_F(CanvasGrid, ScrollingSlidesTheCanvasAndKeepsItsVisibleEdges) {
    start();
    find("mnuLetter")->trigger();
    Canvas* canvas = editor->canvas();
    const QRectF before = canvas->geometryTwips();
    // The scroll values are twips and slide the canvas up and left by the same amounts, so its
    // top-left goes negative.
    editor->view()->verticalScrollBar()->setValue(3000);
    editor->view()->horizontalScrollBar()->setValue(1500);
    const QRectF after = canvas->geometryTwips();
    EXPECT_EQ(after.top(), -3000);
    EXPECT_EQ(after.left(), -1500);
    EXPECT_EQ(after.right(), before.right());
    // The canvas grows by the scrolled 3000, so its bottom edge stays in view.
    EXPECT_EQ(after.height(), editor->heightTwips() - 1200 + 3000);
    find("mnuLegal")->trigger(); // a new format scrolls back to the origin
    EXPECT_EQ(canvas->geometryTwips().topLeft(), QPointF(0, 0));
    EXPECT_EQ(editor->view()->verticalScrollBar()->value(), 0);
}

TEST_F(CanvasGrid, RefreshKeyRedrawsTheGrid) {
    start();
    find("mnubuscards")->trigger();
    // The step is changed behind the menu's back, so only F9 makes the lines catch up: 720 twips
    // gives 11.
    state().GridSize = 720;
    // Activating the window and focusing the canvas make the key event reach the canvas.
    window->activateWindow();
    editor->canvas()->setFocus();
    QTest::keyClick(editor->canvas(), Qt::Key_F9);
    EXPECT_EQ(lineCount(), 7u + 4u);
}
