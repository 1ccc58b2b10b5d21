// The Edit menu and the character picker at work.
#include "editor/EditMenuCommands.h"

#include "editor/CharacterPicker.h"
#include "editor/EditorSelection.h"
#include "editor/ObjectClipboard.h"
#include "editor/PropertyPanels.h"
#include "editor/RotatedTextPanel.h"
#include "editor/TextPanel.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace {

// The focused panel text entry, if the focus is in one.
QWidget* focusedEntry() {
    // An entry is recognised by its "Tag" property reading "input", not by its widget type, so a
    // focused QLineEdit without that tag counts as no entry and the entry commands pass it by.
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->property("Tag").toString() == u"input" ? focus : nullptr;
}

// The command calls the entry's own function on the focused panel entry.
template <typename OnLine, typename OnPlain>
void actOnEntry(QAction* action, OnLine onLine, OnPlain onPlain) {
    // The lambda looks up the focus each time the command fires, so a shortcut acts on whichever
    // tagged entry has the focus at that moment; a tagged widget that is neither a QLineEdit nor a
    // QPlainTextEdit gets nothing. The action is the context object, so the connection ends with
    // the action.
    QObject::connect(action, &QAction::triggered, action, [onLine, onPlain] {
        if (auto* line = qobject_cast<QLineEdit*>(focusedEntry()))
            (line->*onLine)();
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(focusedEntry()))
            (plain->*onPlain)();
    });
}

// The focus lies where the clipboard keys mean objects: not in a control that has a text or
// a choice of its own (an entry, a list, a spin box or a drop-down list).
bool objectsHaveFocus() {
    // With no focused widget at all, every cast of the null pointer fails and this returns true,
    // so the clipboard commands then go to the objects.
    const QWidget* focus = QApplication::focusWidget();
    return !qobject_cast<const QLineEdit*>(focus) && !qobject_cast<const QPlainTextEdit*>(focus) &&
           !qobject_cast<const QAbstractItemView*>(focus) &&
           !qobject_cast<const QAbstractSpinBox*>(focus) && !qobject_cast<const QComboBox*>(focus);
}

// Qt fires a menu action's shortcut only while the menu shows or the action belongs to a shown
// widget, so the action is added to the menu's parent widget too; the menu must have a parent
// widget. WidgetWithChildrenShortcut keeps the key to that widget and its children.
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

// The panels own this object as its parent.
EditMenuCommands::EditMenuCommands(PropertyPanels& panels, CharacterPicker& picker,
                                   ObjectClipboard& objects, EditorSelection& selection)
    : QObject(&panels), panels_(panels), picker_(picker), objects_(objects) {
    QMenu* menu = panels.editMenu();
    undo_ = command(menu, "editundo", QStringLiteral("&Undo"));
    menu->addSeparator();
    cut_ = command(menu, "mnuCut", QStringLiteral("Cu&t"), QKeySequence(QStringLiteral("Ctrl+X")));
    copy_ =
        command(menu, "mnuCopy", QStringLiteral("&Copy"), QKeySequence(QStringLiteral("Ctrl+C")));
    paste_ =
        command(menu, "mnuPaste", QStringLiteral("&Paste"), QKeySequence(QStringLiteral("Ctrl+V")));
    duplicate_ = command(menu, "mnuDuplicate", QStringLiteral("&Duplicate"),
                         QKeySequence(QStringLiteral("Ctrl+D")));
    menu->addSeparator();
    ansi_ = command(menu, "mnuAnsi", QStringLiteral("&ASCII Char"));
    // The states are worked out afresh each time the menu opens and on each signal below.
    connect(menu, &QMenu::aboutToShow, this, &EditMenuCommands::refresh);
    // Shortcuts act without the menu opening: the states follow the focus and the entries.
    connect(qApp, &QApplication::focusChanged, this, &EditMenuCommands::refresh);
    // Paste in an entry depends on whether the clipboard holds text, so a change there must reach
    // the Paste state.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &EditMenuCommands::refresh);
    connect(&selection, &EditorSelection::selectionChanged, this, &EditMenuCommands::refresh);
    // Both text panels report changes in their entries' selection or undo state, and their own
    // ASCII buttons open the same picker as the menu command.
    for (TextEntryPanel* panel :
         std::initializer_list<TextEntryPanel*>{&panels.text(), &panels.rotated()}) {
        connect(panel, &TextEntryPanel::entryStateChanged, this, &EditMenuCommands::refresh);
        connect(panel, &TextEntryPanel::asciiPressed, &picker, &CharacterPicker::toggle);
    }

    // Undo acts on entries only; it has no object counterpart here.
    actOnEntry(undo_, &QLineEdit::undo, &QPlainTextEdit::undo);
    actOnEntryOrObjects(cut_, &QLineEdit::cut, &QPlainTextEdit::cut, &ObjectClipboard::cut);
    actOnEntryOrObjects(copy_, &QLineEdit::copy, &QPlainTextEdit::copy, &ObjectClipboard::copy);
    actOnEntryOrObjects(paste_, &QLineEdit::paste, &QPlainTextEdit::paste, &ObjectClipboard::paste);
    // Duplicate has no text meaning, so it acts only when the objects have the focus.
    connect(duplicate_, &QAction::triggered, this, [this] {
        if (objectsHaveFocus())
            objects_.duplicate();
    });
    connect(ansi_, &QAction::triggered, &picker, &CharacterPicker::toggle);
    connect(&picker, &CharacterPicker::picked, this, &EditMenuCommands::insertCharacter);
    // Sets the states once at start, before any focus, clipboard or selection signal has come.
    refresh();
}

