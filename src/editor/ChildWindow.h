// A window that lives inside the main window: it brings its own menus, which the main window's
// menu bar shows while it is active, and names its help topic.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QWidget>

class QAction;
class QMenu;

class ChildWindow : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    virtual QList<QMenu*> menus() const { return {}; }
    // The section of the help file that F1 opens while this window is active.
    virtual QString helpTopic() const { return objectName(); }

protected:
    // A menu command named `name`; its shortcut acts while the focus is anywhere in the window.
    QAction* addCommand(QMenu* menu, const char* name, const QString& caption,
                        const QKeySequence& shortcut = {});
};
