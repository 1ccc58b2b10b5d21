// One page of a print run on a preview printer.
#include "print/PreviewPageSurface.h"

PreviewPageSurface::PreviewPageSurface(QPrinter& printer,
                                       const PrinterChoice::PageGeometry& geometry, int page)
    : QtPrinterSurface(printer, geometry), page_(page) {}

PreviewPageSurface::~PreviewPageSurface() {
    endDoc();
}

void PreviewPageSurface::beginPage(int number) {
    // The painter is only active on the page shown; drawing elsewhere goes nowhere.
    if (number == page_)
        beginPainting(1);
    else if (painter().isActive())
        painter().end();
}

void PreviewPageSurface::endDocument() {
    // A preview sends no job, so the printer's check of the job's answer is passed over.
    PainterSurface::endDocument(); // NOLINT(bugprone-parent-virtual-call)
}
