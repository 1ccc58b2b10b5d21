// The Merge File Editor.
#include "mergeeditor/MergeEditorWindow.h"

#include "base/AppSettings.h"
#include "base/AppState.h"
#include "base/BusyPointer.h"
#include "base/Prompts.h"
#include "merge/MergeFileReader.h"
#include "merge/MergeFileWriter.h"
#include "mergeeditor/MergeRecordModel.h"
#include "mergeeditor/RecordListPrinter.h"
#include "print/PrinterChoice.h"
#include "print/PrinterSurface.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

const QString fileFilter = QStringLiteral("Text Files (*.txt)");

// The window as it opens and its controls, in twips.
constexpr double windowWidth = 11235;
constexpr double windowHeight = 5640;
constexpr double edgeRoom = 180;
constexpr double columnWidth = 2880;
constexpr double gridHeight = 3480;
constexpr double closeWidth = 1215;

constexpr int startRows = 23;
constexpr int newRows = 11;
constexpr int rowsAfterOpenedFile = 5;
// While the user types, at least this many rows follow the current one.
constexpr int rowsKeptAfterCurrent = 4;
// How many cells that will not read back the warning names before it counts the rest.
constexpr qsizetype namedUnreadableCells = 10;

// The edit box holds a cell's line breaks as paragraphs.
QString cellTextOf(const QPlainTextEdit& entry) {
    QString text = entry.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    text.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return text;
}

bool isEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

} // namespace

MergeEditorWindow::MergeEditorWindow(Prompts& prompts, const AppState& state,
                                     const ScreenScale& screen, QWidget* parent)
    : ChildWindow(parent), prompts_(prompts), state_(state), screen_(screen) {
    setObjectName(QStringLiteral("Editorform"));
    setWindowTitle(QStringLiteral("Merge File Editor"));
    buildControls();
    resize(sizeHint());
    buildMenus();
    goToCell(0, 0);
}

MergeEditorWindow::~MergeEditorWindow() = default;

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
    Entry->installEventFilter(this);
    connect(Entry, &QPlainTextEdit::textChanged, this, &MergeEditorWindow::copyEntryToCell);

    Closebutton = new QPushButton(QStringLiteral("&Close"), this);
    Closebutton->setObjectName(QStringLiteral("Closebutton"));
    Closebutton->setFixedSize(px(closeWidth), px(400));
    connect(Closebutton, &QPushButton::clicked, this, &ChildWindow::closeFrame);

    records_ = new MergeRecordModel(fieldCount, this);
    records_->appendRows(startRows);
    Thegrid = new QTableView(this);
    Thegrid->setObjectName(QStringLiteral("Thegrid"));
    Thegrid->setModel(records_);
    Thegrid->setMinimumHeight(px(gridHeight) / 2);
    for (int column = 0; column < fieldCount; ++column)
        Thegrid->setColumnWidth(column, px(columnWidth));
    // The header row is fixed and the grid has no fixed column; clicking the header does nothing.
    Thegrid->horizontalHeader()->setSectionsClickable(false);
    Thegrid->verticalHeader()->hide();
    Thegrid->setSelectionMode(QAbstractItemView::SingleSelection);
    Thegrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Cells are edited through the edit box only.
    Thegrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Thegrid->setTabKeyNavigation(false);
    // Rows of one height, so a million of them cost no measuring.
    Thegrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The edit box always shows the current cell, however the grid's current cell moved.
    connect(Thegrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    goToCell(current.row(), current.column());
            });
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

    auto* edit = new QMenu(QStringLiteral("&Edit"), this);
    edit->setObjectName(QStringLiteral("mnuEditorEdit"));
    undoCommand_ =
        addCommand(edit, "mnuEditorUndo", QStringLiteral("&Undo"), QKeySequence("Ctrl+Z"));
    edit->addSeparator();
    cutCommand_ = addCommand(edit, "mnuEditorCut", QStringLiteral("Cu&t"), QKeySequence("Ctrl+X"));
    copyCommand_ =
        addCommand(edit, "mnuEditorCopy", QStringLiteral("&Copy"), QKeySequence("Ctrl+C"));
    pasteCommand_ =
        addCommand(edit, "mnuEditorPaste", QStringLiteral("&Paste"), QKeySequence("Ctrl+V"));
    connect(undoCommand_, &QAction::triggered, Entry, &QPlainTextEdit::undo);
    connect(cutCommand_, &QAction::triggered, Entry, &QPlainTextEdit::cut);
    connect(copyCommand_, &QAction::triggered, Entry, &QPlainTextEdit::copy);
    connect(pasteCommand_, &QAction::triggered, Entry, &QPlainTextEdit::paste);
    connect(edit, &QMenu::aboutToShow, this, &MergeEditorWindow::updateEditMenu);

    QMenu* help =
        addHelpMenu("mnuEditorHelpMenu", "mnuEditorHelp", QStringLiteral("On-line &Help"));
    menus_ = {file, edit, help};
}

