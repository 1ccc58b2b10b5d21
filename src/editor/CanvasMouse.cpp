// Dragging, dropping, resizing and line-end moving on the canvas.
#include "editor/CanvasMouse.h"

#include "base/AppState.h"
#include "base/NumberRules.h"
#include "base/Prompts.h"
#include "document/DesignDocument.h"
#include "editor/Canvas.h"
#include "editor/EditorSelection.h"
#include "editor/PlacementRules.h"
#include "editor/PropertyPanels.h"
#include "editor/SelectionMarker.h"

#include <QAction>
#include <QMouseEvent>

namespace {

// The end-mark colour while an end is dragged, and the colour after that end has moved.
const QColor draggedEndMark(255, 255, 255);
const QColor movedEndMark(128, 0, 0);

bool isLine(const Design& design, ElementRef element) {
    // A line object is a Textbox carrier with a Linebox at the same index.
    return element.collection == Collection::Textbox && design.Linebox.contains(element.index);
}

} // namespace

CanvasMouse::CanvasMouse(const Context& context) : QObject(&context.canvas), c_(context) {
    // The canvas, its eight handles and its two end marks all send their mouse events through
    // eventFilter.
    c_.canvas.installEventFilter(this);
    for (int i = 0; i < 8; ++i)
        c_.selection.handle(i)->installEventFilter(this);
    for (int i = 0; i < 2; ++i)
        c_.selection.endMark(i)->installEventFilter(this);
}

bool CanvasMouse::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Other events are returned unhandled so that they reach their widgets.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* widget = static_cast<QWidget*>(watched);
    // A child widget's position is first mapped into canvas pixels, cut to whole pixels, and then
    // converted to label twips.
    const QPointF twips = c_.canvas.toTwips(
        widget == &c_.canvas ? mouse->position()
                             : QPointF(widget->mapTo(&c_.canvas, mouse->position().toPoint())));
    if (widget != &c_.canvas) {
        // A white handle shows that the object keeps its size: pressing or dragging it does
        // nothing, and the press does not fall through to the canvas below.
        if (!widget->isEnabled()) {
            mouse->accept();
            return true;
        }
        // Only a press on a handle starts a resize. Moves over a handle fall through to the
        // switch, and after pressHandle grabs the mouse they come from the canvas anyway.
        for (int i = 0; i < 8; ++i) {
            if (widget == c_.selection.handle(i) && type == QEvent::MouseButtonPress) {
                handle_ = i;
                pressHandle(i);
                return true;
            }
        }
        for (int i = 0; i < 2; ++i) {
            if (widget != c_.selection.endMark(i))
                continue;
            // The first left-button move on a mark starts the end drag and grabs the mouse, so the
            // release arrives through the canvas.
            if (type == QEvent::MouseMove && mouse->buttons() == Qt::LeftButton)
                moveEnd(i, twips);
            return true; // a press alone changes nothing; the grab makes the drag
        }
    }
    switch (type) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton)
            press(twips, mouse->modifiers());
        break;
    case QEvent::MouseMove:
        moveTo(twips, mouse->buttons());
        break;
    // Only a release reaches this branch, because the other event types returned earlier.
    default:
        release(twips, mouse->button());
        break;
    }
    // Every mouse event is consumed, so none of the watched widgets handle the mouse themselves.
    return true;
}

// An empty spot starts a band press. Shift or Ctrl with a selection toggles the object. A locked
// object waits for release to offer unlocking. A press on one of several selected objects drags
// the group. Any other press drags the object alone.
void CanvasMouse::press(const QPointF& twips, Qt::KeyboardModifiers modifiers) {
    const bool adding = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    const std::optional<ElementRef> element = c_.canvas.elementAt(twips);
    draggingGroup_ = false;
    if (!element) {
        mode_ = Mode::CanvasPress;
        bandStart_ = twips;
        bandAdds_ = adding;
        bandShown_ = false;
        return;
    }
    pressed_ = *element;
    // With nothing selected, Shift or Ctrl acts as a plain press.
    if (adding && c_.selection.selectedObject()) {
        toggle(*element);
        if (c_.selection.isSelected(*element) && !c_.document.design().isLocked(*element))
            startGroupDrag(twips);
        return;
    }
    if (c_.document.design().isLocked(*element)) {
        mode_ = Mode::LockedPress;
        return;
    }
    if (c_.selection.severalSelected() && c_.selection.isSelected(*element)) {
        startGroupDrag(twips);
        // If the group is released without moving, this press selects only the pressed object.
        clickSelectsAlone_ = true;
        return;
    }
    startDrag(*element, twips);
}

