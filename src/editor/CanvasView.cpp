// The canvas, its scroll bars and its zoom.
#include "editor/CanvasView.h"

#include "base/AppState.h"
#include "base/ScreenScale.h"
#include "document/DesignDocument.h"
#include "editor/Canvas.h"

#include <QCoreApplication>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Room below the canvas for the scroll bar; scrolled down, the picture reaches a little further,
// under the scroll bar.
constexpr double startBottomRoom = 1440;
// The 240 twips between this and startBottomRoom is how much further down the canvas reaches once
// scrollVertically has run.
constexpr double scrolledBottomRoom = 1200;

} // namespace

// The canvas and both scroll bars are children of `window`; moving a bar shifts the canvas, and a
// change of sheet format runs refresh.
CanvasView::CanvasView(QWidget& window, const DesignDocument& document, const AppState& state,
                       const ScreenScale& screen)
    : QObject(&window), document_(document), state_(state) {
    canvas_ = new Canvas(document_, &window);
    hScroll_ = new QScrollBar(Qt::Horizontal, &window);
    hScroll_->setObjectName("HScroll1");
    vScroll_ = new QScrollBar(Qt::Vertical, &window);
    vScroll_->setObjectName("VScroll1");
    connect(hScroll_, &QScrollBar::valueChanged, this, &CanvasView::scrollHorizontally);
    connect(vScroll_, &QScrollBar::valueChanged, this, &CanvasView::scrollVertically);
    connect(&document_, &DesignDocument::sheetFormatChanged, this, &CanvasView::refresh);
    canvas_->setTwipsPerPixel(screen.x, screen.y);
}

double CanvasView::screenTwipsPerPixelX() const {
    return canvas_->screenTwipsPerPixelX();
}

double CanvasView::screenTwipsPerPixelY() const {
    return canvas_->screenTwipsPerPixelY();
}

// Keeps the window size and panel room because the scroll handlers rebuild the canvas size from
// them, so this must run before any scrolling. For example, a window 14400 twips wide with 4000 of
// panel room at 15 twips per pixel gives a canvas 10400 twips wide and puts the vertical bar at
// pixel 693.
void CanvasView::place(const QSizeF& windowTwips, double panelRoom) {
    windowTwips_ = windowTwips;
    panelRoom_ = panelRoom;
    const QRectF canvasRect(0, 0, windowTwips.width() - panelRoom,
                            windowTwips.height() - startBottomRoom);
    canvas_->setGeometryTwips(canvasRect);
    const int right = qRound(canvasRect.width() / screenTwipsPerPixelX());
    const int bottom = qRound(canvasRect.height() / screenTwipsPerPixelY());
    vScroll_->setGeometry(right, 0, vScroll_->sizeHint().width(), bottom);
    hScroll_->setGeometry(0, bottom, right, hScroll_->sizeHint().height());
    // Raised so that the bars stay drawn over a scrolled canvas, which grows under them.
    vScroll_->raise();
    hScroll_->raise();
}

void CanvasView::refresh() {
    scrollToOrigin();
    updateScrollBars();
    redrawGrid();
}

// Keeps the canvas size and moves it back to 0,0. A bar whose value actually changes emits
// valueChanged, which runs the scroll handler again with a shift of 0.
void CanvasView::scrollToOrigin() {
    QRectF rect = canvas_->geometryTwips();
    rect.moveTopLeft(QPointF(0, 0));
    canvas_->setGeometryTwips(rect);
    hScroll_->setValue(0);
    vScroll_->setValue(0);
}