void MergeEditorWindow::updateEditMenu() {
    // The edit box is the window's only text box; the commands act on it while it has the focus.
    const bool focused = focusWidget() == Entry;
    const bool selected = focused && Entry->textCursor().hasSelection();
    const QMimeData* clipboard = QApplication::clipboard()->mimeData();
    undoCommand_->setEnabled(focused && Entry->document()->isUndoAvailable());
    cutCommand_->setEnabled(selected);
    copyCommand_->setEnabled(selected);
    pasteCommand_->setEnabled(focused && clipboard && clipboard->hasText());
}

void MergeEditorWindow::activate() {
    goToCell(0, 0);
    Entry->setFocus();
}

QList<QStringList> MergeEditorWindow::rows() const {
    return records_->rows();
}

void MergeEditorWindow::goToCell(int row, int column) {
    const QModelIndex cell = records_->index(row, column);
    if (Thegrid->currentIndex() != cell)
        Thegrid->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect);
    const QString text = records_->text(row, column);
    // Loading a cell's text into the edit box counts as a change, like typing it.
    if (cellTextOf(*Entry) != text)
        Entry->setPlainText(text);
}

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

void MergeEditorWindow::keepRowsAfterCurrent() {
    if (records_->rowCount() < Thegrid->currentIndex().row() + 1 + rowsKeptAfterCurrent)
        records_->appendRows(1);
}

void MergeEditorWindow::copyEntryToCell() {
    const QModelIndex cell = Thegrid->currentIndex();
    if (!cell.isValid())
        return;
    const QString text = cellTextOf(*Entry);
    // Showing a cell's own text in the edit box changes nothing that could be lost.
    if (records_->text(cell.row(), cell.column()) == text)
        return;
    GridChanged = 1;
    records_->setText(cell.row(), cell.column(), text);
}

bool MergeEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Entry || event->type() != QEvent::KeyPress)
        return ChildWindow::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (isEnter(*key)) {
        if (key->modifiers() & Qt::ControlModifier)
            Entry->insertPlainText(QStringLiteral("\n"));
        else
            goToNextCell();
        return true;
    }
    keepRowsAfterCurrent();
    return false;
}

void MergeEditorWindow::fillGrid(const QList<QStringList>& rows, int emptyRowsAfter) {
    records_->replaceRows(rows, emptyRowsAfter);
}

void MergeEditorWindow::newGrid() {
    fillGrid({}, newRows);
    goToCell(0, 0);
    Entry->setFocus();
}

void MergeEditorWindow::open() {
    AppSettings settings;
    const QString path = prompts_.openFileName(
        QStringLiteral("Open"),
        settings.startFolder(AppSettings::Folder::ImportFiles, state_.AppPath), fileFilter);
    if (path.isEmpty())
        return;
    settings.rememberFolder(AppSettings::Folder::ImportFiles, path);
    openFile(path);
}

bool MergeEditorWindow::openFile(const QString& path) {
    bool read = false;
    QString error;
    {
        const BusyPointer busy;
        // Straight into the grid's compact rows: a large file is never held as lists of cells.
        records_->beginReplacingRows(QFileInfo(path).size());
        read = MergeFileReader::readEachRow(
            path, fieldCount, [this](const QStringList& row) { records_->addRow(row); }, &error);
        records_->endReplacingRows(rowsAfterOpenedFile);
        if (!read)
            fillGrid({}, rowsAfterOpenedFile);
        goToCell(0, 0);
        Entry->setFocus();
    }
    // The grid now holds the file as it is on disk.
    if (read)
        GridChanged = 0;
    else
        prompts_.message(QStringLiteral("The file %1 cannot be read: %2.")
                             .arg(QDir::toNativeSeparators(path), error),
                         QStringLiteral("Open"), Prompts::Icon::Exclamation);
    return read;
}

bool MergeEditorWindow::recover(const QString& copyPath) {
    if (!openFile(copyPath))
        return false;
    GridChanged = 1;
    return true;
}

void MergeEditorWindow::saveAs() {
    AppSettings settings;
    QString path = prompts_.saveFileName(
        QStringLiteral("Save As"),
        settings.startFolder(AppSettings::Folder::ImportFiles, state_.AppPath), fileFilter,
        QString());
    if (path.isEmpty())
        return;
    settings.rememberFolder(AppSettings::Folder::ImportFiles, path);
    if (!path.contains(u'.'))
        path += QStringLiteral(".txt");
    if (QFileInfo::exists(path) &&
        prompts_.message(QStringLiteral("File already exists.  OK to overwrite?"),
                         QStringLiteral("Save As"), Prompts::Icon::Question,
                         Prompts::Buttons::YesNo) != Prompts::Answer::Yes)
        return;
    saveFile(path);
}

