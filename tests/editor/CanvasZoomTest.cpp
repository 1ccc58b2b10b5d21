// Zooming the canvas through the View menu, its keys and Ctrl with the wheel: the limits, the
// point under the pointer, the markers that follow, and editing at any zoom saving the same twips.
#include "editor/CanvasZoom.h"
#include "EditingFixture.h"
#include "document/FormFileReader.h"
#include "editor/CanvasView.h"
#include "editor/PlacementRules.h"

#include <QAction>
#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

class CanvasZoomTest : public EditingFixture {
protected:
    double zoom() const { return canvas->zoom(); }
    QString status() const { return editor->findChild<QLabel*>("ZoomStatus")->text(); }

    void wheel(const QPoint& at, int angle, Qt::KeyboardModifiers modifiers) {
        QWheelEvent event(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas, &event);
    }
};

} // namespace

TEST_F(CanvasZoomTest, MenuAndKeysStepBetweenTheLimitsWithoutChangingTheDesign) {
    find("mnubuscards")->trigger();
    document().markUnchanged();
    EXPECT_EQ(status(), "Zoom 100 %");
    for (int i = 0; i < 20; ++i)
        find("mnuZoomIn")->trigger();
    EXPECT_EQ(zoom(), 8);
    EXPECT_EQ(status(), "Zoom 800 %");
    find("mnuZoomOut")->trigger();
    EXPECT_EQ(zoom(), 6);
    for (int i = 0; i < 20; ++i)
        find("mnuZoomOut")->trigger();
    EXPECT_EQ(zoom(), 0.25);
    EXPECT_EQ(status(), "Zoom 25 %");
    find("mnuActualSize")->trigger();
    EXPECT_EQ(zoom(), 1);

    canvas->setFocus();
    const struct {
        Qt::Key key;
        double zoom;
    } keys[] = {{Qt::Key_Plus, 1.25}, {Qt::Key_Equal, 1.5}, {Qt::Key_Minus, 1.25}, {Qt::Key_0, 1}};
    for (const auto& row : keys) {
        QTest::keyClick(canvas, row.key, Qt::ControlModifier);
        EXPECT_EQ(zoom(), row.zoom) << QKeySequence(row.key).toString().toStdString();
    }
    EXPECT_FALSE(document().changesPending());
}

TEST_F(CanvasZoomTest, CtrlWheelZoomsAroundThePointer) {
    find("mnuLetter")->trigger(); // larger than the canvas: room to scroll
    const QPoint at(200, 150);
    // The label point under the pointer stays there; scroll values are whole twips, so each
    // step may round it by half a twip.
    const auto turnAroundPointer = [&](int angle) {
        const QPointF before = canvas->toTwips(at);
        wheel(at, angle, Qt::ControlModifier);
        const QPointF after = canvas->toTwips(at);
        const double steps = std::max(1, std::abs(angle) / 120);
        EXPECT_NEAR(after.x(), before.x(), 0.5 * steps) << zoom();
        EXPECT_NEAR(after.y(), before.y(), 0.5 * steps) << zoom();
    };
    turnAroundPointer(120);
    EXPECT_EQ(zoom(), 1.25);
    EXPECT_GT(editor->view()->horizontalScrollBar()->value(), 0);
    EXPECT_GT(editor->view()->verticalScrollBar()->value(), 0);
    wheel(at, 60, Qt::ControlModifier); // half a notch of a finer wheel: not yet a step
    EXPECT_EQ(zoom(), 1.25);
    turnAroundPointer(60);
    EXPECT_EQ(zoom(), 1.5);
    for (int i = 0; i < 20; ++i)
        turnAroundPointer(120);
    EXPECT_EQ(zoom(), 8);
    turnAroundPointer(-120 * 7); // seven notches at once: 6, 4, 3, 2, 1.5, 1.25, 1
    EXPECT_EQ(zoom(), 1);
    wheel(at, 120, Qt::NoModifier);
    EXPECT_EQ(zoom(), 1) << "the wheel alone does not zoom";
    for (int i = 0; i < 20; ++i)
        wheel(at, -120, Qt::ControlModifier);
    EXPECT_EQ(zoom(), 0.25);
    // At a quarter the whole Letter page is in view: nothing to scroll.
    EXPECT_TRUE(editor->view()->horizontalScrollBar()->isHidden());
    EXPECT_TRUE(editor->view()->verticalScrollBar()->isHidden());
    EXPECT_EQ(canvas->toTwips(QPointF(0, 0)), QPointF(0, 0));
}

