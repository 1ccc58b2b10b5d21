// The Form Editor's Arrange menu: the stacking commands (Bring to Front, Send to Back, Bring
// Forward, Send Backward), aligning the selected objects to one another or one object to the
// label, and distributing three or more. Each acts on the selected objects as one undo step
// and leaves them selected.
#pragma once

#include "document/ObjectArrangement.h"

#include <QKeySequence>
#include <QObject>
#include <functional>

class DesignDocument;
class EditorSelection;
class QAction;
class QActionGroup;
class QMenu;
class QWidget;

class ArrangeCommands : public QObject {
    Q_OBJECT
public:
    // Makes a menu command of the editor's: its name, caption and shortcut.
    using AddCommand =
        std::function<QAction*(QMenu*, const char*, const QString&, const QKeySequence&)>;

    ArrangeCommands(DesignDocument& document, EditorSelection& selection, QWidget& editor);

    // The Arrange menu; its commands join `editing`, the commands a print run turns off.
    QMenu* buildMenu(const AddCommand& add, QActionGroup& editing);

    void restack(ObjectArrangement::Restack how);
    void align(ObjectArrangement::Alignment how);
    void distribute(ObjectArrangement::Spread how);

private:
    DesignDocument& document_;
    EditorSelection& selection_;
    QWidget& editor_;
};
