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

// Redo as the old platform's text boxes took it, beside the desktop's own key.
QKeySequence redoKey() {
    return QKeySequence(Qt::CTRL | Qt::Key_Y);
}

// Redoes the typing of a text entry; false when the object is none, or an entry whose window
// keeps the undo history itself (its own undo keys reach it).
bool redoTyping(QObject* object) {
    if (auto* line = qobject_cast<QLineEdit*>(object))
        line->redo();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(object);
             plain && plain->isUndoRedoEnabled())
        plain->redo();
    else if (auto* rich = qobject_cast<QTextEdit*>(object); rich && rich->isUndoRedoEnabled())
        rich->redo();
    else
        return false;
    return true;
}

bool isTextEntry(const QObject* object) {
    return qobject_cast<const QLineEdit*>(object) || qobject_cast<const QPlainTextEdit*>(object) ||
           qobject_cast<const QTextEdit*>(object);
}

// Select All, Undo and Redo, which a text entry keeps for its own text.
bool isTextEntryKey(const QKeySequence& pressed) {
    for (QKeySequence::StandardKey key :
         {QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo})
        if (QKeySequence::keyBindings(key).contains(pressed))
            return true;
    return pressed == redoKey() || pressed == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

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
    if (event->type() == QEvent::KeyPress && isTextEntry(watched) &&
        QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()) == redoKey() &&
        childWindowOf(watched))
        return redoTyping(watched);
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
    // A text entry keeps Select All, Undo and Redo for its own text: accepted, the key goes to
    // the entry and no menu command sees it.
    if (isTextEntry(watched) && isTextEntryKey(pressed)) {
        event->accept();
        return true;
    }
    const auto actions = window->findChildren<QAction*>();
    for (const QAction* action : actions) {
        if (action->isEnabled() && action->shortcuts().contains(pressed)) {
            // Left unaccepted, the override event hands the key to the shortcut.
            event->ignore();
            return true;
        }
    }
    return false;
}
