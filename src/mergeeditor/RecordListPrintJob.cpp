// Printing the Merge File Editor's list.
#include "mergeeditor/RecordListPrintJob.h"

#include "base/BusyPointer.h"
#include "base/Prompts.h"
#include "mergeeditor/RecordListPrinter.h"
#include "print/PrinterChoice.h"
#include "print/PrinterSurface.h"

#include <QPrinterInfo>
#include <algorithm>

RecordListPrintJob::RecordListPrintJob(Prompts& prompts, QString title)
    : prompts_(prompts), title_(std::move(title)) {}

std::unique_ptr<PrinterSurface> RecordListPrintJob::surface() {
    if (surfaceFactory_)
        return surfaceFactory_();
    // Without a printer the dialog offers a PDF file, which the PDF back end writes.
    if (PrinterChoice::printsToFile(printer_) && printer_.outputFileName().isEmpty()) {
        prompts_.message(QStringLiteral("No printer is installed: choose a file to print to."),
                         title_, Prompts::Icon::Exclamation);
        return nullptr;
    }
    return PrinterChoice::surfaceFor(printer_);
}

void RecordListPrintJob::run(const QList<QStringList>& rows) {
    if (QPrinterInfo::availablePrinters().isEmpty())
        printer_.setOutputFormat(QPrinter::PdfFormat);
    if (!prompts_.printSetup(printer_))
        return;
    // The list is printed once per copy asked for, so the printer itself makes one.
    const int copies = std::max(1, printer_.copyCount());
    printer_.setCopyCount(1);
    QString error;
    if (const std::unique_ptr<PrinterSurface> target = surface()) {
        const BusyPointer busy;
        RecordListPrinter::print(*target, rows, copies);
        error = target->error();
    }
    printer_.setCopyCount(copies);
    if (!error.isEmpty())
        prompts_.message(error, title_, Prompts::Icon::Exclamation);
}
