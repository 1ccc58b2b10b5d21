// Runs the print run of a form file without a window, as the command line asks: into PDF, SVG
// or PNG files or onto a printer, messages on standard error.
#pragma once

#include "cli/BatchOptions.h"

#include <memory>

class PrinterSurface;

class BatchPrinter {
public:
    enum ExitStatus { Printed = 0, NotPrinted = 1, UsageError = 2 };

    explicit BatchPrinter(BatchOptions options);
    ExitStatus run();

private:
    std::unique_ptr<PrinterSurface> surfaceFor(const QString& pdfPath) const;
    bool sendToPrinter(const QString& pdfPath) const;

    BatchOptions options_;
};
