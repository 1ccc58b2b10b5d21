// The Merge File Editor.
#include "mergeeditor/MergeEditorWindow.h"

#include "base/AppState.h"
#include "base/BusyPointer.h"
#include "base/Prompts.h"
#include "mergeeditor/MergeEditHistory.h"
#include "mergeeditor/MergeEditMenu.h"
#include "mergeeditor/MergeRecordModel.h"
#include "mergeeditor/RecordGrid.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The window as it opens and its controls, in twips.
constexpr double windowWidth = 11235;
// All of these sizes are in twips and pass through px() before any widget gets them.
constexpr double windowHeight = 5640;
constexpr double edgeRoom = 180;
constexpr double columnWidth = 2880;
constexpr double gridHeight = 3480;
constexpr double closeWidth = 1215;

// startRows is the number of empty rows in a new window, newRows the number after File New, and
// rowsAfterOpenedFile the number of empty rows below an opened file's records.
constexpr int startRows = 23;
constexpr int newRows = 11;
constexpr int rowsAfterOpenedFile = 5;
// While the user types, at least this many rows follow the current one.
constexpr int rowsKeptAfterCurrent = 4;

// The edit box holds a cell's line breaks as paragraphs.
QString cellTextOf(const QPlainTextEdit& entry) {
    // toRawText keeps the edit box's breaks as Unicode separators, and both kinds become CRLF.
    // Typing "a", Ctrl+Enter, "b" gives "a\r\nb", the form goToCell and copyEntryToCell compare
    // with the cell's text.
    QString text = entry.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text;
}

bool isEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace

// The controls come first because buildMenus hands the edit box, the grid and the history to the
// Edit menu. goToCell(0, 0) runs last to select the first cell and load its text.
MergeEditorWindow::MergeEditorWindow(Prompts& prompts, const AppState& state,
                                     const ScreenScale& screen, QWidget* parent)
    : ChildWindow(parent), prompts_(prompts), screen_(screen), files_(prompts, state.AppPath),
      printJob_(prompts, state.AppTitle) {
    setObjectName(QStringLiteral("Editorform"));
    setWindowTitle(QStringLiteral("Merge File Editor"));
    buildControls();
    resize(sizeHint());
    buildMenus();
    goToCell(0, 0);
}

MergeEditorWindow::~MergeEditorWindow() = default;

// Twips are divided by the screen's scale and rounded. With screen_.y at 15, a 2880-twip column is
// 192 pixels wide.
int MergeEditorWindow::px(double twips) const {
    return qRound(twips / screen_.y);
}

QSize MergeEditorWindow::sizeHint() const {
    return {px(windowWidth), px(windowHeight)};
}