TEST_F(CanvasZoomTest, FitLabelShowsTheWholeLabel) {
    find("mnubuscards")->trigger();
    find("mnuFitLabel")->trigger();
    const QPoint corner = pixel({5040, 2880});
    EXPECT_LE(corner.x(), canvas->width() - 1);
    EXPECT_LE(corner.y(), canvas->height() - 1);
    // The width limits a business card on this screen: the label spans the canvas.
    EXPECT_GE(corner.x(), canvas->width() - 2);
    EXPECT_GT(zoom(), 1);
    EXPECT_TRUE(editor->view()->horizontalScrollBar()->isHidden());
    EXPECT_TRUE(editor->view()->verticalScrollBar()->isHidden());
}

TEST_F(CanvasZoomTest, MarkersFollowTheZoomAndTheScrolling) {
    find("mnuLetter")->trigger();
    const ElementRef square = create("mnuSquare");
    const ElementRef line = create("mnuHorizontalline");
    selection->select(square);
    selection->syncSelection();
    selection->showHandles();
    document().markUnchanged();
    find("mnuZoomIn")->trigger();
    find("mnuZoomIn")->trigger();
    ASSERT_EQ(zoom(), 1.5);
    // The handles keep their seven pixels: at 150 % a pixel is 10 twips.
    const QRectF handle2 = PlacementRules::handleRects(box(square), 7 * 10)[2];
    EXPECT_EQ(selection->handle(2)->geometry().topLeft(), pixel(handle2.topLeft()));
    EXPECT_EQ(selection->rubberBand(), PlacementRules::rubberBandOf(box(square), 10, 10));
    EXPECT_TRUE(visible(selection->handle(2)));
    editor->view()->verticalScrollBar()->setValue(60);
    EXPECT_EQ(selection->handle(2)->geometry().topLeft(), pixel(handle2.topLeft()));
    EXPECT_EQ(pixel(handle2.topLeft()).y(), qRound((handle2.top() - 60) / 10));
    EXPECT_FALSE(document().changesPending()) << "zooming and scrolling change no design";

    selection->select(line);
    selection->placeEndMarks();
    selection->showEndMarks();
    find("mnuActualSize")->trigger();
    EXPECT_EQ(selection->endMark(1)->geometry().topLeft(), pixel({1280 - 48, 200 - 48}));
}

TEST_F(CanvasZoomTest, ZoomStaysAvailableDuringAPrintRun) {
    editor->setEditingEnabled(false);
    QAction* zoomIn = find("mnuZoomIn");
    EXPECT_TRUE(zoomIn->isEnabled());
    zoomIn->trigger();
    EXPECT_EQ(zoom(), 1.25);
    editor->setEditingEnabled(true);
}

namespace {

struct ZoomedEdit {
    double zoom;
    // A drag of the square, and a drag of its right handle, in pixels of the zoomed canvas.
    QPoint drag;
    int resize;
};

void PrintTo(const ZoomedEdit& edit, std::ostream* out) {
    *out << edit.zoom * 100 << " %";
}

class ZoomedEditing : public CanvasZoomTest, public ::testing::WithParamInterface<ZoomedEdit> {};

} // namespace

