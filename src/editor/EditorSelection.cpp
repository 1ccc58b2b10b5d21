// The selection and its markers.
#include "editor/EditorSelection.h"

#include "base/AppState.h"
#include "document/DesignDocument.h"
#include "editor/Canvas.h"
#include "editor/PlacementRules.h"
#include "editor/SelectionMarker.h"
#include "render/LabelTextFit.h"

#include <algorithm>
#include <cmath>

namespace {

// Red handles can be dragged to resize; white ones mark an object whose size is fixed and are
// disabled.
const QColor movableHandle(255, 0, 0);
const QColor fixedHandle(255, 255, 255);
const QColor endMarkColour(192, 0, 0);

// The pointer over each handle: 0 top middle, then clockwise.
constexpr Qt::CursorShape handleCursors[8] = {
    Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor, Qt::SizeFDiagCursor,
    Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor, Qt::SizeFDiagCursor};

// A text follows its caption, unless it fits its text to a box that the user sizes.
bool hasFixedSize(const Design& design, ElementRef element) {
    // A text's panel entry must exist at its index, since it is dereferenced unchecked. Any other
    // kind not listed below can be resized.
    const ObjectKind kind = design.kindOf(element);
    if (kind == ObjectKind::Text)
        return !LabelTextFit::fitsToBox(*design.Textbox.at(element.index));
    return kind == ObjectKind::Barcode || kind == ObjectKind::Postnet ||
           kind == ObjectKind::RotatedText;
}

} // namespace

// The canvas is the parent of the eight handles and two end marks, named "Handle(i)" and
// "Linemark(i)"; they are made once and then moved, shown and hidden.
EditorSelection::EditorSelection(Canvas& canvas, DesignDocument& document, AppState& state)
    : QObject(&canvas), canvas_(canvas), document_(document), state_(state) {
    for (int i = 0; i < 8; ++i) {
        handles_[i] = new SelectionMarker(QStringLiteral("Handle(%1)").arg(i), &canvas);
        handles_[i]->setCursor(handleCursors[i]);
    }
    for (int i = 0; i < 2; ++i) {
        endMarks_[i] = new SelectionMarker(QStringLiteral("Linemark(%1)").arg(i), &canvas);
        endMarks_[i]->setColour(endMarkColour);
    }
    connect(&canvas, &Canvas::viewChanged, this, &EditorSelection::followCanvas);
    // The other selected objects' bounds follow them through every change and its undo.
    connect(&document, &DesignDocument::changed, this, [this](ElementRef element) {
        // With a single object no other bounds are painted, so only a change to a selected
        // element's carrier in a group of two or more repaints them.
        if (group_.size() > 1 && isSelected(Design::carrierOf(element)))
            showGroupBounds();
    });
}

// Showing the bounds of an empty group clears any bounds still painted on the canvas.
void EditorSelection::clear() {
    hideHandles();
    hideEndMarks();
    selected_.reset();
    group_.clear();
    showGroupBounds();
    emit selectionChanged();
    state_.AspectRatio = 0;
}

void EditorSelection::takeAspectRatio() {
    // A zero width leaves the previous ratio in place. Example: a box 1440 wide and 720 high gives
    // 0.5.
    if (!selected_ || !document_.design().contains(*selected_))
        return;
    const QRectF box = document_.design().box(*selected_);
    if (box.width() != 0)
        state_.AspectRatio = static_cast<float>(box.height() / box.width());
}

void EditorSelection::showHandles() {
    if (!selected_ || !document_.design().contains(*selected_))
        return;
    const Design& design = document_.design();
    // Marks the design changed on every call, even when only the handles move; followCanvas places
    // them without this.
    document_.markChanged();
    const std::array<QRectF, 8> places =
        PlacementRules::handleRects(design.box(*selected_), markerTwips());
    const bool fixed = hasFixedSize(design, *selected_);
    for (int i = 0; i < 8; ++i) {
        placeMarker(handles_[i], places[i]);
        handles_[i]->setColour(fixed ? fixedHandle : movableHandle);
        handles_[i]->setEnabled(!fixed);
    }
    // The edge handles lie above the corner handles where they overlap.
    for (int i : {1, 3, 5, 7, 0, 2, 4, 6})
        handles_[i]->raise();
    for (SelectionMarker* handle : handles_)
        handle->show();
    // Handles and end marks never show together.
    hideEndMarks();
}

std::vector<ElementRef> EditorSelection::selectedObjects() const {
    std::vector<ElementRef> objects;
    objects.reserve(group_.size());
    // Objects deleted from the design since they were selected are left out.
    for (const ElementRef element : group_)
        if (document_.design().contains(element))
            objects.push_back(element);
    return objects;
}

bool EditorSelection::isSelected(ElementRef element) const {
    return std::find(group_.begin(), group_.end(), element) != group_.end();
}

void EditorSelection::select(ElementRef element) {
    selectAll({element});
}

void EditorSelection::add(ElementRef element) {
    // Adding an object already selected moves it to the end. Example: [A, B] plus A gives [B, A]
    // with A current.
    if (isSelected(element))
        group_.erase(std::find(group_.begin(), group_.end(), element));
    group_.push_back(element);
    selected_ = element;
    showGroupBounds();
    emit selectionChanged();
}

