// Prints on a printer through QPrinter: page coordinates start at the corner of the printer's
// page rectangle, the part of the paper it prints on, and one printer pixel is one dot of the
// printer's resolution. A CUPS printer that refuses the job, or is gone by the time it is sent, is
// reported as the surface's error.
#pragma once

#include "print/PageGeometry.h"
#include "print/PainterSurface.h"

class QPrinter;

class QtPrinterSurface : public PainterSurface {
public:
    // The job starts with the first page drawn, so a run that prints nothing sends nothing.
    QtPrinterSurface(QPrinter& printer, const PrinterChoice::PageGeometry& page);
    ~QtPrinterSurface() override;

    // The printer's name, or its file when it prints to one.
    static QString nameOf(const QPrinter& printer);

protected:
    void beginPage(int number) override;
    void endPage(int) override {}
    void endDocument() override;
    // Begins the painter on the printer's current page, in page twips.
    bool beginPainting(int number);

private:
    QPrinter& printer_;
    // The printable area's corner, in twips from the painter's origin.
    QPointF printableCorner_;
};
