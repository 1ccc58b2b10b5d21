// The Print Control window.
#include "printcontrol/PrintControlWindow.h"

#include "base/AppSettings.h"
#include "base/AppState.h"
#include "base/Prompts.h"
#include "document/DesignDocument.h"
#include "print/CalibrationSheet.h"
#include "print/PrintRun.h"
#include "print/PrinterChoice.h"
#include "print/PrinterOffset.h"
#include "print/PrinterSurface.h"
#include "print/QtPrinterSurface.h"
#include "printcontrol/PrintDestination.h"
#include "printcontrol/PrintPreviewDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QUrl>

namespace {

const QString importFilter =
    QStringLiteral("Text and CSV files (*.txt *.csv *.tsv);;All files (*)");

QPushButton* button(const QString& name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QDoubleSpinBox* offsetBox(const QString& name, const QString& tip, QWidget* parent) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setToolTip(tip);
    // Without keyboard tracking, valueChanged fires only when an edit is finished or an arrow
    // steps the value. takeOffsets therefore does not save a half-typed number.
    box->setKeyboardTracking(false);
    return box;
}

} // namespace

PrintControlWindow::PrintControlWindow(Prompts& prompts, AppState& state, DesignDocument& document,
                                       const ScreenScale& screen, QWidget* parent)
    : ChildWindow(parent), prompts_(prompts), state_(state), document_(document) {
    runState_.ScreenTwipsPerPixel = screen.x;
    setObjectName(QStringLiteral("Printing"));
    setWindowTitle(QStringLiteral("Print Control"));
    // The controls must exist before restorePrinter, because it calls showOffsets, which formats
    // the offset boxes.
    buildControls();
    buildMenus();
    restorePrinter();
}

PrintControlWindow::~PrintControlWindow() = default;