void EditorSelection::remove(ElementRef element) {
    if (!isSelected(element))
        return;
    group_.erase(std::find(group_.begin(), group_.end(), element));
    // Only when the current object leaves are its markers hidden; the new current one gets no
    // markers here.
    if (selected_ == element) {
        hideHandles();
        hideEndMarks();
        selected_ = group_.empty() ? std::nullopt : std::optional<ElementRef>(group_.back());
    }
    showGroupBounds();
    emit selectionChanged();
}

void EditorSelection::selectAll(const std::vector<ElementRef>& elements) {
    group_ = elements;
    selected_ = group_.empty() ? std::nullopt : std::optional<ElementRef>(group_.back());
    showGroupBounds();
    emit selectionChanged();
}

void EditorSelection::showGroupBounds() {
    std::vector<QRectF> bounds;
    // The current object has its handles, so only the others get bounds; with one object the list
    // stays empty.
    if (group_.size() > 1) {
        const Design& design = document_.design();
        bounds.reserve(group_.size());
        for (const ElementRef element : group_)
            if (element != selected_ && design.contains(element))
                bounds.push_back(design.box(element));
    }
    canvas_.setSelectionBounds(std::move(bounds), markerTwips());
}

std::optional<ElementRef> EditorSelection::selectedIn(Collection collection) const {
    if (!selected_ || selected_->collection != collection ||
        !document_.design().contains(*selected_))
        return std::nullopt;
    return selected_;
}

std::optional<ElementRef> EditorSelection::selectedLabel() const {
    const std::optional<ElementRef> label = selectedIn(Collection::Textbox);
    const Design& design = document_.design();
    // A Textbox index that also appears in Shapebox or Linebox is a shape or a line, not a label.
    if (!label || design.Shapebox.contains(label->index) || design.Linebox.contains(label->index))
        return std::nullopt;
    return label;
}

void EditorSelection::showMarkersAgain() {
    if (!selected_ || !document_.design().contains(*selected_))
        return;
    // A line shows end marks, not handles, so only they are moved; their visibility stays as it
    // was.
    if (selected_->collection == Collection::Textbox &&
        document_.design().Linebox.contains(selected_->index)) {
        placeEndMarks();
        return;
    }
    // Hidden handles stay hidden.
    if (handlesShown())
        showHandlesAgain();
}

void EditorSelection::showHandlesAgain() {
    syncSelection();
    showHandles();
}

void EditorSelection::syncSelection() {
    if (!selected_ || !document_.design().contains(*selected_))
        return;
    // The rubber band is the object's twips box turned into pixels at the canvas's current twips
    // per pixel.
    rubberBand_ = PlacementRules::rubberBandOf(document_.design().box(*selected_),
                                               canvas_.twipsPerPixelX(), canvas_.twipsPerPixelY());
}

void EditorSelection::hideHandles() {
    for (SelectionMarker* handle : handles_)
        handle->hide();
}

void EditorSelection::hideEndMarks() {
    for (SelectionMarker* mark : endMarks_)
        mark->hide();
}

void EditorSelection::placeEndMarks() {
    if (!selected_)
        return;
    // The line lookup comes back null when the index holds no line; the collection check after it
    // rules out other collections.
    const LinePart* line = document_.design().Linebox.at(selected_->index);
    if (selected_->collection != Collection::Textbox || !line)
        return;
    placeMarker(endMarks_[0], PlacementRules::endMarkRect({line->X1, line->Y1}, markerTwips()));
    placeMarker(endMarks_[1], PlacementRules::endMarkRect({line->X2, line->Y2}, markerTwips()));
}

// This only shows the marks; placeEndMarks must have put them in place.
void EditorSelection::showEndMarks() {
    hideHandles();
    for (SelectionMarker* mark : endMarks_) {
        mark->raise();
        mark->show();
    }
}

// The bounds are repainted even with nothing selected, so stale bounds disappear after a zoom.
void EditorSelection::followCanvas() {
    showGroupBounds();
    if (!selected_ || !document_.design().contains(*selected_))
        return;
    syncSelection();
    const std::array<QRectF, 8> places =
        PlacementRules::handleRects(document_.design().box(*selected_), markerTwips());
    for (int i = 0; i < 8; ++i)
        placeMarker(handles_[i], places[i]);
    placeEndMarks();
}

bool EditorSelection::handlesShown() const {
    // Handles are shown and hidden together, so the first one stands for all. isVisibleTo ignores
    // whether the canvas itself shows.
    return handles_[0]->isVisibleTo(&canvas_);
}

bool EditorSelection::endMarksShown() const {
    return endMarks_[0]->isVisibleTo(&canvas_);
}

void EditorSelection::placeMarker(SelectionMarker* marker, const QRectF& twips) const {
    marker->setGeometry(
        QRect(canvas_.toPixels(twips.topLeft()), QSize(markerPixels(), markerPixels())));
}

int EditorSelection::markerPixels() const {
    // A part of a pixel more makes a whole one: 7 pixels at 96 dots per inch.
    return std::max(1, static_cast<int>(
                           std::ceil(PlacementRules::markerSize / canvas_.screenTwipsPerPixelX())));
}

double EditorSelection::markerTwips() const {
    // Example: 7 pixels on a canvas zoomed to 30 twips per pixel give 210 twips.
    return markerPixels() * canvas_.twipsPerPixelX();
}
