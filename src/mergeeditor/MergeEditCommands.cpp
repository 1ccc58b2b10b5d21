// Undoable changes to the Merge File Editor's records.
#include "mergeeditor/MergeEditCommands.h"

#include "mergeeditor/MergeRecordModel.h"

#include <algorithm>
#include <cstdlib>

CellTextCommand::CellTextCommand(const MergeEditTarget& target, int row, int column, QString text,
                                 int typingRun)
    : QUndoCommand(QStringLiteral("Typing")), target_(target), row_(row), column_(column),
      before_(target.records.text(row, column)), after_(std::move(text)), typingRun_(typingRun),
      // A character typed or erased; a paste or a cut is a step of its own.
      keystrokes_(std::abs(after_.size() - before_.size()) == 1) {}

void CellTextCommand::redo() {
    target_.records.setText(row_, column_, after_);
    target_.changedAt(row_, column_);
}

void CellTextCommand::undo() {
    target_.records.setText(row_, column_, before_);
    target_.changedAt(row_, column_);
}

bool CellTextCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const CellTextCommand*>(other);
    if (next->typingRun_ != typingRun_ || next->row_ != row_ || next->column_ != column_ ||
        !keystrokes_ || !next->keystrokes_)
        return false;
    after_ = next->after_;
    return true;
}

InsertRowCommand::InsertRowCommand(const MergeEditTarget& target, int row, int column)
    : QUndoCommand(QStringLiteral("Insert Row")), target_(target), row_(row), column_(column) {}

void InsertRowCommand::redo() {
    target_.records.insertRows(row_, 1);
    target_.changedAt(row_, column_);
}

void InsertRowCommand::undo() {
    target_.records.removeRows(row_, 1);
    target_.changedAt(std::min(row_, target_.records.rowCount() - 1), column_);
}

DeleteRowCommand::DeleteRowCommand(const MergeEditTarget& target, int row, int column)
    : QUndoCommand(QStringLiteral("Delete Row")), target_(target), row_(row), column_(column) {}

void DeleteRowCommand::redo() {
    cells_ = target_.records.cells(row_);
    target_.records.removeRows(row_, 1);
    // The row that took its place, or the one before when it was the last.
    target_.changedAt(std::min(row_, target_.records.rowCount() - 1), column_);
}

void DeleteRowCommand::undo() {
    target_.records.insertRows(row_, 1);
    target_.records.setCells(row_, cells_);
    target_.changedAt(row_, column_);
}

ColumnNamesCommand::ColumnNamesCommand(const MergeEditTarget& target, bool names, int row,
                                       int column)
    : QUndoCommand(QStringLiteral("First line holds column names")), target_(target), names_(names),
      row_(row), column_(column) {}

void ColumnNamesCommand::show(bool names) {
    target_.records.setNamesColumns(names);
    // The first row, once it names the columns, is no cell to stand on.
    target_.showCell(names ? std::max(row_, 1) : row_, column_);
}

void ColumnNamesCommand::redo() {
    show(names_);
}

void ColumnNamesCommand::undo() {
    show(!names_);
}