void PrintControlWindow::buildControls() {
    auto* grid = new QGridLayout(this);
    auto* fileCaption = new QLabel(QStringLiteral("Text Import File Name"), this);
    Filepanel = new QLabel(this);
    Filepanel->setObjectName(QStringLiteral("Filepanel"));
    Filepanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Filepanel->setAutoFillBackground(true);
    Filepanel->setStyleSheet(QStringLiteral("background-color: rgb(192, 192, 192);"));
    Filepanel->setMinimumWidth(360);
    // Lets eventFilter treat a click on the panel like the Browse button.
    Filepanel->installEventFilter(this);
    Browsebutton = button(QStringLiteral("Browsebutton"), QStringLiteral("&Browse"), this);

    auto* countCaption = new QLabel(QStringLiteral("Number of Sheets"), this);
    sheetField_ = new QLineEdit(QStringLiteral("1"), this);
    sheetField_->setObjectName(QStringLiteral("Field(11)"));
    // Four characters allow up to 9999 sheets, and also the three-character "..." that
    // chooseImportFile puts in.
    sheetField_->setMaxLength(4);
    sheetField_->setMaximumWidth(60);
    sheetField_->installEventFilter(this);
    markercheck = new QCheckBox(QStringLiteral("&Crop Marks"), this);
    markercheck->setObjectName(QStringLiteral("markercheck"));
    markercheck->setChecked(state_.CropMarksChoice == 1);

    auto* startCaption = new QLabel(QStringLiteral("Start at label"), this);
    Startfield = new QSpinBox(this);
    Startfield->setObjectName(QStringLiteral("Startfield"));
    Startfield->setRange(1, PrintRun::mostLabelPositions);
    Startfield->setToolTip(QStringLiteral(
        "For a half-used sheet: the first sheet starts at this label, counted row by row"));
    startCaption->setBuddy(Startfield);

    auto* recordsCaption = new QLabel(QStringLiteral("&Records"), this);
    Recordsfield = new QLineEdit(this);
    Recordsfield->setObjectName(QStringLiteral("Recordsfield"));
    Recordsfield->setPlaceholderText(QStringLiteral("all"));
    Recordsfield->setToolTip(QStringLiteral(
        "Only these records of the import file, such as 5-12,20; empty prints every record"));
    recordsCaption->setBuddy(Recordsfield);
    Headercheck = new QCheckBox(QStringLiteral("First line holds column &names"), this);
    Headercheck->setObjectName(QStringLiteral("Headercheck"));
    Headercheck->setToolTip(
        QStringLiteral("The import file's first line names its columns and is not printed"));

    auto* offsetCaption = new QLabel(QStringLiteral("Printer offsets"), this);
    Offsetx =
        offsetBox(QStringLiteral("Offsetx"),
                  QStringLiteral("Moves everything printed to the right (negative: left)"), this);
    Offsety = offsetBox(QStringLiteral("Offsety"),
                        QStringLiteral("Moves everything printed down (negative: up)"), this);
    Calibrationbutton =
        button(QStringLiteral("Calibrationbutton"), QStringLiteral("Calibration sheet"), this);
    Calibrationbutton->setToolTip(
        QStringLiteral("Prints crosshairs on the label corners, ticked every millimetre, to "
                       "read the offsets off"));
    auto* offsets = new QHBoxLayout;
    offsets->addWidget(Offsetx);
    offsets->addWidget(Offsety);
    offsets->addWidget(Calibrationbutton);

    Statusbox = new QLabel(this);
    Statusbox->setObjectName(QStringLiteral("Statusbox"));
    Statusbox->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0); background: transparent;"));
    // Room for the three lines activate writes, plus one more.
    Statusbox->setMinimumHeight(4 * Statusbox->fontMetrics().lineSpacing());
    Statusbox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Outputline = new QLabel(this);
    Outputline->setObjectName(QStringLiteral("Outputline"));
    Outputline->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Openfolderbutton =
        button(QStringLiteral("Openfolderbutton"), QStringLiteral("Open &Folder"), this);
    Openfolderbutton->setFlat(true);
    // Stays hidden until reportDestination has a written file to open.
    Openfolderbutton->hide();
    auto* output = new QHBoxLayout;
    output->addWidget(Outputline, 1);
    output->addWidget(Openfolderbutton);

    Printbutton = button(QStringLiteral("Printbutton"), QStringLiteral("&Print"), this);
    Previewbutton = button(QStringLiteral("Previewbutton"), QStringLiteral("Print Pre&view"), this);
    Setupbutton = button(QStringLiteral("Setupbutton"), QStringLiteral("Printer Set&up"), this);
    Stopbutton = button(QStringLiteral("Stopbutton"), QStringLiteral("&STOP"), this);
    Closebutton = button(QStringLiteral("Closebutton"), QStringLiteral("&Close"), this);

    grid->addWidget(fileCaption, 0, 0, 1, 3);
    grid->addWidget(Filepanel, 1, 0, 1, 3);
    grid->addWidget(Browsebutton, 1, 3);
    grid->addWidget(countCaption, 2, 0);
    grid->addWidget(sheetField_, 2, 1);
    grid->addWidget(markercheck, 2, 2);
    grid->addWidget(startCaption, 3, 0);
    grid->addWidget(Startfield, 3, 1);
    grid->addWidget(recordsCaption, 4, 0);
    grid->addWidget(Recordsfield, 4, 1);
    grid->addWidget(Headercheck, 4, 2, 1, 2);
    grid->addWidget(offsetCaption, 5, 0);
    grid->addLayout(offsets, 5, 1, 1, 3);
    grid->addWidget(Statusbox, 6, 0, 1, 3);
    grid->addLayout(output, 7, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Printbutton, Previewbutton, Setupbutton, Stopbutton, Closebutton})
        buttons->addWidget(b);
    grid->addLayout(buttons, 8, 0, 1, 4);
    // Gives the offset boxes the units, decimals and range of the design's sheet format before the
    // first value is shown.
    showOffsets();

    connect(Browsebutton, &QPushButton::clicked, this, &PrintControlWindow::chooseImportFile);
    connect(Printbutton, &QPushButton::clicked, this, &PrintControlWindow::printSheets);
    connect(Previewbutton, &QPushButton::clicked, this, &PrintControlWindow::previewSheets);
    connect(Calibrationbutton, &QPushButton::clicked, this, &PrintControlWindow::printCalibration);
    connect(Offsetx, &QDoubleSpinBox::valueChanged, this, &PrintControlWindow::takeOffsets);
    connect(Offsety, &QDoubleSpinBox::valueChanged, this, &PrintControlWindow::takeOffsets);
    connect(Openfolderbutton, &QPushButton::clicked, this, &PrintControlWindow::openOutputFolder);
    connect(Setupbutton, &QPushButton::clicked, this, &PrintControlWindow::setUpPrinter);
    connect(Stopbutton, &QPushButton::clicked, this, &PrintControlWindow::requestStop);
    connect(Closebutton, &QPushButton::clicked, this, &ChildWindow::closeFrame);
}