void MergeEditorWindow::buildControls() {
    Label1 = new QLabel(QStringLiteral("Edit Box (Press Enter + CTRL for hard return)"), this);
    Label1->setObjectName(QStringLiteral("Label1"));

    Entry = new QPlainTextEdit(this);
    Entry->setObjectName(QStringLiteral("Entry"));
    Entry->setFixedHeight(px(1000));
    Entry->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Entry->setTabChangesFocus(true);
    // Its changes are undone with the window's other changes, in one history.
    Entry->setUndoRedoEnabled(false);
    // Key presses in the edit box reach eventFilter first, which takes Undo, Redo and Enter for
    // the window.
    Entry->installEventFilter(this);
    // Every change to the edit box's text, whether typed or loaded by goToCell, goes to
    // copyEntryToCell, which ignores text that already matches the cell.
    connect(Entry, &QPlainTextEdit::textChanged, this, &MergeEditorWindow::copyEntryToCell);

    Closebutton = new QPushButton(QStringLiteral("&Close"), this);
    Closebutton->setObjectName(QStringLiteral("Closebutton"));
    Closebutton->setFixedSize(px(closeWidth), px(400));
    connect(Closebutton, &QPushButton::clicked, this, &ChildWindow::closeFrame);

    // The records are made before the history and the grid because both keep a reference to them.
    records_ = new MergeRecordModel(fieldCount, this);
    records_->appendRows(startRows);
    connect(records_, &MergeRecordModel::namesColumnsChanged, this,
            &MergeEditorWindow::showColumnNames);
    const auto showCell = [this](int row, int column) { showChangedCell(row, column); };
    // Both callbacks show the cell, but only changedAt sets GridChanged. ColumnNamesCommand calls
    // showCell, so ticking column names does not by itself count as a change when the window
    // closes.
    history_ =
        std::make_unique<MergeEditHistory>(MergeEditTarget{*records_,
                                                           [this, showCell](int row, int column) {
                                                               GridChanged = 1;
                                                               showCell(row, column);
                                                           },
                                                           showCell});
    Thegrid = new RecordGrid(*records_, px(columnWidth), this);
    Thegrid->setMinimumHeight(px(gridHeight) / 2);
    // The edit box always shows the current cell, however the grid's current cell moved.
    connect(Thegrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    goToCell(current.row(), current.column());
            });
    // A click on the cell that is already current emits no currentChanged, so the click itself
    // loads the cell and gives the keyboard to the edit box.
    connect(Thegrid, &QTableView::clicked, this, [this](const QModelIndex& cell) {
        goToCell(cell.row(), cell.column());
        Entry->setFocus();
    });

    Label2 = new QLabel(
        QStringLiteral("To increase the number of rows, click on the scrollbar down-arrow."), this);
    Label2->setObjectName(QStringLiteral("Label2"));

    // The edit box and the button keep their height; the grid takes whatever the window grows
    // by. The button's right edge stays a margin's width inside the grid's.
    auto* editRow = new QHBoxLayout;
    editRow->setSpacing(px(240));
    editRow->addWidget(Entry, 1);
    editRow->addWidget(Closebutton, 0, Qt::AlignTop);
    editRow->setContentsMargins(0, 0, px(edgeRoom) * 2, 0);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(px(edgeRoom), px(120), px(edgeRoom), px(60));
    column->setSpacing(px(60));
    column->addWidget(Label1);
    column->addLayout(editRow);
    column->addWidget(Thegrid, 1);
    column->addWidget(Label2);
}

void MergeEditorWindow::buildMenus() {
    auto* file = new QMenu(QStringLiteral("&File"), this);
    file->setObjectName(QStringLiteral("mnuEditorFile"));
    connect(addCommand(file, "mnuEditorNew", QStringLiteral("&New"), QKeySequence("Ctrl+N")),
            &QAction::triggered, this, &MergeEditorWindow::newGrid);
    connect(addCommand(file, "mnuEditorOpen", QStringLiteral("&Open"), QKeySequence("Ctrl+O")),
            &QAction::triggered, this, &MergeEditorWindow::open);
    connect(addCommand(file, "mnuEditorSaveAs", QStringLiteral("Save &As"), QKeySequence("Ctrl+A")),
            &QAction::triggered, this, &MergeEditorWindow::saveAs);
    file->addSeparator();
    connect(addCommand(file, "mnuEditorPrint", QStringLiteral("&Print"), QKeySequence("Ctrl+P")),
            &QAction::triggered, this, &MergeEditorWindow::print);
    file->addSeparator();
    connect(addCommand(file, "mnuEditorExit", QStringLiteral("E&xit")), &QAction::triggered, this,
            &ChildWindow::closeFrame);

    // The Edit menu keeps references to the edit box, the grid and the history, so it is built
    // only after buildControls has made them.
    editMenu_ = new MergeEditMenu(
        [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& key) {
            return addCommand(menu, name, caption, key);
        },
        *Entry, *Thegrid, *history_, this);
    connect(editMenu_, &MergeEditMenu::undoRequested, this, &MergeEditorWindow::undo);
    connect(editMenu_, &MergeEditMenu::redoRequested, this, &MergeEditorWindow::redo);
    connect(editMenu_, &MergeEditMenu::insertRowRequested, this, &MergeEditorWindow::insertRow);
    connect(editMenu_, &MergeEditMenu::deleteRowRequested, this, &MergeEditorWindow::deleteRow);
    connect(editMenu_, &MergeEditMenu::columnNamesChosen, this,
            &MergeEditorWindow::setFirstLineNamesColumns);

    QMenu* help =
        addHelpMenu("mnuEditorHelpMenu", "mnuEditorHelp", QStringLiteral("On-line &Help"));
    menus_ = {file, editMenu_, help};
}