void CanvasMouse::toggle(ElementRef element) {
    // The markers are hidden first; showCurrent or clickCanvas decides what shows afterwards.
    c_.selection.hideHandles();
    c_.selection.hideEndMarks();
    if (c_.selection.isSelected(element))
        c_.selection.remove(element);
    else
        c_.selection.add(element);
    if (!c_.selection.selectedObject()) {
        clickCanvas();
        return;
    }
    showCurrent();
}

void CanvasMouse::showCurrent() {
    const ElementRef current = *c_.selection.selectedObject();
    c_.panels.showObjectPanel(c_.document, current);
    // Rotated texts do not take an aspect ratio.
    if (current.collection != Collection::Rotextbox)
        c_.selection.takeAspectRatio();
    if (isLine(c_.document.design(), current)) {
        c_.selection.placeEndMarks();
        c_.selection.showEndMarks();
        return;
    }
    c_.selection.showHandlesAgain();
}

std::vector<ElementRef> CanvasMouse::movableSelection() const {
    // Locked objects stay where they are during a group drag.
    std::vector<ElementRef> movable;
    for (const ElementRef element : c_.selection.selectedObjects())
        if (!c_.document.design().isLocked(element))
            movable.push_back(element);
    return movable;
}

void CanvasMouse::startGroupDrag(const QPointF& twips) {
    mode_ = Mode::Dragging;
    draggingGroup_ = true;
    clickSelectsAlone_ = false;
    grabbedAt_ = twips;
    c_.selection.hideHandles();
    c_.selection.hideEndMarks();
    groupBounds_ = QRectF();
    // Uniting with the empty starting rect yields the first box, so the outline spans every
    // movable object.
    for (const ElementRef element : movableSelection())
        groupBounds_ = groupBounds_.united(c_.document.design().box(element));
}

void CanvasMouse::startDrag(ElementRef element, const QPointF& twips) {
    mode_ = Mode::Dragging;
    grabbedAt_ = twips;
    c_.selection.hideHandles();
    if (element.collection == Collection::Graphicsbox)
        c_.selection.hideEndMarks();
    // Pressing an object that is not the current one selects it alone and shows its panel.
    if (c_.selection.selectedObject() != element) {
        c_.selection.select(element);
        if (element.collection != Collection::Rotextbox)
            c_.selection.takeAspectRatio();
        c_.panels.showObjectPanel(c_.document, element);
    }
}

void CanvasMouse::moveTo(const QPointF& twips, Qt::MouseButtons buttons) {
    switch (mode_) {
    case Mode::Dragging: {
        // A drag moves the outline by the pointer's offset from the grab point. Example: grabbed
        // at (1000,500) and now at (1300,450), the outline moves 300 twips right and 50 up.
        const QRectF box = draggingGroup_ ? groupBounds_ : c_.document.design().box(pressed_);
        c_.canvas.setOutline(box.translated(twips - *grabbedAt_));
        break;
    }
    case Mode::CanvasPress:
        if (buttons == Qt::LeftButton)
            moveBand(twips);
        break;
    case Mode::Resizing:
        if (buttons != Qt::LeftButton)
            break;
        // The pixel rubber band is reshaped by the handle and the aspect ratio, and the outline is
        // drawn in twips.
        c_.selection.setRubberBand(PlacementRules::resizedRubberBand(
            handle_, c_.selection.rubberBand(), twips, c_.state.AspectRatio,
            c_.canvas.twipsPerPixelX(), c_.canvas.twipsPerPixelY(), c_.selection.markerTwips()));
        c_.canvas.setOutline(twipsOf(c_.selection.rubberBand()));
        break;
    case Mode::EndDragging:
        if (buttons == Qt::LeftButton)
            moveEnd(endMark_, twips);
        break;
    default:
        break;
    }
}

