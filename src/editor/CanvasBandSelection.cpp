// The band dragged on empty canvas: it shows while the pointer moves and selects, on release,
// every object it encloses.
#include "editor/CanvasMouse.h"

#include "document/DesignDocument.h"
#include "editor/Canvas.h"
#include "editor/EditorSelection.h"

#include <algorithm>

void CanvasMouse::moveBand(const QPointF& twips) {
    // A few pixels of slack keep a shaky click a click.
    const QPoint moved = c_.canvas.toPixels(twips) - c_.canvas.toPixels(bandStart_);
    if (!bandShown_ && moved.manhattanLength() < 3)
        return;
    bandShown_ = true;
    c_.canvas.setOutline(QRectF(bandStart_, twips).normalized());
}

void CanvasMouse::releaseBand(const QPointF& twips) {
    c_.canvas.setOutline(std::nullopt);
    bandShown_ = false;
    const QRectF band = QRectF(bandStart_, twips).normalized();
    const Design& design = c_.document.design();
    std::vector<ElementRef> enclosed =
        bandAdds_ ? c_.selection.selectedObjects() : std::vector<ElementRef>();
    for (const ElementRef element : design.stackingOrder()) {
        if (element.collection == Collection::Shapebox || element.collection == Collection::Linebox)
            continue; // a figure is selected with its carrier label
        if (band.contains(design.box(element)) &&
            std::find(enclosed.begin(), enclosed.end(), element) == enclosed.end())
            enclosed.push_back(element);
    }
    c_.selection.hideHandles();
    c_.selection.hideEndMarks();
    if (enclosed.empty()) {
        clickCanvas();
        return;
    }
    c_.selection.selectAll(enclosed);
    showCurrent();
}
