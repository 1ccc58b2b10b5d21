// The Merge File Editor's undo history: every change to the records is a step that Undo takes
// back and Redo does again; keystrokes in one cell make one step until the user moves to
// another cell or undoes.
#pragma once

#include "mergeeditor/MergeEditCommands.h"

#include <QUndoStack>

class MergeEditHistory {
public:
    explicit MergeEditHistory(MergeEditTarget target) : target_(std::move(target)) {}

    void setText(int row, int column, const QString& text);
    void insertRow(int row, int column);
    void deleteRow(int row, int column);
    void nameColumns(bool names, int row, int column);
    void undo();
    void redo();
    bool canUndo() const { return stack_.canUndo(); }
    bool canRedo() const { return stack_.canRedo(); }
    // The next keystroke starts a step of its own.
    void endTypingRun() { ++typingRun_; }
    // The records were replaced; nothing before can be undone.
    void clear() { stack_.clear(); }

private:
    MergeEditTarget target_;
    QUndoStack stack_;
    int typingRun_ = 0;
};
