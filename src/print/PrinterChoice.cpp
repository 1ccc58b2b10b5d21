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
    const QRectF page =
        layout.fullRect(QPageLayout::Inch).marginsRemoved(layout.margins(QPageLayout::Inch));
    const QRectF pageTwips(page.topLeft() * twipsPerInch, page.size() * twipsPerInch);
    // The painter starts at the page rectangle's corner, or at the paper's in full-page mode.
    const QPointF painterOrigin = printer.fullPage() ? QPointF() : pageTwips.topLeft();
    if (!printsToFile(printer))
        // The page rectangle is where the printer prints.
        return {layout.fullRect(QPageLayout::Inch).size() * twipsPerInch,
                twipsPerInch / std::max(1, printer.resolution()), pageTwips, painterOrigin};
    // A file takes the whole paper, as the PDF back end prints it.
    const QSizeF paper = PainterSurface::paperTwips(layout.pageSize());
    return {paper, PainterSurface::officePixel, QRectF(QPointF(), paper), painterOrigin};
}

std::unique_ptr<PrinterSurface> surfaceFor(QPrinter& printer) {
    if (!printsToFile(printer))
        return std::make_unique<QtPrinterSurface>(printer, pageGeometry(printer));
    if (printer.outputFileName().isEmpty())
        return nullptr;
    return std::make_unique<PdfSurface>(printer.outputFileName(), printer.pageLayout().pageSize());
}

} // namespace PrinterChoice
