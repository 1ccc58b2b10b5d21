// The Merge File Editor ("Editorform"): import files edited in a grid of nine fields a record,
// one cell at a time through the edit box above the grid, opened, saved and printed as a list.
#pragma once

#include "base/ScreenScale.h"
#include "editor/ChildWindow.h"

#include <QPrinter>
#include <functional>
#include <memory>

class PrinterSurface;
class Prompts;
struct AppState;
class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class MergeRecordModel;

class MergeEditorWindow : public ChildWindow {
    Q_OBJECT
public:
    using SurfaceFactory = std::function<std::unique_ptr<PrinterSurface>()>;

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
    // The record rows' cell texts, first row first.
    QList<QStringList> rows() const;

    void newGrid();
    void open();
    void saveAs();
    void print();
    // What Open and Save As do once the file is chosen; false when the file could not be read
    // or written (the user has been told why).
    bool openFile(const QString& path);
    bool saveFile(const QString& path);
    // Opens a recovered copy of unsaved records: the grid holds them as unsaved changes.
    bool recover(const QString& copyPath);

    // Where Print prints; the printer chosen in the print dialog unless replaced (tests).
    void setSurfaceFactory(SurfaceFactory factory) { surfaceFactory_ = std::move(factory); }
    QPrinter& printer() { return printer_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Pixels of the screen in `twips`.
    int px(double twips) const;
    void buildControls();
    void buildMenus();
    void updateEditMenu();
    // Makes the cell (table coordinates) current and the only one selected, and shows its text.
    void goToCell(int row, int column);
    void goToNextCell();
    void keepRowsAfterCurrent();
    void copyEntryToCell();
    void fillGrid(const QList<QStringList>& rows, int emptyRowsAfter);
    // Asks before writing cells that would not read back whole; false to stop.
    bool acceptUnreadableCells(const QList<QStringList>& grid);
    std::unique_ptr<PrinterSurface> printerSurface();

    Prompts& prompts_;
    const AppState& state_;
    const ScreenScale screen_;
    // Pages laid out at the printer's own resolution, not the screen's.
    QPrinter printer_{QPrinter::HighResolution};
    SurfaceFactory surfaceFactory_;
    QList<QMenu*> menus_;
    int GridChanged = 0;

    QLabel* Label1 = nullptr;
    QPlainTextEdit* Entry = nullptr;
    QPushButton* Closebutton = nullptr;
    QTableView* Thegrid = nullptr;
    MergeRecordModel* records_ = nullptr;
    QLabel* Label2 = nullptr;
    QAction* undoCommand_ = nullptr;
    QAction* cutCommand_ = nullptr;
    QAction* copyCommand_ = nullptr;
    QAction* pasteCommand_ = nullptr;
};
