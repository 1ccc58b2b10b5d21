// The canvas view standing alone in a plain window: its layout in the window, its scroll bars
// following the label's size and zoom, and the label point under the pointer kept by a zoom.
#include "editor/CanvasView.h"
#include "base/AppState.h"
#include "base/ScreenScale.h"
#include "document/DesignDocument.h"
#include "editor/Canvas.h"

#include <QScrollBar>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Fixture for a canvas view alone in a plain window. SetUp sizes the window to 12000 x 9000 screen
// twips, so for example at 15 screen twips per pixel it is 800 x 600 pixels.
class CanvasViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        state.GridSize = 360;
        // The view is created before the window is resized because the pixel size comes from the
        // view's screen twips per pixel.
        view = new CanvasView(window, document, state, ScreenScale());
        const QSizeF twips(12000, 9000);
        window.resize(qRound(twips.width() / view->screenTwipsPerPixelX()),
                      qRound(twips.height() / view->screenTwipsPerPixelY()));
        // The tests expect the canvas to take the window less 3600 twips of width and 1440 of
        // height.
        view->place(twips, 3600);
    }

    void showLabel(float width, float height) {
        SheetFormat format = document.sheetFormat();
        format.LabelWidth = width;
        format.LabelHeight = height;
        document.setSheetFormat(format);
    }

    QWidget window;
    DesignDocument document;
    AppState state;
    CanvasView* view = nullptr;
};

} // namespace

TEST_F(CanvasViewTest, LeavesRoomForThePanelsAndTheStatusBar) {
    const Canvas& canvas = *view->canvas();
    // 12000 - 3600 by 9000 - 1440 gives a canvas of 8400 x 7560 twips at the left top.
    EXPECT_EQ(canvas.geometryTwips(), QRectF(0, 0, 12000 - 3600, 9000 - 1440));
    // QRect::right() is left + width - 1, so the +1 puts each scroll bar directly against the
    // canvas edge.
    EXPECT_EQ(view->verticalScrollBar()->geometry().left(), canvas.geometry().right() + 1);
    EXPECT_EQ(view->horizontalScrollBar()->geometry().top(), canvas.geometry().bottom() + 1);
}

TEST_F(CanvasViewTest, ScrollBarsShowWhileTheZoomedLabelIsLargerThanTheCanvas) {
    // At zoom 1 a 5040 x 2880 label fits inside 8400 x 7560, so neither bar shows.
    showLabel(5040, 2880);
    EXPECT_TRUE(view->horizontalScrollBar()->isHidden());
    EXPECT_TRUE(view->verticalScrollBar()->isHidden());
    EXPECT_FALSE(view->canvas()->grid().lines.empty()) << "a new format draws its grid";

    // At zoom 3 the label needs 15120 x 8640 twips, which exceeds the canvas both ways, so both
    // bars appear.
    view->zoomAround(3, QPointF(0, 0));
    EXPECT_FALSE(view->horizontalScrollBar()->isHidden());
    EXPECT_FALSE(view->verticalScrollBar()->isHidden());
    EXPECT_EQ(view->horizontalScrollBar()->maximum(), 5040);

    view->zoomAround(1, QPointF(0, 0));
    EXPECT_TRUE(view->horizontalScrollBar()->isHidden());
    EXPECT_TRUE(view->verticalScrollBar()->isHidden());
}

TEST_F(CanvasViewTest, ZoomKeepsTheLabelPointUnderThePointer) {
    // A 12240 x 15840 label is larger than the canvas, so there is room to scroll at every zoom
    // below.
    showLabel(12240, 15840);
    const QPointF pointer(200, 150);
    // The zooms rise and then fall back to 1, so both directions keep the pointer's label point.
    for (double zoom : {2.0, 3.0, 1.5, 1.0}) {
        const QPointF before = view->toTwips(pointer);
        view->zoomAround(zoom, pointer);
        EXPECT_EQ(view->zoom(), zoom);
        const QPointF after = view->toTwips(pointer);
        // Scroll values are whole label twips.
        EXPECT_NEAR(after.x(), before.x(), 1) << zoom;
        EXPECT_NEAR(after.y(), before.y(), 1) << zoom;
        // Mapping the kept point back must land on the same pixel, not just near it.
        EXPECT_EQ(view->toPixels(after), pointer.toPoint()) << zoom;
    }
}