// Activating the window goes to the first record, which is below the column names when the first
// row holds them.
void MergeEditorWindow::activate() {
    goToCell(firstRecordRow(), 0);
    Entry->setFocus();
}

int MergeEditorWindow::firstRecordRow() const {
    return records_->namesColumns() ? 1 : 0;
}

QList<QStringList> MergeEditorWindow::rows() const {
    return records_->rows();
}

// Setting the grid's current index emits currentChanged, which calls goToCell again. That second
// call finds the index already current and only reloads the text. Only a real move ends the typing
// run, so showing again the cell being typed in keeps its keystrokes in one step.
void MergeEditorWindow::goToCell(int row, int column) {
    const QModelIndex cell = records_->index(row, column);
    if (Thegrid->currentIndex() != cell) {
        history_->endTypingRun();
        Thegrid->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    }
    const QString text = records_->text(row, column);
    // Loading a cell's text into the edit box counts as a change, like typing it.
    if (cellTextOf(*Entry) != text)
        Entry->setPlainText(text);
}

// Enter moves right along the row, then to column 0 of the next. In the last of fieldCount columns
// of row 7, it goes to row 8, column 0.
void MergeEditorWindow::goToNextCell() {
    int row = Thegrid->currentIndex().row();
    int column = Thegrid->currentIndex().column() + 1;
    if (column == fieldCount) {
        column = 0;
        ++row;
    }
    // Enter at the end of the last row goes on into a new row.
    if (row == records_->rowCount())
        records_->appendRows(1);
    goToCell(row, column);
}

// At most one row is added per key press. With 23 rows and row 20 current, 23 is less than 20 + 1
// + 4, so a 24th row is added.
void MergeEditorWindow::keepRowsAfterCurrent() {
    if (records_->rowCount() < Thegrid->currentIndex().row() + 1 + rowsKeptAfterCurrent)
        records_->appendRows(1);
}

// Pushing the step runs it at once, so the cell takes the text and changedAt sets GridChanged. The
// goToCell that follows then finds the edit box already matching and leaves it alone.
void MergeEditorWindow::copyEntryToCell() {
    const QModelIndex cell = Thegrid->currentIndex();
    if (!cell.isValid())
        return;
    const QString text = cellTextOf(*Entry);
    // Showing a cell's own text in the edit box changes nothing that could be lost.
    if (records_->text(cell.row(), cell.column()) == text)
        return;
    history_->setText(cell.row(), cell.column(), text);
}

// The grid scrolls so the changed cell is in sight, which matters when an undo or redo acts on a
// row far from the view.
void MergeEditorWindow::showChangedCell(int row, int column) {
    goToCell(row, column);
    Thegrid->scrollTo(Thegrid->currentIndex());
}

void MergeEditorWindow::undo() {
    history_->undo();
}

void MergeEditorWindow::redo() {
    history_->redo();
}

void MergeEditorWindow::insertRow() {
    const QModelIndex cell = Thegrid->currentIndex();
    if (cell.isValid())
        history_->insertRow(cell.row(), cell.column());
}

// With names in row 0 and two rows in all, 2 - 1 leaves one record row, so Delete Row does
// nothing.
void MergeEditorWindow::deleteRow() {
    const QModelIndex cell = Thegrid->currentIndex();
    // The grid keeps one row to stand on.
    if (cell.isValid() && records_->rowCount() - firstRecordRow() > 1)
        history_->deleteRow(cell.row(), cell.column());
}

// A choice that matches the records already adds no step to the history.
void MergeEditorWindow::setFirstLineNamesColumns(bool names) {
    if (names == records_->namesColumns())
        return;
    // Names need a row of records below them.
    if (names && records_->rowCount() < 2)
        records_->appendRows(2 - records_->rowCount());
    // Rows added above are not part of the step, so undoing it leaves them in place. With no
    // current cell the row and column are -1, so the step uses the first cell instead.
    const QModelIndex cell = Thegrid->currentIndex();
    history_->nameColumns(names, std::max(cell.row(), 0), std::max(cell.column(), 0));
}

