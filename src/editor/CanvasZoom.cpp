// The zoom of the canvas.
#include "editor/CanvasZoom.h"

#include "document/DesignDocument.h"
#include "editor/Canvas.h"
#include "editor/CanvasView.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QStatusBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// Kept ascending because larger scans it forward and smaller scans it backward; its ends equal
// smallest and largest.
constexpr double ladder[] = {0.25, 1.0 / 3, 0.5, 2.0 / 3, 0.75, 1, 1.25, 1.5, 2, 3, 4, 6, 8};
// Zooms this close count as the same step, so that a fitted zoom near a step is not stuck.
constexpr double sameStep = 1e-6;
// One notch of an ordinary mouse wheel; finer wheels and touch pads add up to one.
constexpr int wheelNotch = 120;

} // namespace

// Filtering the canvas's events is what lets Ctrl with the wheel reach eventFilter before the
// canvas handles it.
CanvasZoom::CanvasZoom(QWidget& window, CanvasView& view, const DesignDocument& document)
    : QObject(&window), window_(window), view_(view), document_(document) {
    buildMenu();
    buildStatus();
    view_.canvas()->installEventFilter(this);
}

void CanvasZoom::buildMenu() {
    menu_ = new QMenu(QStringLiteral("&View"), &window_);
    menu_->setObjectName("mnuView");
    const struct {
        const char* name;
        const char* caption;
        QList<QKeySequence> shortcuts;
        void (CanvasZoom::*command)();
    } commands[] = {
        {"mnuZoomIn",
         "Zoom &In",
         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
         &CanvasZoom::zoomIn},
        {"mnuZoomOut", "Zoom &Out", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &CanvasZoom::zoomOut},
        {"mnuActualSize",
         "&Actual Size",
         {QKeySequence(Qt::CTRL | Qt::Key_0)},
         &CanvasZoom::actualSize},
        {"mnuFitLabel", "&Fit Label", {}, &CanvasZoom::fitLabel},
    };
    // Each action is added to the window as well, so its shortcuts work while the focus is
    // anywhere in the window and not only when the menu is open.
    for (const auto& command : commands) {
        QAction* action = menu_->addAction(QString::fromLatin1(command.caption));
        action->setObjectName(QLatin1String(command.name));
        action->setShortcuts(command.shortcuts);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        window_.addAction(action);
        connect(action, &QAction::triggered, this, command.command);
    }
}

void CanvasZoom::buildStatus() {
    auto* bar = new QStatusBar(&window_);
    bar->setObjectName("StatusBar");
    bar->setSizeGripEnabled(false);
    status_ = new QLabel(bar);
    status_->setObjectName("ZoomStatus");
    bar->addPermanentWidget(status_);
    placeStatus();
    showZoom();
}

void CanvasZoom::placeStatus() {
    // The status bar is not kept in a member; it is reached as the label's parent, set in
    // buildStatus.
    auto* bar = qobject_cast<QWidget*>(status_->parent());
    const QRect scrollBar = view_.horizontalScrollBar()->geometry();
    // Uses the scroll bar's geometry as it is now, so it must be called again after the view is
    // placed. QRect::bottom is the last pixel row, hence the +1.
    bar->setGeometry(0, scrollBar.bottom() + 1, scrollBar.width(), bar->sizeHint().height());
}

void CanvasZoom::showZoom() {
    // Shows a rounded percentage, so 2/3 shows as "Zoom 67 %".
    status_->setText(QStringLiteral("Zoom %1 %").arg(qRound(view_.zoom() * 100)));
}

// Returns the first step more than sameStep above the zoom, so 1.0000001 goes to 1.25 rather than
// to 1. At 8 or above it returns largest.
double CanvasZoom::larger(double zoom) {
    for (double step : ladder)
        if (step > zoom + sameStep)
            return step;
    return largest;
}

double CanvasZoom::smaller(double zoom) {
    for (auto it = std::rbegin(ladder); it != std::rend(ladder); ++it)
        if (*it < zoom - sameStep)
            return *it;
    return smallest;
}

void CanvasZoom::zoomIn() {
    // Anchoring at pixel (0, 0) keeps the label point at the canvas's top left corner in place.
    zoomAround(larger(view_.zoom()), QPointF(0, 0));
}

void CanvasZoom::zoomOut() {
    zoomAround(smaller(view_.zoom()), QPointF(0, 0));
}

void CanvasZoom::actualSize() {
    zoomAround(1, QPointF(0, 0));
}

void CanvasZoom::fitLabel() {
    // The scroll position is reset even when a non-positive label size ends the fit early; that
    // check keeps the divisions below from dividing by zero.
    view_.scrollToOrigin();
    const Canvas& canvas = *view_.canvas();
    const SheetFormat& format = document_.sheetFormat();
    if (format.LabelWidth <= 0 || format.LabelHeight <= 0)
        return;
    // The label's right and bottom edge lines take the last pixel.
    const double width = (canvas.width() - 1) * canvas.screenTwipsPerPixelX();
    const double height = (canvas.height() - 1) * canvas.screenTwipsPerPixelY();
    zoomAround(std::min(width / format.LabelWidth, height / format.LabelHeight), QPointF(0, 0));
}

void CanvasZoom::zoomAround(double zoom, const QPointF& pixel) {
    view_.zoomAround(std::clamp(zoom, smallest, largest), pixel);
    showZoom();
}

bool CanvasZoom::eventFilter(QObject*, QEvent* event) {
    // Only a wheel turn with Ctrl is taken; every other event goes on to the canvas.
    if (event->type() != QEvent::Wheel)
        return false;
    auto* wheel = static_cast<QWheelEvent*>(event);
    if (!(wheel->modifiers() & Qt::ControlModifier))
        return false;
    // A drag or a resize in progress keeps the scale it started at.
    if (wheel->buttons() != Qt::NoButton)
        return true;
    // Small deltas add up: 40, 40 and 50 make 130, which is one step in with 10 left over. Each
    // whole notch steps once around the pointer, and negative turns step out.
    wheelTurn_ += wheel->angleDelta().y();
    while (std::abs(wheelTurn_) >= wheelNotch) {
        const bool in = wheelTurn_ > 0;
        wheelTurn_ += in ? -wheelNotch : wheelNotch;
        const double zoom = view_.zoom();
        zoomAround(in ? larger(zoom) : smaller(zoom), wheel->position());
    }
    return true;
}