void PrintControlWindow::buildMenus() {
    auto* file = new QMenu(QStringLiteral("&File"), this);
    file->setObjectName(QStringLiteral("filemenu"));
    connect(addCommand(file, "printmenu", QStringLiteral("&Print"),
                       QKeySequence(QStringLiteral("Ctrl+P"))),
            &QAction::triggered, this, &PrintControlWindow::printSheets);
    connect(addCommand(file, "previewmenu", QStringLiteral("Print Pre&view")), &QAction::triggered,
            this, &PrintControlWindow::previewSheets);
    connect(addCommand(file, "mnuStop", QStringLiteral("&Stop Print"),
                       QKeySequence(QStringLiteral("Ctrl+S"))),
            &QAction::triggered, this, &PrintControlWindow::requestStop);
    connect(addCommand(file, "printersetupmenu", QStringLiteral("Printer Set&up"),
                       QKeySequence(QStringLiteral("Ctrl+U"))),
            &QAction::triggered, this, &PrintControlWindow::setUpPrinter);
    file->addSeparator();
    connect(addCommand(file, "exitmenu", QStringLiteral("E&xit")), &QAction::triggered, this,
            &ChildWindow::closeFrame);
    QMenu* help = addHelpMenu("helpmenu", "helpsubmenu", QStringLiteral("Online &Help"));
    menus_ = {file, help};
}

void PrintControlWindow::activate() {
    // During a run the status box belongs to the run's showStatus, so the paper stock text must
    // not replace it.
    if (running_)
        return;
    const SheetFormat& format = document_.sheetFormat();
    showOffsets();
    Statusbox->setText(QStringLiteral("Paper stock:\r\nColumns: %1\r\nRows:      %2\r\n")
                           .arg(format.ColumnCount)
                           .arg(format.RowCount));
}

bool PrintControlWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Filepanel && event->type() == QEvent::MouseButtonRelease) {
        chooseImportFile();
        return true;
    }
    if (watched == sheetField_ && event->type() == QEvent::KeyPress) {
        // Only digits and Backspace are typed into the sheet count.
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool typed = !text.isEmpty() && text[0].isPrint();
        // Returning true discards the key. Only a printable key that is not a single digit is
        // discarded: "a" is dropped and "7" passes. Backspace, arrows and Ctrl shortcuts carry no
        // printable text and reach the field as usual.
        return typed && !(text.size() == 1 && text[0] >= u'0' && text[0] <= u'9');
    }
    if (watched == sheetField_ && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, sheetField_, &QLineEdit::selectAll);
    return ChildWindow::eventFilter(watched, event);
}

void PrintControlWindow::chooseImportFile() {
    AppSettings settings;
    const QString path = prompts_.openFileName(
        QString(), settings.startFolder(AppSettings::Folder::ImportFiles, state_.AppPath),
        importFilter);
    settings.rememberFolder(AppSettings::Folder::ImportFiles, path);
    // An empty path clears the panel, and the count goes back to "1" only if it still shows "...".
    // A count the user typed is kept.
    Filepanel->setText(path);
    if (!path.isEmpty())
        sheetField_->setText(QStringLiteral("..."));
    else if (sheetField_->text() == u"...")
        sheetField_->setText(QStringLiteral("1"));
    // The header box is re-detected for each file chosen, replacing whatever the user had ticked.
    detectHeader();
}

void PrintControlWindow::detectHeader() {
    QFile file(Filepanel->text());
    // An empty panel or a file that will not open clears the box. Otherwise it is ticked only when
    // the import reader, with default settings, finds column names.
    Headercheck->setChecked(file.open(QIODevice::ReadOnly) &&
                            !ImportRecords(file, file.fileName(), {}).columnNames().isEmpty());
}

std::optional<ImportSettings> PrintControlWindow::importSettings() {
    ImportSettings settings;
    settings.header = Headercheck->isChecked();
    QString why;
    const std::optional<RecordSelection> records =
        RecordSelection::parse(Recordsfield->text(), &why);
    // On a bad Records entry the user is told why and the field gets focus. Callers stop on the
    // empty result before any surface or file dialog appears.
    if (!records) {
        prompts_.message(QStringLiteral("Records: %1.").arg(why), state_.AppTitle,
                         Prompts::Icon::Exclamation);
        Recordsfield->setFocus();
        return std::nullopt;
    }
    settings.records = *records;
    return settings;
}