// Keeps the menu's tick matching the records after a step is done or undone, or a file is opened.
// The menu sets the tick without emitting columnNamesChosen.
void MergeEditorWindow::showColumnNames() {
    editMenu_->showColumnNames(records_->namesColumns());
}

bool MergeEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Entry || event->type() != QEvent::KeyPress)
        return ChildWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The edit box's own undo keys undo the window's changes, its typing among them.
    if (editMenu_->isUndoKey(key->keyCombination())) {
        undo();
        return true;
    }
    if (editMenu_->isRedoKey(key->keyCombination())) {
        redo();
        return true;
    }
    // Ctrl+Enter puts a line break in the cell, which cellTextOf turns into CRLF. Enter alone goes
    // to the next cell, or to a new row after the last.
    if (isEnter(*key)) {
        if (key->modifiers() & Qt::ControlModifier)
            Entry->insertPlainText(QStringLiteral("\n"));
        else
            goToNextCell();
        return true;
    }
    // This runs before the key reaches the edit box, so typing near the end grows the grid ahead
    // of the cursor.
    keepRowsAfterCurrent();
    return false;
}

// The names flag and the file format return to their defaults, so the layout and column count of a
// file read earlier do not carry over to the next save.
void MergeEditorWindow::fillGrid(const QList<QStringList>& rows, int emptyRowsAfter) {
    records_->replaceRows(rows, emptyRowsAfter);
    records_->setNamesColumns(false);
    format_ = MergeFileFormat();
}

// The history is cleared after the records are replaced, so Undo cannot bring back the old grid.
void MergeEditorWindow::newGrid() {
    fillGrid({}, newRows);
    history_->clear();
    goToCell(0, 0);
    Entry->setFocus();
}

void MergeEditorWindow::open() {
    if (const QString path = files_.fileToOpen(); !path.isEmpty())
        openFile(path);
}

// Any failure leaves an empty grid, even when part of the file had been read into it. The busy
// pointer's scope ends before the error message is shown.
bool MergeEditorWindow::openFile(const QString& path) {
    bool read = false;
    QString error;
    {
        const BusyPointer busy;
        read = MergeEditorFile::read(path, *records_, rowsAfterOpenedFile, format_, &error);
        if (!read)
            fillGrid({}, rowsAfterOpenedFile);
        history_->clear();
        showColumnNames();
        goToCell(firstRecordRow(), 0);
        Entry->setFocus();
    }
    // The grid now holds the file as it is on disk.
    if (read)
        GridChanged = 0;
    else
        files_.cannotRead(path, error);
    return read;
}

// A recovered copy loads like any file but counts as changed, so closing the window asks before
// discarding it.
bool MergeEditorWindow::recover(const QString& copyPath) {
    if (!openFile(copyPath))
        return false;
    GridChanged = 1;
    return true;
}

void MergeEditorWindow::saveAs() {
    if (const QString path = files_.fileToSaveAs(format_); !path.isEmpty())
        saveFile(path);
}

// The rows are taken once, and the same list is checked and written. format_ takes the saved
// format only after the write succeeds, so a refused or failed save keeps the layout the grid had.
bool MergeEditorWindow::saveFile(const QString& path) {
    const QList<QStringList> grid = rows();
    const MergeFileFormat format = format_.forSaving(path);
    if (!files_.acceptUnreadableCells(grid, format))
        return false;
    QString error;
    bool saved = false;
    {
        const BusyPointer busy;
        saved = MergeEditorFile::write(path, grid, format, &error);
    }
    if (!saved) {
        files_.cannotSave(path, error);
        return false;
    }
    format_ = format;
    GridChanged = 0;
    return true;
}

void MergeEditorWindow::print() {
    printJob_.run(rows());
}

// Only a GridChanged value of 1 prompts, and any answer other than Yes keeps the window open.
void MergeEditorWindow::closeEvent(QCloseEvent* event) {
    if (GridChanged == 1 && prompts_.message(QStringLiteral("OK to discard the changes?"),
                                             QString(), Prompts::Icon::Question,
                                             Prompts::Buttons::YesNo) != Prompts::Answer::Yes) {
        event->ignore();
        return;
    }
    ChildWindow::closeEvent(event);
}
