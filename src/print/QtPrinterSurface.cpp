// The printer back end of the printer surface.
#include "print/QtPrinterSurface.h"

#include <QPrinter>

namespace {

constexpr double twipsPerInch = 1440.0;

QSizeF paperOf(const QPrinter& printer) {
    return printer.pageLayout().fullRect(QPageLayout::Inch).size() * twipsPerInch;
}

} // namespace

QtPrinterSurface::QtPrinterSurface(QPrinter& printer)
    : PainterSurface(paperOf(printer).width(), paperOf(printer).height(),
                     twipsPerInch / std::max(1, printer.resolution())),
      printer_(printer) {}

QtPrinterSurface::~QtPrinterSurface() {
    endDoc();
}

void QtPrinterSurface::beginPage(int number) {
    if (!beginPagedPage(printer_, number)) {
        const QString name =
            printer_.printerName().isEmpty() ? printer_.outputFileName() : printer_.printerName();
        setError(QStringLiteral("The printer \"%1\" cannot print.").arg(name));
        return;
    }
    // The painter on a printer already starts at the printable area's corner.
    setPageTransform(printer_.resolution(), {0, 0});
}