void CanvasView::updateScrollBars() {
    const SheetFormat& format = document_.sheetFormat();
    // The label shows magnified by the zoom; the scroll values stay label twips.
    const double zoom = canvas_->zoom();
    // Shows a bar only when the magnified label exceeds the canvas side. The maximum stays in
    // label twips, clamped into int range, with a tenth of it as the step: a label 15840 tall at
    // zoom 1 on a 10000 canvas gets a maximum of 15840 and a step of 1584. processEvents handles
    // pending events before the next bar is updated.
    const auto update = [zoom](QScrollBar* bar, double labelSide, double canvasSide) {
        if (labelSide * zoom > canvasSide) {
            const auto maximum = static_cast<int>(
                std::clamp<qint64>(std::llround(labelSide), 0, std::numeric_limits<int>::max()));
            bar->show();
            bar->setMaximum(maximum);
            bar->setSingleStep(static_cast<int>(std::lround(maximum / 10.0)));
            QCoreApplication::processEvents();
        } else {
            bar->hide();
        }
    };
    update(vScroll_, format.LabelHeight, canvas_->geometryTwips().height());
    update(hScroll_, format.LabelWidth, canvas_->geometryTwips().width());
}

void CanvasView::redrawGrid() {
    const SheetFormat& format = document_.sheetFormat();
    canvas_->redrawGrid(format.LabelWidth, format.LabelHeight, state_.GridSize);
    QCoreApplication::processEvents();
}

void CanvasView::scrollHorizontally(int value) {
    QRectF rect = canvas_->geometryTwips();
    // The value is in label twips, and the zoom turns it into screen twips. The left edge moves to
    // -shift while the width grows by the same amount, so the right edge stays at the window width
    // minus panelRoom: a value of 1000 at zoom 2 gives left -2000 and a width 2000 larger.
    const double shift = value * canvas_->zoom();
    rect.setLeft(-shift);
    rect.setWidth(windowTwips_.width() - panelRoom_ + shift);
    canvas_->setGeometryTwips(rect);
    redrawGrid();
}

void CanvasView::scrollVertically(int value) {
    QRectF rect = canvas_->geometryTwips();
    const double shift = value * canvas_->zoom();
    rect.setTop(-shift);
    // Uses the smaller bottom room, so the bottom edge lies 240 twips lower than place leaves it.
    rect.setHeight(windowTwips_.height() - scrolledBottomRoom + shift);
    canvas_->setGeometryTwips(rect);
    redrawGrid();
}

double CanvasView::zoom() const {
    return canvas_->zoom();
}

void CanvasView::zoomAround(double zoom, const QPointF& pixel) {
    // The same zoom returns at once, leaving the scroll position as it was.
    if (zoom == canvas_->zoom())
        return;
    // Read before scrollToOrigin and setZoom, while the mapping still uses the old offset and
    // zoom.
    const QPointF anchor = canvas_->toTwips(pixel);
    // The label shows at a new size: from the origin, as after any change of its size, and then
    // scrolled to keep the anchor under the pointer.
    scrollToOrigin();
    canvas_->setZoom(zoom);
    updateScrollBars();
    // The label point that must sit at pixel 0 for the anchor to stay under `pixel` at the new
    // scale: an anchor of (2000, 1000) under pixel (100, 50) at 7.5 twips per pixel gives the
    // origin (1250, 625). Scroll values are label twips, so the origin is used as it stands.
    const QPointF origin = anchor - QPointF(pixel.x() * canvas_->twipsPerPixelX(),
                                            pixel.y() * canvas_->twipsPerPixelY());
    scrollTo(hScroll_, origin.x());
    scrollTo(vScroll_, origin.y());
}

void CanvasView::scrollTo(QScrollBar* bar, double value) {
    // A hidden bar means the label fits, so it stays at 0. Otherwise the value is clamped to the
    // bar's range and rounded, and near the edges the anchor can move off the pointer.
    if (bar->isHidden())
        value = 0;
    bar->setValue(static_cast<int>(std::lround(std::clamp(value, 0.0, double(bar->maximum())))));
}

QPoint CanvasView::toPixels(const QPointF& twips) const {
    return canvas_->toPixels(twips);
}

QPointF CanvasView::toTwips(const QPointF& pixels) const {
    return canvas_->toTwips(pixels);
}