void PrintControlWindow::followDesignPaper() {
    // A paper restored from settings or picked in the setup dialog wins over the design's paper.
    if (!paperChosenInSetup_)
        printer_.setPageSize(document_.sheetFormat().printPaper());
}

bool PrintControlWindow::runPrintSetup() {
    followDesignPaper();
    // Taken after followDesignPaper, so merely accepting the design's paper does not count as
    // choosing one.
    const QPageSize offered = printer_.pageLayout().pageSize();
    if (!prompts_.printSetup(printer_))
        return false;
    // A paper the user picked stays the printer's, whatever the design says.
    if (!printer_.pageLayout().pageSize().isEquivalentTo(offered))
        paperChosenInSetup_ = true;
    return true;
}

void PrintControlWindow::restorePrinter() {
    const AppSettings settings;
    const QString name = settings.lastPrinter();
    // A saved printer is used only while Qt still lists it; otherwise the default printer stays.
    if (!name.isEmpty() && !QPrinterInfo::printerInfo(name).isNull())
        printer_.setPrinterName(name);
    if (const std::optional<QPageSize> paper = settings.lastPaper()) {
        printer_.setPageSize(*paper);
        // A restored paper counts as chosen, so followDesignPaper leaves it alone.
        paperChosenInSetup_ = true;
    }
    offset_ = settings.printerOffset(offsetOwner());
    showOffsets();
}

QString PrintControlWindow::offsetOwner() const {
    // Offsets are stored per printer name, and every file output shares the one key "PDF".
    return PrinterChoice::printsToFile(printer_) ? QStringLiteral("PDF") : printer_.printerName();
}

void PrintControlWindow::setUpPrinter() {
    if (!runPrintSetup())
        return;
    AppSettings settings;
    // File output is saved as an empty name, so the next start falls back to the default printer.
    settings.setLastPrinter(PrinterChoice::printsToFile(printer_) ? QString()
                                                                  : printer_.printerName());
    if (paperChosenInSetup_)
        settings.setLastPaper(printer_.pageLayout().pageSize());
    // Each printer feeds the paper its own way.
    offset_ = settings.printerOffset(offsetOwner());
    showOffsets();
    // Runs always print one copy, so any higher count picked in the dialog is reset and the user
    // is told.
    if (printer_.copyCount() >= 2) {
        printer_.setCopyCount(1);
        prompts_.message(QStringLiteral("Only one (1) copy is allowed."), state_.AppTitle,
                         Prompts::Icon::Information);
    }
}

void PrintControlWindow::requestStop() {
    // PrintRun reads this flag. The Stop click can arrive during a run because yield processes
    // events.
    runState_.StopRequested = 1;
}

bool PrintControlWindow::printerAvailable() {
    // A printer chosen in the set-up that has gone since is named, not replaced by a file.
    if (printer_.outputFormat() != QPrinter::NativeFormat || printer_.printerName().isEmpty() ||
        !QPrinterInfo::printerInfo(printer_.printerName()).isNull())
        return true;
    prompts_.message(QStringLiteral("The printer \"%1\" is not available. Choose a printer in "
                                    "Printer Setup.")
                         .arg(QtPrinterSurface::nameOf(printer_)),
                     state_.AppTitle, Prompts::Icon::Exclamation);
    return false;
}

std::unique_ptr<PrinterSurface> PrintControlWindow::printerSurface() {
    std::unique_ptr<PrinterSurface> surface;
    // A surface factory skips the availability check, the file dialog and the paper choice. The
    // printer offset is applied either way.
    if (surfaceFactory_) {
        surface = surfaceFactory_();
    } else {
        if (!printerAvailable())
            return nullptr;
        // Cancelling the file dialog returns null, and the caller then prints nothing.
        if (PrinterChoice::printsToFile(printer_) && !chooseOutputFile())
            return nullptr;
        followDesignPaper();
        surface = PrinterChoice::surfaceFor(printer_);
    }
    if (surface)
        surface->setPageOffset(offset_);
    return surface;
}

