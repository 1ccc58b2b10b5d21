// The Merge File Editor's Edit menu: Undo and Redo of every change to the records, Cut, Copy and
// Paste in the edit box, Insert Row, Delete Row and "First line holds column names". While it is
// open its commands are enabled as they can act; closed, their shortcuts always act, and each
// does nothing when there is nothing to do.
#pragma once

#include <QKeySequence>
#include <QMenu>
#include <functional>

class MergeEditHistory;
class QAction;
class QPlainTextEdit;

class MergeEditMenu : public QMenu {
    Q_OBJECT
public:
    // Adds a command to the menu, its shortcut acting in the whole window.
    using AddCommand = std::function<QAction*(QMenu* menu, const char* name, const QString& caption,
                                              const QKeySequence& key)>;

    MergeEditMenu(const AddCommand& addCommand, QPlainTextEdit& entry, const QWidget& grid,
                  const MergeEditHistory& history, QWidget* parent);

    // Whether a key pressed in the edit box is Undo or Redo.
    bool isUndoKey(const QKeyCombination& key) const;
    bool isRedoKey(const QKeyCombination& key) const;
    // Ticks "First line holds column names".
    void showColumnNames(bool names);

signals:
    void undoRequested();
    void redoRequested();
    void insertRowRequested();
    void deleteRowRequested();
    void columnNamesChosen(bool names);

private:
    void enableWhatCanAct();

    QPlainTextEdit& entry_;
    const QWidget& grid_;
    const MergeEditHistory& history_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* cut_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* paste_ = nullptr;
    QAction* columnNames_ = nullptr;
};