bool MergeEditorWindow::acceptUnreadableCells(const QList<QStringList>& grid) {
    using MergeFileWriter::CellFault;
    // Each cause with its own explanation and the cells it spoils.
    struct Cause {
        CellFault fault;
        QString explanation;
        QStringList cells{};
        qsizetype count = 0;
    };
    Cause causes[] = {
        {CellFault::QuoteEndsField,
         QStringLiteral("A double quote before a comma or at the end of a line ends a field early "
                        "when the file is read, so these cells will not print as they are:")},
        {CellFault::StartsWithLineBreak,
         QStringLiteral("A cell that starts with a line break ends its record there when the "
                        "file is read, so these cells will not print as they are:")},
    };
    qsizetype named = 0;
    for (qsizetype row = 0; row < grid.size(); ++row)
        for (qsizetype column = 0; column < fieldCount; ++column) {
            const CellFault fault = MergeFileWriter::faultOf(grid[row][column]);
            for (Cause& cause : causes) {
                if (cause.fault != fault)
                    continue;
                ++cause.count;
                if (++named <= namedUnreadableCells)
                    cause.cells << QStringLiteral("Row %1, Field %2").arg(row + 1).arg(column + 1);
            }
        }
    QStringList paragraphs;
    for (Cause& cause : causes) {
        if (cause.count == 0)
            continue;
        if (cause.count > cause.cells.size())
            cause.cells << QStringLiteral("and %1 more").arg(cause.count - cause.cells.size());
        paragraphs << cause.explanation + QStringLiteral("\r\n") +
                          cause.cells.join(QStringLiteral("\r\n"));
    }
    if (paragraphs.isEmpty())
        return true;
    const QString text =
        paragraphs.join(QStringLiteral("\r\n\r\n")) + QStringLiteral("\r\n\r\nSave anyway?");
    return prompts_.message(text, QStringLiteral("Save As"), Prompts::Icon::Exclamation,
                            Prompts::Buttons::YesNo) == Prompts::Answer::Yes;
}

bool MergeEditorWindow::saveFile(const QString& path) {
    const QList<QStringList> grid = rows();
    if (!acceptUnreadableCells(grid))
        return false;
    QString error;
    bool saved = false;
    {
        const BusyPointer busy;
        saved = MergeFileWriter::save(path, grid, &error);
    }
    if (!saved) {
        prompts_.message(QStringLiteral("The file %1 cannot be saved: %2.")
                             .arg(QDir::toNativeSeparators(path), error),
                         QStringLiteral("Save As"), Prompts::Icon::Exclamation);
        return false;
    }
    GridChanged = 0;
    return true;
}

std::unique_ptr<PrinterSurface> MergeEditorWindow::printerSurface() {
    if (surfaceFactory_)
        return surfaceFactory_();
    // Without a printer the dialog offers a PDF file, which the PDF back end writes.
    if (PrinterChoice::printsToFile(printer_) && printer_.outputFileName().isEmpty()) {
        prompts_.message(QStringLiteral("No printer is installed: choose a file to print to."),
                         state_.AppTitle, Prompts::Icon::Exclamation);
        return nullptr;
    }
    return PrinterChoice::surfaceFor(printer_);
}

void MergeEditorWindow::print() {
    if (QPrinterInfo::availablePrinters().isEmpty())
        printer_.setOutputFormat(QPrinter::PdfFormat);
    if (!prompts_.printSetup(printer_))
        return;
    // The list is printed once per copy asked for, so the printer itself makes one.
    const int copies = std::max(1, printer_.copyCount());
    printer_.setCopyCount(1);
    QString error;
    if (const std::unique_ptr<PrinterSurface> surface = printerSurface()) {
        const BusyPointer busy;
        RecordListPrinter::print(*surface, rows(), copies);
        error = surface->error();
    }
    printer_.setCopyCount(copies);
    if (!error.isEmpty())
        prompts_.message(error, state_.AppTitle, Prompts::Icon::Exclamation);
}

void MergeEditorWindow::closeEvent(QCloseEvent* event) {
    if (GridChanged == 1 && prompts_.message(QStringLiteral("OK to discard the changes?"),
                                             QString(), Prompts::Icon::Question,
                                             Prompts::Buttons::YesNo) != Prompts::Answer::Yes) {
        event->ignore();
        return;
    }
    ChildWindow::closeEvent(event);
}