void CanvasMouse::release(const QPointF& twips, Qt::MouseButton button) {
    // Mode is reset before handling, so whatever the release starts, such as the unlock prompt,
    // sees no press in progress.
    const Mode mode = std::exchange(mode_, Mode::Idle);
    switch (mode) {
    case Mode::Dragging:
        c_.canvas.setOutline(std::nullopt);
        // A drag released off the canvas, or on an end mark, is not dropped anywhere.
        if (c_.canvas.rect().contains(c_.canvas.toPixels(twips)) && !onVisibleEndMark(twips))
            drop(twips);
        grabbedAt_.reset();
        break;
    case Mode::CanvasPress:
        if (bandShown_)
            releaseBand(twips);
        else if (c_.canvas.rect().contains(c_.canvas.toPixels(twips)) && !bandAdds_) {
            clickCanvas();
            emit emptySpotClicked(bandStart_);
        }
        break;
    case Mode::LockedPress:
        // Unlocking is offered only if the release lands on the same object that was pressed.
        if (c_.canvas.elementAt(twips) == pressed_)
            offerUnlock(pressed_);
        break;
    case Mode::Resizing:
        releaseHandle();
        break;
    case Mode::EndDragging:
        releaseEnd(twips, button);
        break;
    case Mode::Idle:
        break;
    }
}

void CanvasMouse::drop(const QPointF& twips) {
    const ElementRef source = pressed_;
    const std::optional<ElementRef> target = c_.canvas.elementAt(twips);
    // A drop on an object unchecks the locked command, and for anything other than an image moves
    // focus to the keyboard sink.
    if (target) {
        c_.lockedCommand.setChecked(false);
        if (target->collection != Collection::Graphicsbox)
            c_.keyboardSink.setFocus();
    }
    // The object moves by as many whole twips as the pointer did, whatever the zoom; a click
    // that moved nothing leaves the design and its history alone.
    const QPointF moved(NumberRules::roundHalfEven(twips.x() - grabbedAt_->x()),
                        NumberRules::roundHalfEven(twips.y() - grabbedAt_->y()));
    if (draggingGroup_) {
        dropGroup(moved);
        return;
    }
    // Example: a move of 300.5 twips rounds half-even to 300, and 301.5 rounds to 302.
    if (!moved.isNull())
        c_.document.drop(source, c_.document.design().box(source).topLeft() + moved);
    const Design& design = c_.document.design();
    // A line's end marks are placed again but shown only if it was released over a label. The
    // document is marked changed either way.
    if (isLine(design, source)) {
        c_.selection.placeEndMarks();
        if (target && target->collection == Collection::Textbox)
            c_.selection.showEndMarks();
        c_.document.markChanged();
        return;
    }
    c_.selection.showHandlesAgain();
    // A square or circle takes its aspect ratio again after moving.
    if (source.collection == Collection::Textbox && design.Shapebox.contains(source.index))
        c_.selection.takeAspectRatio();
}

void CanvasMouse::dropGroup(const QPointF& moved) {
    // A still click on a group member selects only that member.
    if (!moved.isNull())
        c_.document.dropAll(movableSelection(), moved);
    else if (clickSelectsAlone_)
        c_.selection.select(pressed_);
    if (c_.selection.selectedObject())
        showCurrent();
}

void CanvasMouse::offerUnlock(ElementRef element) {
    // Only a Yes answer unlocks the object, and then the locked command is unchecked to match.
    if (c_.prompts.message(QStringLiteral("This object is locked.  Press Yes to unlock."),
                           QStringLiteral("Locked"), Prompts::Icon::Question,
                           Prompts::Buttons::YesNo) != Prompts::Answer::Yes)
        return;
    c_.document.setLocked(element, false);
    c_.lockedCommand.setChecked(false);
}

void CanvasMouse::clickCanvas() {
    c_.panels.hideObjectPanels();
    c_.selection.clear();
}

void CanvasMouse::pressHandle(int handle) {
    // With nothing selected the press starts no resize.
    if (!c_.selection.selectedObject())
        return;
    mode_ = Mode::Resizing;
    handle_ = handle;
    c_.selection.hideHandles();
    // Grabbing the mouse keeps the moves and the release on the canvas, even when the pointer
    // leaves it.
    c_.canvas.grabMouse();
    c_.canvas.setOutline(twipsOf(c_.selection.rubberBand()));
}

