// The Merge File Editor's Edit menu.
#include "mergeeditor/MergeEditMenu.h"

#include "mergeeditor/MergeEditHistory.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace {

bool isCommandKey(const QKeyCombination& key, QKeySequence::StandardKey standard,
                  const QAction& command) {
    const QKeySequence pressed(key);
    return QKeySequence::keyBindings(standard).contains(pressed) ||
           command.shortcuts().contains(pressed);
}

} // namespace

MergeEditMenu::MergeEditMenu(const AddCommand& addCommand, QPlainTextEdit& entry,
                             const QWidget& grid, const MergeEditHistory& history, QWidget* parent)
    : QMenu(QStringLiteral("&Edit"), parent), entry_(entry), grid_(grid), history_(history) {
    setObjectName(QStringLiteral("mnuEditorEdit"));
    undo_ = addCommand(this, "mnuEditorUndo", QStringLiteral("&Undo"), QKeySequence("Ctrl+Z"));
    // Ctrl+Y also redoes, except in the edit box, where it stays the edit box's own key.
    redo_ =
        addCommand(this, "mnuEditorRedo", QStringLiteral("&Redo"), QKeySequence("Ctrl+Shift+Z"));
    redo_->setShortcuts({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")});
    addSeparator();
    cut_ = addCommand(this, "mnuEditorCut", QStringLiteral("Cu&t"), QKeySequence("Ctrl+X"));
    copy_ = addCommand(this, "mnuEditorCopy", QStringLiteral("&Copy"), QKeySequence("Ctrl+C"));
    paste_ = addCommand(this, "mnuEditorPaste", QStringLiteral("&Paste"), QKeySequence("Ctrl+V"));
    addSeparator();
    // As spreadsheets have them; neither is a key of the edit box.
    QAction* insertRow = addCommand(this, "mnuEditorInsertRow", QStringLiteral("&Insert Row"),
                                    QKeySequence("Ctrl++"));
    QAction* deleteRow = addCommand(this, "mnuEditorDeleteRow", QStringLiteral("&Delete Row"),
                                    QKeySequence("Ctrl+-"));
    addSeparator();
    columnNames_ = addCommand(this, "mnuEditorColumnNames",
                              QStringLiteral("First &line holds column names"), QKeySequence());
    columnNames_->setCheckable(true);

    connect(undo_, &QAction::triggered, this, &MergeEditMenu::undoRequested);
    connect(redo_, &QAction::triggered, this, &MergeEditMenu::redoRequested);
    connect(cut_, &QAction::triggered, &entry, &QPlainTextEdit::cut);
    connect(copy_, &QAction::triggered, &entry, &QPlainTextEdit::copy);
    connect(paste_, &QAction::triggered, &entry, &QPlainTextEdit::paste);
    connect(insertRow, &QAction::triggered, this, &MergeEditMenu::insertRowRequested);
    connect(deleteRow, &QAction::triggered, this, &MergeEditMenu::deleteRowRequested);
    connect(columnNames_, &QAction::triggered, this, &MergeEditMenu::columnNamesChosen);
    connect(this, &QMenu::aboutToShow, this, &MergeEditMenu::enableWhatCanAct);
    connect(this, &QMenu::aboutToHide, this, [this] {
        for (QAction* command : {undo_, redo_, cut_, copy_, paste_})
            command->setEnabled(true);
    });
}

void MergeEditMenu::enableWhatCanAct() {
    // The edit box is the window's only text box; the commands act on it while it has the focus.
    const QWidget* focus = parentWidget()->focusWidget();
    const bool focused = focus == &entry_;
    const bool selected = focused && entry_.textCursor().hasSelection();
    const QMimeData* clipboard = QApplication::clipboard()->mimeData();
    // Undo and Redo act on the records, edited through the edit box or in the grid.
    const bool editing = focused || focus == &grid_;
    undo_->setEnabled(editing && history_.canUndo());
    redo_->setEnabled(editing && history_.canRedo());
    cut_->setEnabled(selected);
    copy_->setEnabled(selected);
    paste_->setEnabled(focused && clipboard && clipboard->hasText());
}

bool MergeEditMenu::isUndoKey(const QKeyCombination& key) const {
    return isCommandKey(key, QKeySequence::Undo, *undo_);
}

bool MergeEditMenu::isRedoKey(const QKeyCombination& key) const {
    // Ctrl+Y as the program's other text boxes take it.
    return isCommandKey(key, QKeySequence::Redo, *redo_) ||
           key == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

void MergeEditMenu::showColumnNames(bool names) {
    const QSignalBlocker quiet(columnNames_);
    columnNames_->setChecked(names);
}
