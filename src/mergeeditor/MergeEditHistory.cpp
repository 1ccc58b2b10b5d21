// The Merge File Editor's undo history.
#include "mergeeditor/MergeEditHistory.h"

// Keystrokes share the current typing run, so a one-character change to the same cell merges into
// the step already on top.
void MergeEditHistory::setText(int row, int column, const QString& text) {
    stack_.push(new CellTextCommand(target_, row, column, text, typingRun_));
}

void MergeEditHistory::insertRow(int row, int column) {
    endTypingRun();
    stack_.push(new InsertRowCommand(target_, row, column));
}

void MergeEditHistory::deleteRow(int row, int column) {
    endTypingRun();
    stack_.push(new DeleteRowCommand(target_, row, column));
}

void MergeEditHistory::nameColumns(bool names, int row, int column) {
    endTypingRun();
    stack_.push(new ColumnNamesCommand(target_, names, row, column));
}

// The run ends on both sides of Undo, so no keystroke after it merges into the step that Undo
// leaves on top.
void MergeEditHistory::undo() {
    endTypingRun();
    stack_.undo();
    endTypingRun();
}

void MergeEditHistory::redo() {
    endTypingRun();
    stack_.redo();
    endTypingRun();
}
