// Noticing what may change the selection, and telling the views once.
#include "editor/SelectionWatch.h"

#include "document/DesignDocument.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

SelectionWatch::SelectionWatch(QWidget& canvas, DesignDocument& document)
    : QObject(&canvas), pending_(new QTimer(this)) {
    pending_->setSingleShot(true);
    pending_->setInterval(0);
    connect(pending_, &QTimer::timeout, this, &SelectionWatch::selectionMayHaveChanged);
    connect(&document, &DesignDocument::changed, this, &SelectionWatch::notice);
    connect(&document, &DesignDocument::reset, this, &SelectionWatch::notice);
    connect(&document, &DesignDocument::sheetFormatChanged, this, &SelectionWatch::notice);
    connect(&document.undoStack(), &QUndoStack::indexChanged, this, &SelectionWatch::notice);
    canvas.installEventFilter(this);
}

void SelectionWatch::notice() {
    if (!pending_->isActive())
        pending_->start();
}

bool SelectionWatch::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        notice();
        break;
    default:
        break;
    }
    return false;
}
