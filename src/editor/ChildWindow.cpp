// Child windows and their menu commands.
#include "editor/ChildWindow.h"

#include <QAction>
#include <QMenu>

QAction* ChildWindow::addCommand(QMenu* menu, const char* name, const QString& caption,
                                 const QKeySequence& shortcut) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }
    return action;
}
