// Menu shortcuts win over edit widgets.
#include "app/MenuShortcutPriority.h"

#include "editor/ChildWindow.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

ChildWindow* childWindowOf(QObject* object) {
    for (QObject* o = object; o; o = o->parent())
        if (auto* child = qobject_cast<ChildWindow*>(o))
            return child;
    return nullptr;
}

} // namespace

bool MenuShortcutPriority::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && swallowedPress_) {
        // The press follows its override at once; a stale wait would eat a later one.
        const bool swallowed = static_cast<QKeyEvent*>(event)->keyCombination() == *swallowedPress_;
        swallowedPress_.reset();
        if (swallowed)
            return true;
    }
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    ChildWindow* window = childWindowOf(watched);
    if (!window)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    // A menu title's access key opens its menu even where a panel button has the same letter.
    for (QMenu* menu : window->menus()) {
        if (!menu->isEnabled() || QKeySequence::mnemonic(menu->title()) != pressed)
            continue;
        if (auto* bar = qobject_cast<QMenuBar*>(menu->menuAction()->associatedObjects().value(0))) {
            // Accepted, the key goes to the focused widget and no shortcut sees it; that press
            // is swallowed once the menu is asked to open.
            event->accept();
            swallowedPress_ = key->keyCombination();
            QMetaObject::invokeMethod(
                bar, [bar, menu] { bar->setActiveAction(menu->menuAction()); },
                Qt::QueuedConnection);
            return true;
        }
    }
    // Undo and redo of the design leave a text entry its own undo and redo.
    const bool inTextEntry = qobject_cast<QLineEdit*>(watched) ||
                             qobject_cast<QPlainTextEdit*>(watched) ||
                             qobject_cast<QTextEdit*>(watched);
    const auto actions = window->findChildren<QAction*>();
    for (const QAction* action : actions) {
        if (inTextEntry && action->property("yieldsToTextEntry").toBool())
            continue;
        if (action->isEnabled() && action->shortcuts().contains(pressed)) {
            // Left unaccepted, the override event hands the key to the shortcut.
            event->ignore();
            return true;
        }
    }
    return false;
}