bool PrintControlWindow::chooseOutputFile() {
    // Without a printer Qt's stand-in prints to a PDF file.
    printer_.setOutputFormat(QPrinter::PdfFormat);
    const QString path = PrintDestination::askFile(prompts_, state_.AppTitle, proposedOutputFile());
    if (path.isEmpty())
        return false;
    printer_.setOutputFileName(path);
    AppSettings().rememberFolder(AppSettings::Folder::PrintFiles, path);
    return true;
}

QString PrintControlWindow::proposedOutputFile() const {
    if (!printer_.outputFileName().isEmpty())
        return printer_.outputFileName();
    // The first file of a form is named after it, in the folder the last print file went to,
    // else beside the form.
    const QFileInfo form(document_.fileName());
    const bool named = !document_.fileName().isEmpty();
    const QString fallback =
        named && form.absoluteDir().exists() ? form.absolutePath() : QDir::homePath();
    const QString folder = AppSettings().startFolder(AppSettings::Folder::PrintFiles, fallback);
    const QString name = named ? form.completeBaseName() : QStringLiteral("labels");
    return QDir(folder).filePath(name + QStringLiteral(".pdf"));
}

void PrintControlWindow::reportDestination(const PrinterSurface& surface) {
    writtenFile_.clear();
    const int sheets = surface.pagesBegun();
    // The output line is cleared for factory surfaces, for a failed run and for a run that began
    // no sheet. The Open Folder button then hides too, because writtenFile_ stays empty.
    if (surfaceFactory_ || !surface.error().isEmpty() || sheets == 0) {
        Outputline->clear();
    } else if (PrinterChoice::printsToFile(printer_)) {
        writtenFile_ = printer_.outputFileName();
        Outputline->setText(PrintDestination::written(sheets, writtenFile_));
    } else {
        Outputline->setText(PrintDestination::sent(sheets, QtPrinterSurface::nameOf(printer_)));
    }
    Openfolderbutton->setVisible(!writtenFile_.isEmpty());
}

void PrintControlWindow::openOutputFolder() {
    if (!writtenFile_.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(writtenFile_).absolutePath()));
}

double PrintControlWindow::offsetUnitTwips() const {
    // The unit is chosen by the design's InchesFlag. offset_ itself is always kept in twips.
    return document_.sheetFormat().InchesFlag ? PrinterOffset::twipsPerInch
                                              : PrinterOffset::twipsPerMillimetre;
}

void PrintControlWindow::showOffsets() {
    const bool inches = document_.sheetFormat().InchesFlag;
    const double unit = offsetUnitTwips();
    for (QDoubleSpinBox* box : {Offsetx, Offsety}) {
        // Changing decimals or range can clamp the value and emit valueChanged. The blocker keeps
        // takeOffsets from saving that clamped value.
        const QSignalBlocker quiet(box);
        box->setDecimals(inches ? 3 : 2);
        box->setSingleStep(inches ? 0.005 : 0.1);
        // The range is set before the value, so the new value is not cut by the old unit's range.
        box->setRange(-PrinterOffset::mostTwips / unit, PrinterOffset::mostTwips / unit);
        box->setSuffix(inches ? QStringLiteral(" in") : QStringLiteral(" mm"));
    }
    const QSignalBlocker quietX(Offsetx);
    const QSignalBlocker quietY(Offsety);
    // With 1440 twips to the inch, an offset of 720 twips shows as 0.500 in.
    Offsetx->setValue(offset_.x() / unit);
    Offsety->setValue(offset_.y() / unit);
}

void PrintControlWindow::takeOffsets() {
    const double unit = offsetUnitTwips();
    // Both boxes are read on every change, and the pair is saved under the current printer's key.
    offset_ = QPointF(Offsetx->value() * unit, Offsety->value() * unit);
    AppSettings().setPrinterOffset(offsetOwner(), offset_);
}

