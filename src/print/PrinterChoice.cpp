// Choosing the surface for a QPrinter.
#include "print/PrinterChoice.h"

#include "print/PdfSurface.h"
#include "print/QtPrinterSurface.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace PrinterChoice {
namespace {

constexpr double twipsPerInch = 1440.0;

} // namespace

bool printsToFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat ||
           QPrinterInfo::availablePrinters().isEmpty();
}

PageGeometry pageGeometry(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    if (!printsToFile(printer))
        // The painter on a printer already starts at the printable area's corner.
        return {layout.fullRect(QPageLayout::Inch).size() * twipsPerInch,
                twipsPerInch / std::max(1, printer.resolution()), QPointF(0, 0)};
    const QPointF painterOrigin =
        printer.fullPage() ? QPointF()
                           : layout.paintRect(QPageLayout::Inch).topLeft() * twipsPerInch;
    const QPointF corner(PainterSurface::officeMargin, PainterSurface::officeMargin);
    return {PainterSurface::paperTwips(layout.pageSize()), PainterSurface::officePixel,
            corner - painterOrigin};
}

std::unique_ptr<PrinterSurface> surfaceFor(QPrinter& printer) {
    if (!printsToFile(printer))
        return std::make_unique<QtPrinterSurface>(printer);
    if (printer.outputFileName().isEmpty())
        return nullptr;
    return std::make_unique<PdfSurface>(printer.outputFileName(), printer.pageLayout().pageSize());
}

} // namespace PrinterChoice
