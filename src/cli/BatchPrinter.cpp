// The batch printer's run.
#include "cli/BatchPrinter.h"

#include "cli/ConsolePrompts.h"
#include "cli/ConsoleRunView.h"
#include "cli/InputGuard.h"
#include "cli/StandardOutput.h"
#include "cli/StockChoice.h"
#include "document/Design.h"
#include "document/FormFileReader.h"
#include "print/CalibrationSheet.h"
#include "print/PdfSurface.h"
#include "print/PngSurface.h"
#include "print/PrintRun.h"
#include "print/PrintRunState.h"
#include "print/PrinterOffset.h"
#include "print/SvgSurface.h"
#include "render/PictureLocator.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Long enough for a slow scheduler, short enough that a run never hangs on one.
constexpr int cupsCommandMs = 60000;

} // namespace

BatchPrinter::BatchPrinter(BatchOptions options) : options_(std::move(options)) {}

// SVG and PNG write straight to the output file, while every other output, the printer included,
// writes a PDF at `pdfPath`. That is how a printer run gets a PDF to hand to lp.
std::unique_ptr<PrinterSurface> BatchPrinter::surfaceFor(const QString& pdfPath) const {
    switch (options_.output) {
    case BatchOptions::Output::Svg:
        return std::make_unique<SvgSurface>(options_.outputFile, options_.paper);
    case BatchOptions::Output::Png:
        return std::make_unique<PngSurface>(options_.outputFile, options_.paper,
                                            options_.dotsPerInch);
    default:
        return std::make_unique<PdfSurface>(pdfPath, options_.paper);
    }
}

// Runs lp on the named printer with the form's file name as the job title. It fails on a timeout,
// a crash or any nonzero exit code.
bool BatchPrinter::sendToPrinter(const QString& pdfPath) const {
    QProcess lp;
    // The job is named after the form; "--" keeps a file name that starts with a dash from
    // reading as an option.
    lp.start(QStringLiteral("lp"),
             {QStringLiteral("-d"), options_.printerName, QStringLiteral("-t"),
              QFileInfo(options_.formFile).fileName(), QStringLiteral("--"), pdfPath});
    if (!lp.waitForFinished(cupsCommandMs) || lp.exitStatus() != QProcess::NormalExit ||
        lp.exitCode() != 0) {
        // Stops an lp that is still running when the wait timed out, so it does not outlive the
        // run.
        lp.kill();
        // Prefers lp's own standard error; when that is empty, for example when lp could not be
        // started, QProcess's error text is reported instead.
        const QString reason = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        ConsolePrompts::tell(
            QStringLiteral("Cannot print on %1: %2")
                .arg(options_.printerName, reason.isEmpty() ? lp.errorString() : reason));
        return false;
    }
    return true;
}

// True only when lpstat -r exits normally with code 0 and its trimmed output is exactly "scheduler
// is running"; any other answer counts as no scheduler.
bool BatchPrinter::schedulerRuns() {
    QProcess lpstat;
    // The answer is read, so it is asked for in lpstat's own words, whatever the locale.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    lpstat.setProcessEnvironment(environment);
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-r")});
    const bool answered = lpstat.waitForFinished(cupsCommandMs) &&
                          lpstat.exitStatus() == QProcess::NormalExit && lpstat.exitCode() == 0;
    if (!answered)
        lpstat.kill();
    return answered && lpstat.readAllStandardOutput().trimmed() == "scheduler is running";
}

BatchPrinter::ExitStatus BatchPrinter::listPrinters() {
    // The scheduler is asked first, so an unreachable CUPS gets one clear message instead of
    // whatever lpstat -e would say.
    if (!schedulerRuns()) {
        ConsolePrompts::tell(
            QStringLiteral("Cannot list the printers: the CUPS scheduler cannot be reached."));
        return NotPrinted;
    }
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-e")});
    if (!lpstat.waitForFinished(cupsCommandMs) || lpstat.exitStatus() != QProcess::NormalExit ||
        lpstat.exitCode() != 0) {
        lpstat.kill();
        const QString reason = QString::fromLocal8Bit(lpstat.readAllStandardError()).trimmed();
        ConsolePrompts::tell(QStringLiteral("Cannot list the printers: %1")
                                 .arg(reason.isEmpty() ? lpstat.errorString() : reason));
        return NotPrinted;
    }
    const QByteArray names = lpstat.readAllStandardOutput();
    // An empty list is reported on standard error, but it is still written out, so the exit status
    // depends only on the write.
    if (names.trimmed().isEmpty())
        ConsolePrompts::tell(QStringLiteral("CUPS offers no printers."));
    return StandardOutput::write(names) ? Printed : NotPrinted;
}

// Each run gets a fresh PrintRunState carrying the command line's import settings. The view feeds
// the run the import file, sheet count, crop marks and first label, and its destructor at the end
// of this method restores the default Ctrl+C handling. Every outcome except Refused and Failed
// counts as printed.
bool BatchPrinter::printDesign(const Design& design, PrinterSurface& surface) const {
    ConsolePrompts prompts;
    PrintRunState state;
    state.Import = options_.import;
    ConsoleRunView view(state, options_.importFile, options_.sheetCount, options_.cropMarks,
                        options_.firstLabel);
    const PrintRun::Outcome outcome = PrintRun(design, state, view, prompts).run(surface);
    return outcome != PrintRun::Outcome::Refused && outcome != PrintRun::Outcome::Failed;
}