void PrintControlWindow::previewSheets() {
    // Only one preview is open at a time. A hidden earlier dialog is deleted before a new one is
    // built.
    if (running_ || (preview_ && preview_->isVisible()))
        return;
    if (!preview_.isNull())
        delete preview_.data();
    if (!surfaceFactory_ && !printerAvailable())
        return;
    // The preview lays the pages out as the chosen printer prints them.
    if (!surfaceFactory_ && PrinterChoice::printsToFile(printer_))
        printer_.setOutputFormat(QPrinter::PdfFormat);
    followDesignPaper();
    const std::optional<ImportSettings> import = importSettings();
    if (!import)
        return;
    const PreviewRun::Settings settings{Filepanel->text(),
                                        sheetField_->text(),
                                        markercheck->isChecked(),
                                        Startfield->value(),
                                        offset_,
                                        runState_.ScreenTwipsPerPixel,
                                        *import};
    preview_ =
        new PrintPreviewDialog(document_.design(), settings, printer_, state_.AppTitle, this);
    // start runs the run's checks through the prompts. When it fails, the dialog is deleted
    // without being shown.
    if (!preview_->start(prompts_)) {
        delete preview_.data();
        return;
    }
    // Queued, so printSheets runs from the event loop after the dialog's signal handler has
    // returned.
    connect(preview_, &PrintPreviewDialog::printRequested, this, &PrintControlWindow::printSheets,
            Qt::QueuedConnection);
    preview_->open();
}

void PrintControlWindow::printCalibration() {
    if (running_)
        return;
    // Takes the same surface path as a print run, so the calibration sheet carries the current
    // offsets.
    const std::unique_ptr<PrinterSurface> surface = printerSurface();
    if (!surface)
        return;
    setBusy(true);
    const SheetFormat& format = document_.sheetFormat();
    const std::optional<QString> refusal = CalibrationSheet::print(
        format, PrinterOffset::describe(offset_, format.InchesFlag), *surface);
    setBusy(false);
    reportDestination(*surface);
    // A refusal from the calibration sheet is shown in place of any surface error.
    const QString problem = refusal.value_or(surface->error());
    if (!problem.isEmpty())
        prompts_.message(problem, state_.AppTitle, Prompts::Icon::Exclamation);
}

void PrintControlWindow::printSheets() {
    if (running_)
        return;
    // The Records entry is checked first, so a bad range stops the run before any file dialog
    // opens.
    const std::optional<ImportSettings> import = importSettings();
    if (!import)
        return;
    runState_.Import = *import;
    const std::unique_ptr<PrinterSurface> surface = printerSurface();
    if (!surface)
        return;
    // running_ guards against re-entry, because yield processes events during the run and Print,
    // the menu or a queued preview request could otherwise start a second run.
    running_ = true;
    Printbutton->setEnabled(false);
    Closebutton->setEnabled(false);
    emit runningChanged(true);
    // What the run leaves in the sheet format is set before it starts; the run itself prints
    // a copy of the design.
    document_.applyPrintRunSettings(markercheck->isChecked());
    // The run is synchronous. It calls back into this window's showStatus, setBusy, yield and the
    // field accessors while it goes.
    PrintRun(document_.design(), runState_, *this, prompts_, state_.AppTitle).run(*surface);
    running_ = false;
    Printbutton->setEnabled(true);
    Closebutton->setEnabled(true);
    emit runningChanged(false);
    reportDestination(*surface);
    // Errors are reported after the buttons are enabled again and the output line is updated.
    if (!surface->error().isEmpty())
        prompts_.message(surface->error(), state_.AppTitle, Prompts::Icon::Exclamation);
}

void PrintControlWindow::closeEvent(QCloseEvent* event) {
    // Closing while a run goes on stops the run instead; the window closes once it has ended.
    if (running_) {
        requestStop();
        event->ignore();
        return;
    }
    // So does a preview that is still counting its pages.
    if (preview_ && preview_->counting()) {
        preview_->close();
        event->ignore();
        return;
    }
    ChildWindow::closeEvent(event);
}

QString PrintControlWindow::importFileName() const {
    return Filepanel->text();
}

void PrintControlWindow::setImportFileName(const QString& path) {
    Filepanel->setText(path);
}

QString PrintControlWindow::sheetCountText() const {
    return sheetField_->text();
}

void PrintControlWindow::setSheetCountText(const QString& text) {
    sheetField_->setText(text);
}

bool PrintControlWindow::cropMarksChecked() const {
    return markercheck->isChecked();
}

int PrintControlWindow::firstLabel() const {
    return Startfield->value();
}

void PrintControlWindow::showStatus(const QString& text) {
    Statusbox->setText(text);
}

void PrintControlWindow::setBusy(bool busy) {
    // Tracking busy_ keeps the override cursor pushed and restored once each. Qt stacks override
    // cursors, so repeated calls would otherwise leave the wait cursor behind.
    if (busy == busy_)
        return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void PrintControlWindow::yield() {
    // Lets clicks, Stop and repaints reach the window between steps of a run.
    QCoreApplication::processEvents();
}
