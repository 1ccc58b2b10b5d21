// The Merge File Editor ("Editorform"): import files edited in a grid of nine fields a record,
// one cell at a time through the edit box above the grid, opened, saved and printed as a list.
// Spreadsheet CSV files are read and written back as CSV; a first line of column names shows
// as the grid's column titles. Every change to the records can be undone.
#pragma once

#include "base/ScreenScale.h"
#include "editor/ChildWindow.h"
#include "mergeeditor/MergeEditorFile.h"
#include "mergeeditor/MergeFilePrompts.h"
#include "mergeeditor/RecordListPrintJob.h"

#include <memory>

class MergeEditHistory;
class Prompts;
struct AppState;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class MergeEditMenu;
class MergeRecordModel;
class RecordGrid;

class MergeEditorWindow : public ChildWindow {
    Q_OBJECT
public:
    static constexpr int fieldCount = 9;

    MergeEditorWindow(Prompts& prompts, const AppState& state, const ScreenScale& screen,
                      QWidget* parent = nullptr);
    ~MergeEditorWindow() override;

    QList<QMenu*> menus() const override { return menus_; }
    // The size it opens at; the user may make it larger.
    QSize sizeHint() const override;
    // Each activation starts again at the first cell, with the focus in the edit box.
    void activate() override;

    // The grid has changes not yet saved (0 or 1).
    int gridChanged() const { return GridChanged; }
    // The rows' cell texts as the file holds them, a first line of column names first.
    QList<QStringList> rows() const;

    void newGrid();
    void open();
    void saveAs();
    void print();
    void undo();
    void redo();
    // An empty row in place of the current one, which moves down.
    void insertRow();
    void deleteRow();
    // Whether the first line holds column names, shown as the column titles.
    void setFirstLineNamesColumns(bool names);
    // What Open and Save As do once the file is chosen; false when the file could not be read
    // or written (the user has been told why).
    bool openFile(const QString& path);
    bool saveFile(const QString& path);
    // Opens a recovered copy of unsaved records: the grid holds them as unsaved changes.
    bool recover(const QString& copyPath);

    // Where Print prints; the printer chosen in the print dialog unless replaced (tests).
    void setSurfaceFactory(RecordListPrintJob::SurfaceFactory factory) {
        printJob_.setSurfaceFactory(std::move(factory));
    }
    QPrinter& printer() { return printJob_.printer(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Pixels of the screen in `twips`.
    int px(double twips) const;
    void buildControls();
    void buildMenus();
    // Makes the cell (table coordinates) current and the only one selected, and shows its text.
    void goToCell(int row, int column);
    void goToNextCell();
    void keepRowsAfterCurrent();
    void copyEntryToCell();
    void fillGrid(const QList<QStringList>& rows, int emptyRowsAfter);
    // The first row that holds a record, after a line of column names.
    int firstRecordRow() const;
    // Ticks the command of a line of column names.
    void showColumnNames();
    // Shows the cell (row, column) that an undoable change touched.
    void showChangedCell(int row, int column);

    Prompts& prompts_;
    const ScreenScale screen_;
    MergeFilePrompts files_;
    RecordListPrintJob printJob_;
    QList<QMenu*> menus_;
    int GridChanged = 0;
    // How the file opened is written back.
    MergeFileFormat format_;
    std::unique_ptr<MergeEditHistory> history_;

    QLabel* Label1 = nullptr;
    QPlainTextEdit* Entry = nullptr;
    QPushButton* Closebutton = nullptr;
    RecordGrid* Thegrid = nullptr;
    MergeRecordModel* records_ = nullptr;
    QLabel* Label2 = nullptr;
    MergeEditMenu* editMenu_ = nullptr;
};
