// Where a QPrinter's pages go: a real printer through QtPrinterSurface, or, when the printer
// prints to a file (Qt's stand-in on a machine without printers), the PDF back end writing that
// file, so the QPrinter never becomes active and keeps its settings for the next set-up.
#pragma once

#include "print/PageGeometry.h"

#include <memory>

class PrinterSurface;
class QPrinter;

namespace PrinterChoice {

// True when the pages go to a file: the printer is set to PDF, or the machine has no printer.
bool printsToFile(const QPrinter& printer);
// The page of the printer; a printer that prints to a file has the PDF back end's page, so a
// preview on it shows what the file will hold.
PageGeometry pageGeometry(const QPrinter& printer);
// The surface for the printer; none when it prints to a file that has not been chosen.
std::unique_ptr<PrinterSurface> surfaceFor(QPrinter& printer);

} // namespace PrinterChoice
