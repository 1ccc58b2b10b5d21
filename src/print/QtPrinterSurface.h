// Prints on a printer through QPrinter: the painter's origin is the printer's printable corner
// and one printer pixel is one dot of the printer's resolution.
#pragma once

#include "print/PainterSurface.h"

class QPrinter;

class QtPrinterSurface : public PainterSurface {
public:
    // The job starts with the first page drawn, so a run that prints nothing sends nothing.
    explicit QtPrinterSurface(QPrinter& printer);
    ~QtPrinterSurface() override;

protected:
    void beginPage(int number) override;
    void endPage(int) override {}

private:
    QPrinter& printer_;
};
