// The printed list of import records.
#include "mergeeditor/RecordListPrinter.h"

#include "print/PrinterSurface.h"

namespace {

// The list's origin from the printable area's corner.
constexpr double listLeft = 1440;
constexpr double listTop = 720;
// The printable area lies a quarter inch in from each paper edge.
constexpr double printableInset = 360;

class ListPage {
public:
    explicit ListPage(PrinterSurface& surface)
        : surface_(surface), bottom_(surface.paperHeight() - 2 * printableInset - listTop) {}

    void startCopy(bool first) {
        if (!first)
            surface_.newPage();
        surface_.ScaleLeft = -listLeft;
        surface_.ScaleTop = -listTop;
        surface_.CurrentX = 0;
        surface_.CurrentY = 0;
    }

    void printLine(const QString& line) {
        // A page holds at least one line, however small the paper.
        if (surface_.CurrentY > 0 && surface_.CurrentY + surface_.lineHeight() > bottom_)
            surface_.newPage();
        surface_.printLine(line);
    }

private:
    PrinterSurface& surface_;
    const double bottom_;
};

} // namespace

namespace RecordListPrinter {

void print(PrinterSurface& surface, const QList<QStringList>& rows, int copies) {
    ListPage page(surface);
    for (int copy = 0; copy < copies; ++copy) {
        page.startCopy(copy == 0);
        for (const QStringList& row : rows) {
            for (const QString& cell : row)
                if (!cell.isEmpty())
                    for (const QString& line : PrinterSurface::splitLines(cell))
                        page.printLine(line);
            page.printLine(QString());
        }
    }
    surface.endDoc();
}

} // namespace RecordListPrinter