// The same drag, resize and nudge at any zoom give the same twips in the saved file: a drag of
// N pixels moves N x twips-per-pixel / zoom.
TEST_P(ZoomedEditing, SaveTheSameTwipsAtEveryZoom) {
    const ZoomedEdit row = GetParam();
    find("mnubuscards")->trigger();
    const ElementRef square = create("mnuSquare");
    // A place on whole pixels at every zoom of the table.
    document().setBox(square, QRectF(600, 600, 720, 720));
    selection->syncSelection();
    selection->showHandles();
    editor->zoom()->zoomAround(row.zoom, QPointF(0, 0));
    ASSERT_EQ(zoom(), row.zoom);
    const double twipsPerPixel = canvas->screenTwipsPerPixelX() / row.zoom;
    ASSERT_EQ(twipsPerPixel, canvas->twipsPerPixelX());

    const QPoint from = pixel({660, 660});
    drag(canvas->toTwips(from), canvas->toTwips(from + row.drag));
    EXPECT_EQ(box(square).topLeft(),
              QPointF(600 + row.drag.x() * twipsPerPixel, 600 + row.drag.y() * twipsPerPixel));

    SelectionMarker* handle = selection->handle(2);
    ASSERT_TRUE(visible(handle));
    // The right edge follows the pointer taken at the handle's left side.
    const QPoint grip = handle->geometry().topLeft() + QPoint(0, handle->height() / 2);
    drag(canvas->toTwips(grip), canvas->toTwips(grip + QPoint(row.resize, 0)));
    EXPECT_EQ(box(square).size(), QSizeF(720 + row.resize * twipsPerPixel, 720));

    key(Qt::Key_Right);
    key(Qt::Key_Down, Qt::ShiftModifier);

    const QString path = programFolder.filePath("zoomed.frm");
    prompts.answerFile(path);
    find("savemenu")->trigger();
    Design saved;
    ASSERT_EQ(FormFileReader::read(path, saved), FormFileReader::Result::Read);
    ASSERT_TRUE(saved.Shapebox.contains(square.index));
    const QRectF expected(912, 1080, 960, 720);
    EXPECT_EQ(saved.box(square), expected);
    EXPECT_EQ(saved.box({Collection::Shapebox, square.index}), expected);
}

INSTANTIATE_TEST_SUITE_P(FiftyHundredFourHundred, ZoomedEditing,
                         ::testing::Values(ZoomedEdit{0.5, {10, 5}, 8}, ZoomedEdit{1, {20, 10}, 16},
                                           ZoomedEdit{4, {80, 40}, 64}),
                         [](const auto& info) {
                             return "Zoom" + std::to_string(qRound(info.param.zoom * 100));
                         });

TEST_F(CanvasZoomTest, AClickKeepsThePlaceAndADragMovesTheSameTwipsAtEveryZoom) {
    const ElementRef square = create("mnuSquare"); // (300, 100) 720 x 720
    for (double step : {0.5, 1.0, 1.5, 2.0, 3.0, 4.0}) {
        editor->zoom()->zoomAround(step, QPointF(0, 0));
        ASSERT_EQ(zoom(), step);
        document().move(square, {300, 100});
        // A pixel of the square, between whole twips at some zooms.
        const QPointF inside = canvas->toTwips(pixel({455, 305}));
        click(inside);
        EXPECT_EQ(box(square).topLeft(), QPointF(300, 100)) << "zoom " << step;
        drag(inside, inside + QPointF(720, 360));
        EXPECT_EQ(box(square).topLeft(), QPointF(1020, 460)) << "zoom " << step;
    }
}

TEST_F(CanvasZoomTest, HandlesAndEndMarksKeepTheirScreenSizeAtEveryZoom) {
    const ElementRef square = create("mnuSquare");
    const ElementRef line = create("mnuHorizontalline");
    for (double step : {0.25, 0.5, 1.0, 1.5, 2.0, 6.0, 8.0}) {
        editor->zoom()->zoomAround(step, QPointF(0, 0));
        ASSERT_EQ(zoom(), step);
        selection->select(square);
        selection->showHandlesAgain();
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(selection->handle(i)->size(), QSize(7, 7)) << "zoom " << step << ", " << i;
        // Still outside the box, touching it.
        EXPECT_EQ(selection->handle(2)->x(), pixel(box(square).topRight()).x()) << step;
        EXPECT_EQ(selection->handle(6)->geometry().right() + 1, pixel(box(square).topLeft()).x())
            << step;
        selection->select(line);
        selection->placeEndMarks();
        const LinePart& ends = *design().Linebox.at(line.index);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(selection->endMark(i)->size(), QSize(7, 7)) << "zoom " << step << ", " << i;
        const QPoint centre = selection->endMark(1)->geometry().center();
        EXPECT_LE((centre - pixel({ends.X2, ends.Y2})).manhattanLength(), 2) << step;
    }
}
