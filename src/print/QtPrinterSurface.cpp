// The printer back end of the printer surface.
#include "print/QtPrinterSurface.h"

#include <QPrinter>
#include <cups/cups.h>

QtPrinterSurface::QtPrinterSurface(QPrinter& printer, const PrinterChoice::PageGeometry& page)
    : PainterSurface(page.paper.width(), page.paper.height(), page.pixelTwips), printer_(printer),
      printableCorner_(page.printable.topLeft() - page.painterOrigin) {
    setPrintableArea(page.printable);
}

QtPrinterSurface::~QtPrinterSurface() {
    endDoc();
}

QString QtPrinterSurface::nameOf(const QPrinter& printer) {
    return printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName();
}

bool QtPrinterSurface::beginPainting(int number) {
    if (!beginPagedPage(printer_, number)) {
        setError(QStringLiteral("The printer \"%1\" cannot print.").arg(nameOf(printer_)));
        return false;
    }
    setPageTransform(printer_.resolution(), printableCorner_);
    return true;
}

void QtPrinterSurface::beginPage(int number) {
    beginPainting(number);
}

void QtPrinterSurface::endDocument() {
    const bool sent = painter().isActive();
    // Ending the painter hands the job to CUPS; Qt keeps CUPS's answer to itself, but CUPS keeps
    // the last answer of this thread.
    PainterSurface::endDocument();
    if (!sent || printer_.outputFormat() != QPrinter::NativeFormat)
        return;
    if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        setError(QStringLiteral("The printer \"%1\" did not take the job: %2")
                     .arg(nameOf(printer_), QString::fromLocal8Bit(cupsLastErrorString())));
}
