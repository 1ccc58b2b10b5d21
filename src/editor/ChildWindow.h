// A window that lives inside the main window: it brings its own menus, which the main window's
// menu bar shows while it is active, names its help topic, and is told each time it becomes
// the active window.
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
    // Called each time the window becomes the active one.
    virtual void activate() {}
    // Closes the window with the frame that holds it inside the main window.
    void closeFrame();

signals:
    void onlineHelpRequested();

protected:
    // A menu command named `name`; its shortcut acts while the focus is anywhere in the window.
    QAction* addCommand(QMenu* menu, const char* name, const QString& caption,
                        const QKeySequence& shortcut = {});
    // The window's "&Help" menu with its help command, which asks for the help at the window's
    // topic; windows add their own commands below it.
    QMenu* addHelpMenu(const char* menuName, const char* commandName, const QString& caption);
};
