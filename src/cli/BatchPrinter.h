// Runs the print run of a form file without a window, as the command line asks: into PDF, SVG
// or PNG files or onto a CUPS printer, messages on standard error. A printer gets the PDF the
// run wrote, through CUPS's lp, so the batch printer needs no printing library of its own and
// reports CUPS's own reason when a printer refuses the job.
#pragma once

#include "cli/BatchOptions.h"

#include <memory>

class Design;
class PrinterSurface;

class BatchPrinter {
public:
    enum ExitStatus { Printed = 0, NotPrinted = 1, UsageError = 2 };

    explicit BatchPrinter(BatchOptions options);
    ExitStatus run();

private:
    std::unique_ptr<PrinterSurface> surfaceFor(const QString& pdfPath) const;
    // Prints the form's labels, or its calibration sheet; false when the run was refused or
    // failed (and said why).
    bool printDesign(const Design& design, PrinterSurface& surface) const;
    bool printCalibration(const Design& design, PrinterSurface& surface) const;
    bool sendToPrinter(const QString& pdfPath) const;
    // Whether the CUPS scheduler answers.
    static bool schedulerRuns();
    static ExitStatus listPrinters();
    ExitStatus listStocks() const;
    // Gives the design the --stock's sheet format and paper; false, after saying why, when the
    // value names no stock that can be chosen.
    bool takeStock(Design& design) const;

    BatchOptions options_;
};
