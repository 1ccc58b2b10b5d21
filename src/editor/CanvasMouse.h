// The mouse on the canvas: a press on a movable object starts a drag that selects it and shows
// its panel, the release drops it on whatever lies under the pointer, moved by as many twips as
// the pointer moved; a press on a red handle resizes with a dotted outline, a white one does
// nothing; dragging a line end mark moves that end; a click on a locked object offers to unlock
// it; a click on the empty canvas clears the selection and tells where it was (the next new object
// goes there).
// Shift or Ctrl with a press adds the object to the selection or takes it out; a press on one of
// several selected objects drags them all, and a click on it selects it alone; a rubber band
// dragged on the empty canvas selects the objects it encloses (with Shift or Ctrl, adds them).
#pragma once

#include "document/ElementRef.h"
#include "document/LinePart.h"

#include <QObject>
#include <QPointF>
#include <QRect>
#include <optional>
#include <vector>

class Canvas;
class DesignDocument;
class EditorSelection;
class Prompts;
class PropertyPanels;
class QAction;
class QMouseEvent;
class QWidget;
struct AppState;

class CanvasMouse : public QObject {
    Q_OBJECT
public:
    struct Context {
        Canvas& canvas;
        DesignDocument& document;
        AppState& state;
        Prompts& prompts;
        EditorSelection& selection;
        PropertyPanels& panels;
        QAction& lockedCommand;
        QWidget& keyboardSink;
    };

    explicit CanvasMouse(const Context& context);

signals:
    // A plain click on the empty canvas, at this point of the label (twips).
    void emptySpotClicked(const QPointF& twips);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Mode { Idle, Dragging, CanvasPress, LockedPress, Resizing, EndDragging };

    void press(const QPointF& twips, Qt::KeyboardModifiers modifiers);
    // Shift or Ctrl with a press on an object: in or out of the selection.
    void toggle(ElementRef element);
    void startGroupDrag(const QPointF& twips);
    // The selected objects that a drag moves: every one that is not locked.
    std::vector<ElementRef> movableSelection() const;
    // The markers of the current object as a command leaves them, its panel and the others'
    // bounds.
    void showCurrent();
    void moveBand(const QPointF& twips);
    void releaseBand(const QPointF& twips);
    void moveTo(const QPointF& twips, Qt::MouseButtons buttons);
    void release(const QPointF& twips, Qt::MouseButton button);
    void startDrag(ElementRef element, const QPointF& twips);
    void drop(const QPointF& twips);
    // The drop of several objects, moved by whole twips.
    void dropGroup(const QPointF& moved);
    void offerUnlock(ElementRef element);
    void clickCanvas();
    void pressHandle(int handle);
    void releaseHandle();
    void moveEnd(int mark, const QPointF& twips);
    void releaseEnd(const QPointF& twips, Qt::MouseButton button);
    // The selected line with the dragged end at the pointer.
    LinePart draggedLine(ElementRef carrier, const QPointF& twips) const;
    bool onVisibleEndMark(const QPointF& twips) const;
    QRectF twipsOf(const QRect& rubberBand) const;

    Context c_;
    Mode mode_ = Mode::Idle;
    ElementRef pressed_;
    // Where the pointer took hold of the dragged object, in label twips; none between drags.
    std::optional<QPointF> grabbedAt_;
    // Several objects move with this drag; a click without a move selects the pressed one alone.
    bool draggingGroup_ = false;
    bool clickSelectsAlone_ = false;
    QRectF groupBounds_;
    // Where a press on the empty canvas began, and whether its band adds to the selection.
    QPointF bandStart_;
    bool bandAdds_ = false;
    bool bandShown_ = false;
    int handle_ = -1;
    int endMark_ = -1;
};
