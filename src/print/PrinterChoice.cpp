// Choosing the surface for a QPrinter.
#include "print/PrinterChoice.h"

#include "print/PdfSurface.h"
#include "print/QtPrinterSurface.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace PrinterChoice {

bool printsToFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat ||
           QPrinterInfo::availablePrinters().isEmpty();
}

std::unique_ptr<PrinterSurface> surfaceFor(QPrinter& printer) {
    if (!printsToFile(printer))
        return std::make_unique<QtPrinterSurface>(printer);
    if (printer.outputFileName().isEmpty())
        return nullptr;
    return std::make_unique<PdfSurface>(printer.outputFileName(), printer.pageLayout().pageSize());
}

} // namespace PrinterChoice
