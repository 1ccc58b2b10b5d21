// The batch printer's run.
#include "cli/BatchPrinter.h"

#include "cli/ConsolePrompts.h"
#include "cli/ConsoleRunView.h"
#include "cli/InputGuard.h"
#include "document/Design.h"
#include "document/FormFileReader.h"
#include "print/PdfSurface.h"
#include "print/PngSurface.h"
#include "print/PrintRun.h"
#include "print/PrintRunState.h"
#include "print/SvgSurface.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

BatchPrinter::BatchPrinter(BatchOptions options) : options_(std::move(options)) {}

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

bool BatchPrinter::sendToPrinter(const QString& pdfPath) const {
    QProcess lp;
    // "--" keeps a file name that starts with a dash from reading as an option.
    lp.start(QStringLiteral("lp"),
             {QStringLiteral("-d"), options_.printerName, QStringLiteral("--"), pdfPath});
    if (!lp.waitForFinished(120000) || lp.exitStatus() != QProcess::NormalExit ||
        lp.exitCode() != 0) {
        const QString reason = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        ConsolePrompts::tell(
            QStringLiteral("Cannot print on %1: %2")
                .arg(options_.printerName, reason.isEmpty() ? lp.errorString() : reason));
        return false;
    }
    return true;
}

BatchPrinter::ExitStatus BatchPrinter::run() {
    if (const std::optional<QString> clash = InputGuard::overwrittenInput(options_)) {
        ConsolePrompts::tell(*clash);
        return UsageError;
    }
    if (!QFileInfo(options_.formFile).isFile()) {
        ConsolePrompts::tell(options_.formFile + QStringLiteral(" form file not found"));
        return NotPrinted;
    }
    Design design;
    if (FormFileReader::read(options_.formFile, design) != FormFileReader::Result::Read) {
        ConsolePrompts::tell(QStringLiteral("Incompatible format."));
        return NotPrinted;
    }
    // Without -o a printer run prints from a PDF of its own.
    QTemporaryDir scratch;
    const QString pdfPath = options_.outputFile.isEmpty()
                                ? scratch.filePath(QStringLiteral("pressfolio.pdf"))
                                : options_.outputFile;
    const std::unique_ptr<PrinterSurface> surface = surfaceFor(pdfPath);
    ConsolePrompts prompts;
    PrintRun::Outcome outcome;
    {
        PrintRunState state;
        ConsoleRunView view(state, options_.importFile, options_.sheetCount, options_.cropMarks);
        outcome = PrintRun(design, state, view, prompts).run(*surface);
    }
    if (outcome == PrintRun::Outcome::Refused || outcome == PrintRun::Outcome::Failed)
        return NotPrinted;
    if (!surface->error().isEmpty()) {
        ConsolePrompts::tell(surface->error());
        return NotPrinted;
    }
    if (surface->pagesBegun() == 0) {
        ConsolePrompts::tell(QStringLiteral("No pages were printed."));
        return NotPrinted;
    }
    if (!options_.printerName.isEmpty() && !sendToPrinter(pdfPath))
        return NotPrinted;
    return Printed;
}
