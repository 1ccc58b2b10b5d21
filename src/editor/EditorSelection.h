// The Form Editor's selected objects and what shows them: the objects in the order they were
// selected, with the current one (SelectedObject) whose panel shows, the RubberBand in screen
// pixels, the eight resize handles and the two line end marks on the canvas around the current
// object, and the bounds with handles that the canvas paints around every other selected object.
// ShowHandles, SyncSelection and the end-mark placing act here; the aspect ratio lives in the
// application state.
#pragma once

#include "document/ElementRef.h"

#include <QObject>
#include <QRect>
#include <array>
#include <optional>
#include <vector>

class Canvas;
class DesignDocument;
class SelectionMarker;
struct AppState;

class EditorSelection : public QObject {
    Q_OBJECT
public:
    EditorSelection(Canvas& canvas, DesignDocument& document, AppState& state);

    // The current object: the one selected last.
    std::optional<ElementRef> selectedObject() const { return selected_; }
    // Every selected object still in the design, in the order it was selected, the current one
    // among them.
    std::vector<ElementRef> selectedObjects() const;
    bool isSelected(ElementRef element) const;
    // Whether more than one object is selected.
    bool severalSelected() const { return group_.size() > 1; }
    // The selected object when it is of this collection and still in the design.
    std::optional<ElementRef> selectedIn(Collection collection) const;
    // The selected text, bar code or POSTNET object: a label that carries no shape or line.
    std::optional<ElementRef> selectedLabel() const;
    // This object alone.
    void select(ElementRef element);
    // Adds the object to the selection as its current one.
    void add(ElementRef element);
    // Takes the object out of the selection; the one selected before it becomes current.
    void remove(ElementRef element);
    // These objects, the last the current one; none leaves nothing selected.
    void selectAll(const std::vector<ElementRef>& elements);
    // Nothing selected: no handles, no end marks, AspectRatio 0.
    void clear();
    // AspectRatio = Height / Width of the selected object.
    void takeAspectRatio();

    // ShowHandles: places, colours and shows the handles around the selected object and marks
    // the design changed; nothing at all without a selection.
    void showHandles();
    // SyncSelection: RubberBand from the selected object.
    void syncSelection();
    // SyncSelection, then ShowHandles: the handles around the object as a command left it.
    void showHandlesAgain();
    // After a command moved or sized the selection: a line's end marks at its ends, or the
    // handles around the current object when they show.
    void showMarkersAgain();
    void hideHandles();
    void hideEndMarks();
    // The end marks centred on the selected line's ends (shown or not as they were).
    void placeEndMarks();
    void showEndMarks();
    // After the canvas zoomed or scrolled: RubberBand and the markers at the selected object's
    // place again, shown or hidden as they were; the design is not marked changed.
    void followCanvas();

    QRect rubberBand() const { return rubberBand_; }
    void setRubberBand(const QRect& band) { rubberBand_ = band; }
    bool handlesShown() const;
    bool endMarksShown() const;

    SelectionMarker* handle(int i) const { return handles_[i]; }
    SelectionMarker* endMark(int i) const { return endMarks_[i]; }
    // Puts the marker at the top left corner of a rectangle of the canvas given in twips.
    void placeMarker(SelectionMarker* marker, const QRectF& twips) const;
    // The markers' side: whole pixels of the screen, the same at every zoom.
    int markerPixels() const;
    // The markers' side in label twips at the canvas's zoom.
    double markerTwips() const;

signals:
    // Objects came into the selection or left it.
    void selectionChanged();

private:
    Canvas& canvas_;
    DesignDocument& document_;
    AppState& state_;
    // Paints the bounds of the selected objects other than the current one, or none.
    void showGroupBounds();

    std::optional<ElementRef> selected_;
    std::vector<ElementRef> group_;
    QRect rubberBand_;
    std::array<SelectionMarker*, 8> handles_{};
    std::array<SelectionMarker*, 2> endMarks_{};
};
