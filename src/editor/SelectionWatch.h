// Tells the editor's side views (the position fields, the objects list) when the selection or
// the selected objects may have changed: a change of the selection, any change of the design
// (keys and commands all change it through the document) and any undo or redo. Once for each
// burst of such changes, after the events that made them have been handled, so that the views
// read the final state.
#pragma once

#include <QObject>

class DesignDocument;
class EditorSelection;
class QTimer;

class SelectionWatch : public QObject {
    Q_OBJECT
public:
    SelectionWatch(EditorSelection& selection, DesignDocument& document);

signals:
    void selectionMayHaveChanged();

private:
    // The views are told once the current events are done.
    void notice();

    QTimer* pending_;
};