bool BatchPrinter::printCalibration(const Design& design, PrinterSurface& surface) const {
    // The legend states the printer offset in the units the sheet format's InchesFlag selects; a
    // returned text means the sheet was refused.
    const QString legend = PrinterOffset::describe(options_.offset, design.SheetFormat.InchesFlag);
    if (const std::optional<QString> refusal =
            CalibrationSheet::print(design.SheetFormat, legend, surface)) {
        ConsolePrompts::tell(*refusal);
        return false;
    }
    return true;
}

BatchPrinter::ExitStatus BatchPrinter::listStocks() const {
    const LabelStockCatalogue catalogue = LabelStockCatalogue::installed();
    // Empty `stockWords` lists every stock; with no matching line the run ends as NotPrinted.
    const QStringList lines = StockChoice::listLines(catalogue, options_.stockWords);
    if (lines.isEmpty()) {
        ConsolePrompts::tell(
            QStringLiteral("No label stock matches \"%1\".").arg(options_.stockWords));
        return NotPrinted;
    }
    // Lines are joined with newlines plus a final one, then encoded in the local 8-bit encoding.
    return StandardOutput::write((lines.join(u'\n') + u'\n').toLocal8Bit()) ? Printed : NotPrinted;
}

bool BatchPrinter::takeStock(Design& design) const {
    const LabelStockCatalogue catalogue = LabelStockCatalogue::installed();
    const std::variant<const LabelStock*, QString> choice =
        StockChoice::pick(catalogue, options_.stock);
    if (const QString* refusal = std::get_if<QString>(&choice)) {
        ConsolePrompts::tell(*refusal);
        return false;
    }
    // Only the sheet format is replaced; the paper follows from it because run reads printPaper()
    // after this call when --paper is absent.
    design.SheetFormat = *std::get<const LabelStock*>(choice)->sheetFormat();
    return true;
}

// Order matters here. The list requests end the run before any form is read. The output is checked
// against the inputs once before reading the form and again with the design. The stock is applied
// before the paper is derived from the sheet format.
BatchPrinter::ExitStatus BatchPrinter::run() {
    if (options_.listPrinters)
        return listPrinters();
    if (options_.listStocks)
        return listStocks();
    if (const std::optional<QString> clash = InputGuard::overwrittenInput(options_)) {
        ConsolePrompts::tell(*clash);
        return UsageError;
    }
    // A missing path or a directory is refused here, before the reader is tried.
    if (!QFileInfo(options_.formFile).isFile()) {
        ConsolePrompts::tell(options_.formFile + QStringLiteral(" form file not found"));
        return NotPrinted;
    }
    Design design;
    // Any result other than Read is reported as the same message.
    if (FormFileReader::read(options_.formFile, design) != FormFileReader::Result::Read) {
        ConsolePrompts::tell(QStringLiteral("Incompatible format."));
        return NotPrinted;
    }
    // Pictures that travelled with the form are found beside it.
    const QStringList missingPictures = PictureLocator(options_.formFile).resolve(design);
    // Missing pictures are only reported; the run goes on without them.
    if (!missingPictures.isEmpty())
        ConsolePrompts::tell(PictureLocator::missingMessage(missingPictures));
    // Checked again after the pictures are resolved, so the picture paths compared are the ones
    // the sheets will read.
    if (const std::optional<QString> clash = InputGuard::overwrittenInput(options_, &design)) {
        ConsolePrompts::tell(*clash);
        return UsageError;
    }
    if (!options_.stock.isEmpty() && !takeStock(design))
        return UsageError;
    if (!options_.paperGiven) {
        options_.paper = design.SheetFormat.printPaper();
        // The PNG size budget is checked here against the paper just derived and the chosen dots
        // per inch.
        if (options_.output == BatchOptions::Output::Png) {
            if (const std::optional<QString> refusal =
                    PngSurface::overBudget(options_.paper, options_.dotsPerInch)) {
                ConsolePrompts::tell(*refusal);
                return UsageError;
            }
        }
    }
    // Without -o a printer run prints from a PDF of its own.
    QTemporaryDir scratch;
    // The scratch folder lives until run returns, so its PDF still exists while lp reads it.
    const QString pdfPath = options_.outputFile.isEmpty()
                                ? scratch.filePath(QStringLiteral("pressfolio.pdf"))
                                : options_.outputFile;
    const std::unique_ptr<PrinterSurface> surface = surfaceFor(pdfPath);
    // The offset moves everything on every page the surface writes.
    surface->setPageOffset(options_.offset);
    const bool printed =
        options_.calibration ? printCalibration(design, *surface) : printDesign(design, *surface);
    // A failed write ends the run at once; the surface says why.
    if (!surface->error().isEmpty()) {
        ConsolePrompts::tell(surface->error());
        return NotPrinted;
    }
    if (!printed)
        return NotPrinted;
    // A run that reports success but began no page still fails, and nothing is sent to a printer.
    if (surface->pagesBegun() == 0) {
        ConsolePrompts::tell(QStringLiteral("No pages were printed."));
        return NotPrinted;
    }
    // The PDF goes to the printer only after every earlier check has passed.
    if (!options_.printerName.isEmpty() && !sendToPrinter(pdfPath))
        return NotPrinted;
    return Printed;
}