// Two connections on one trigger, yet at most one acts: a focused entry is a QLineEdit or
// QPlainTextEdit, which objectsHaveFocus rejects. A QLineEdit without the tag gets neither.
template <typename OnLine, typename OnPlain>
void EditMenuCommands::actOnEntryOrObjects(QAction* action, OnLine onLine, OnPlain onPlain,
                                           void (ObjectClipboard::*onObjects)()) {
    actOnEntry(action, onLine, onPlain);
    connect(action, &QAction::triggered, this, [this, onObjects] {
        if (objectsHaveFocus())
            (objects_.*onObjects)();
    });
}

void EditMenuCommands::refresh() {
    QWidget* entry = focusedEntry();
    // Object commands count only when no tagged entry has the focus and the focus is outside every
    // control with text or a choice of its own.
    const bool onObjects = !entry && objectsHaveFocus();
    const bool canCopyObjects = onObjects && objects_.canCopy();
    const bool canPasteObjects = onObjects && objects_.canPaste();
    const auto* line = qobject_cast<QLineEdit*>(entry);
    const auto* plain = qobject_cast<QPlainTextEdit*>(entry);
    // Cut and Copy on an entry need selected text; for example, a line edit holding "abc" with
    // nothing selected leaves both off unless objects can be copied.
    const bool selection =
        (line && line->hasSelectedText()) || (plain && plain->textCursor().hasSelection());
    const bool canUndo =
        (line && line->isUndoAvailable()) || (plain && plain->document()->isUndoAvailable());
    undo_->setEnabled(canUndo);
    cut_->setEnabled(selection || canCopyObjects);
    copy_->setEnabled(selection || canCopyObjects);
    // In an entry Paste needs non-empty clipboard text; for the objects it is the object clipboard
    // that decides.
    paste_->setEnabled((entry && !QApplication::clipboard()->text().isEmpty()) || canPasteObjects);
    duplicate_->setEnabled(canCopyObjects);
    ansi_->setEnabled(entry != nullptr);
    // The panels learn whether any object clipboard command could act now.
    panels_.offerObjectCommands(canCopyObjects || canPasteObjects);
}

// The character goes to the first visible panel, the text panel before the rotated one; with
// neither visible it is dropped.
void EditMenuCommands::insertCharacter(QChar character) {
    const QString text(character);
    for (TextEntryPanel* panel :
         std::initializer_list<TextEntryPanel*>{&panels_.text(), &panels_.rotated()})
        if (panel->isVisible()) {
            panel->insertText(text);
            return;
        }
}
