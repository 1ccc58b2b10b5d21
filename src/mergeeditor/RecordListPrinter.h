// Prints the rows of an import file as a plain list: each cell with text on a line of its own,
// an empty line after each row, an inch in from the left and half an inch down.
#pragma once

#include <QList>
#include <QStringList>

class PrinterSurface;

namespace RecordListPrinter {

// Prints `copies` copies of the list, each starting on a page of its own, and ends the
// document. A line that would run past the printable area's bottom starts a new page.
void print(PrinterSurface& surface, const QList<QStringList>& rows, int copies);

} // namespace RecordListPrinter
