// The Form Editor's one selected object and what shows it: SelectedObject, the RubberBand in
// screen pixels, the eight resize handles and the two line end marks on the canvas.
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

    std::optional<ElementRef> selectedObject() const { return selected_; }
    // Every selected object, in the order they were selected; empty when none is.
    std::vector<ElementRef> selectedObjects() const;
    // The selected object when it is of this collection and still in the design.
    std::optional<ElementRef> selectedIn(Collection collection) const;
    // The selected text, bar code or POSTNET object: a label that carries no shape or line.
    std::optional<ElementRef> selectedLabel() const;
    void select(ElementRef element) { selected_ = element; }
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

private:
    Canvas& canvas_;
    DesignDocument& document_;
    AppState& state_;
    std::optional<ElementRef> selected_;
    QRect rubberBand_;
    std::array<SelectionMarker*, 8> handles_{};
    std::array<SelectionMarker*, 2> endMarks_{};
};
