// The Edit menu and the character picker at work.
#include "editor/EditMenuCommands.h"

#include "editor/CharacterPicker.h"
#include "editor/PropertyPanels.h"
#include "editor/RotatedTextPanel.h"
#include "editor/TextPanel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace {

// The focused panel text entry, if the focus is in one.
QWidget* focusedEntry() {
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->property("Tag").toString() == u"input" ? focus : nullptr;
}

// The command calls the entry's own function on the focused panel entry.
template <typename OnLine, typename OnPlain>
void actOnEntry(QAction* action, OnLine onLine, OnPlain onPlain) {
    QObject::connect(action, &QAction::triggered, action, [onLine, onPlain] {
        if (auto* line = qobject_cast<QLineEdit*>(focusedEntry()))
            (line->*onLine)();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(focusedEntry()))
            (plain->*onPlain)();
    });
}

QAction* command(QMenu* menu, const char* name, const QString& caption,
                 const QKeySequence& shortcut = {}) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    menu->parentWidget()->addAction(action);
    return action;
}

} // namespace

EditMenuCommands::EditMenuCommands(PropertyPanels& panels, CharacterPicker& picker)
    : QObject(&panels), panels_(panels), picker_(picker) {
    QMenu* menu = panels.editMenu();
    undo_ = command(menu, "editundo", QStringLiteral("&Undo"));
    menu->addSeparator();
    cut_ = command(menu, "mnuCut", QStringLiteral("Cu&t"), QKeySequence(QStringLiteral("Ctrl+X")));
    copy_ =
        command(menu, "mnuCopy", QStringLiteral("&Copy"), QKeySequence(QStringLiteral("Ctrl+C")));
    paste_ =
        command(menu, "mnuPaste", QStringLiteral("&Paste"), QKeySequence(QStringLiteral("Ctrl+V")));
    menu->addSeparator();
    ansi_ = command(menu, "mnuAnsi", QStringLiteral("&ASCII Char"));
    connect(menu, &QMenu::aboutToShow, this, &EditMenuCommands::refresh);
    // Shortcuts act without the menu opening: the states follow the focus and the entries.
    connect(qApp, &QApplication::focusChanged, this, &EditMenuCommands::refresh);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &EditMenuCommands::refresh);
    for (TextEntryPanel* panel :
         std::initializer_list<TextEntryPanel*>{&panels.text(), &panels.rotated()}) {
        connect(panel, &TextEntryPanel::entryStateChanged, this, &EditMenuCommands::refresh);
        connect(panel, &TextEntryPanel::asciiPressed, &picker, &CharacterPicker::toggle);
    }

    actOnEntry(undo_, &QLineEdit::undo, &QPlainTextEdit::undo);
    actOnEntry(cut_, &QLineEdit::cut, &QPlainTextEdit::cut);
    actOnEntry(copy_, &QLineEdit::copy, &QPlainTextEdit::copy);
    actOnEntry(paste_, &QLineEdit::paste, &QPlainTextEdit::paste);
    connect(ansi_, &QAction::triggered, &picker, &CharacterPicker::toggle);
    connect(&picker, &CharacterPicker::picked, this, &EditMenuCommands::insertCharacter);
    refresh();
}

void EditMenuCommands::refresh() {
    QWidget* entry = focusedEntry();
    const auto* line = qobject_cast<QLineEdit*>(entry);
    const auto* plain = qobject_cast<QPlainTextEdit*>(entry);
    const bool selection =
        (line && line->hasSelectedText()) || (plain && plain->textCursor().hasSelection());
    const bool canUndo =
        (line && line->isUndoAvailable()) || (plain && plain->document()->isUndoAvailable());
    undo_->setEnabled(canUndo);
    cut_->setEnabled(selection);
    copy_->setEnabled(selection);
    paste_->setEnabled(entry && !QApplication::clipboard()->text().isEmpty());
    ansi_->setEnabled(entry != nullptr);
}

void EditMenuCommands::insertCharacter(QChar character) {
    const QString text(character);
    for (TextEntryPanel* panel :
         std::initializer_list<TextEntryPanel*>{&panels_.text(), &panels_.rotated()})
        if (panel->isVisible()) {
            panel->insertText(text);
            return;
        }
}
