// Child windows, their menu commands and their Help menu.
#include "editor/ChildWindow.h"

#include <QAction>
#include <QMenu>

// The action always goes into the menu; only an action with a shortcut is also added to this
// window, so that its shortcut works while the focus is within the window.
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

QMenu* ChildWindow::addHelpMenu(const char* menuName, const char* commandName,
                                const QString& caption) {
    auto* menu = new QMenu(QStringLiteral("&Help"), this);
    menu->setObjectName(QLatin1String(menuName));
    // The Help command's triggered signal is forwarded to onlineHelpRequested.
    connect(addCommand(menu, commandName, caption), &QAction::triggered, this,
            &ChildWindow::onlineHelpRequested);
    return menu;
}

void ChildWindow::closeFrame() {
    // Closing the parent frame closes this window with it; without a parent the window closes
    // itself.
    if (QWidget* frame = parentWidget())
        frame->close();
    else
        close();
}
