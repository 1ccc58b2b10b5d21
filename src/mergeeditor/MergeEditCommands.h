// The Merge File Editor's undoable changes to its records: a cell's text (one step for a run
// of keystrokes in one cell), a row inserted, a row deleted, and whether the first row names
// the columns. Done or undone, each tells the window which cell to show.
#pragma once

#include <QStringList>
#include <QUndoCommand>
#include <functional>

class MergeRecordModel;

struct MergeEditTarget {
    MergeRecordModel& records;
    // The records changed at this cell (row, column): the window shows it.
    std::function<void(int row, int column)> changedAt;
    // Only the window's view of the records changed; it shows this cell.
    std::function<void(int row, int column)> showCell;
};

class CellTextCommand : public QUndoCommand {
public:
    // Keystrokes in one cell during one `typingRun` (the window starts a new one when the user
    // moves to another cell or undoes) make one step.
    CellTextCommand(const MergeEditTarget& target, int row, int column, QString text,
                    int typingRun);
    void redo() override;
    void undo() override;
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    MergeEditTarget target_;
    int row_;
    int column_;
    QString before_;
    QString after_;
    int typingRun_;
    bool keystrokes_;
};

class InsertRowCommand : public QUndoCommand {
public:
    // An empty row in place of `row`, which moves down.
    InsertRowCommand(const MergeEditTarget& target, int row, int column);
    void redo() override;
    void undo() override;

private:
    MergeEditTarget target_;
    int row_;
    int column_;
};

class DeleteRowCommand : public QUndoCommand {
public:
    DeleteRowCommand(const MergeEditTarget& target, int row, int column);
    void redo() override;
    void undo() override;

private:
    MergeEditTarget target_;
    int row_;
    int column_;
    QStringList cells_;
};

class ColumnNamesCommand : public QUndoCommand {
public:
    ColumnNamesCommand(const MergeEditTarget& target, bool names, int row, int column);
    void redo() override;
    void undo() override;

private:
    void show(bool names);

    MergeEditTarget target_;
    bool names_;
    int row_;
    int column_;
};
