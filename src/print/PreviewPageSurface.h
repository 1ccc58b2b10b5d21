// Draws one page of a print run on a printer, for the print preview: the pages before it and
// after it are run through without drawing, so a preview never holds more than one page.
#pragma once

#include "print/QtPrinterSurface.h"

class PreviewPageSurface : public QtPrinterSurface {
public:
    // Draws page `page` (from 1) with the geometry that `printer` prints with; page 0 draws none.
    PreviewPageSurface(QPrinter& printer, const PrinterChoice::PageGeometry& geometry, int page);
    ~PreviewPageSurface() override;

protected:
    void beginPage(int number) override;
    void endDocument() override;

private:
    int page_;
};