void CanvasMouse::releaseHandle() {
    c_.canvas.releaseMouse();
    c_.canvas.setOutline(std::nullopt);
    const std::optional<ElementRef> selected = c_.selection.selectedObject();
    const std::optional<QRectF> box = PlacementRules::boxOfRubberBand(
        c_.selection.rubberBand(), c_.canvas.twipsPerPixelX(), c_.canvas.twipsPerPixelY());
    // An edge dragged past the opposite one leaves the object as it was.
    if (selected && box) {
        c_.document.setBox(*selected, *box);
        // The new box gives the object a new aspect ratio.
        c_.selection.takeAspectRatio();
    }
    c_.selection.showHandlesAgain();
}

void CanvasMouse::moveEnd(int mark, const QPointF& twips) {
    const std::optional<ElementRef> selected = c_.selection.selectedObject();
    // Only a selected line can have its end dragged.
    if (!selected || !c_.document.design().Linebox.contains(selected->index))
        return;
    // The first move enters end dragging: it hides both marks, whitens the dragged one and grabs
    // the mouse.
    if (mode_ != Mode::EndDragging) {
        mode_ = Mode::EndDragging;
        endMark_ = mark;
        c_.selection.hideEndMarks();
        c_.selection.endMark(mark)->setColour(draggedEndMark);
        c_.canvas.grabMouse();
    }
    // The canvas shows the line live with the dragged end at the pointer; the document takes
    // it at the release.
    Design preview = c_.document.design();
    *preview.Linebox.at(selected->index) = draggedLine(*selected, twips);
    c_.canvas.showPreview(preview);
}

LinePart CanvasMouse::draggedLine(ElementRef carrier, const QPointF& twips) const {
    LinePart line = *c_.document.design().Linebox.at(carrier.index);
    // The end under the other mark stays and becomes the first end.
    if (endMark_ == 0) {
        line.X1 = line.X2;
        line.Y1 = line.Y2;
    }
    line.X2 = static_cast<float>(twips.x());
    line.Y2 = static_cast<float>(twips.y());
    return line;
}

void CanvasMouse::releaseEnd(const QPointF& twips, Qt::MouseButton button) {
    c_.canvas.releaseMouse();
    // The preview goes whatever the button. Only a left release commits the line and its refitted
    // carrier label as one undo step.
    c_.canvas.showPreview(std::nullopt);
    const std::optional<ElementRef> selected = c_.selection.selectedObject();
    if (button == Qt::LeftButton && selected) {
        const LinePart moved = draggedLine(*selected, twips);
        c_.document.setProperties(*selected, tr("Move Line End"), [&](const ObjectParts& parts) {
            *parts.line = moved;
            PlacementRules::fitCarrierToLine(*parts.label, moved);
        });
        // The dragged mark stays where it was let go, in its own colour; the other stays put.
        SelectionMarker* mark = c_.selection.endMark(endMark_);
        mark->setColour(movedEndMark);
        c_.selection.placeMarker(mark,
                                 PlacementRules::endMarkRect(twips, c_.selection.markerTwips()));
        c_.selection.showEndMarks();
    }
    // Marked changed even when nothing was committed.
    c_.document.markChanged();
}

bool CanvasMouse::onVisibleEndMark(const QPointF& twips) const {
    const QPoint pixel = c_.canvas.toPixels(twips);
    for (int i = 0; i < 2; ++i) {
        const SelectionMarker* mark = c_.selection.endMark(i);
        // Only marks that are visible count, checked against their pixel geometry.
        if (mark->isVisibleTo(&c_.canvas) && mark->geometry().contains(pixel))
            return true;
    }
    return false;
}

QRectF CanvasMouse::twipsOf(const QRect& band) const {
    const double tx = c_.canvas.twipsPerPixelX();
    const double ty = c_.canvas.twipsPerPixelY();
    // Scales each corner pixel of the band by the canvas's twips per pixel. Example: at 7.5 twips
    // per pixel, pixel 40 becomes 300 twips.
    return QRectF(QPointF(band.left() * tx, band.top() * ty),
                  QPointF(band.right() * tx, band.bottom() * ty));
}
