// Tells the editor's side views (the position fields, the objects list) when the selection or
// the selected objects may have changed: after a press or release on the canvas, any change
// of the design (keys and commands all change it through the document) and any undo or redo. Once
// for each burst of such events, after they have been handled, so that the views read the final
// state.
#pragma once

#include <QObject>

class DesignDocument;
class QTimer;
class QWidget;

class SelectionWatch : public QObject {
    Q_OBJECT
public:
    SelectionWatch(QWidget& canvas, DesignDocument& document);

    // Something changed the selection: the views are told once the current events are done.
    void notice();

signals:
    void selectionMayHaveChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer* pending_;
};
