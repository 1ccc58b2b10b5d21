// Noticing what may change the selection, and telling the views once.
#include "editor/SelectionWatch.h"

#include "document/DesignDocument.h"
#include "editor/EditorSelection.h"

#include <QTimer>

SelectionWatch::SelectionWatch(EditorSelection& selection, DesignDocument& document)
    : QObject(&selection), pending_(new QTimer(this)) {
    // A single-shot timer with zero interval fires once control returns to the event loop, after
    // the events being handled now.
    pending_->setSingleShot(true);
    pending_->setInterval(0);
    connect(pending_, &QTimer::timeout, this, &SelectionWatch::selectionMayHaveChanged);
    // Every source that may alter the selection or the selected objects calls the same slot, so
    // all of them share one pending timeout.
    connect(&selection, &EditorSelection::selectionChanged, this, &SelectionWatch::notice);
    connect(&document, &DesignDocument::changed, this, &SelectionWatch::notice);
    connect(&document, &DesignDocument::reset, this, &SelectionWatch::notice);
    connect(&document, &DesignDocument::sheetFormatChanged, this, &SelectionWatch::notice);
    connect(&document.undoStack(), &QUndoStack::indexChanged, this, &SelectionWatch::notice);
}

void SelectionWatch::notice() {
    // While a timeout is pending, further notices are absorbed into it, so a burst of changes
    // yields a single selectionMayHaveChanged.
    if (!pending_->isActive())
        pending_->start();
}
