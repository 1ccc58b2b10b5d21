// Print in the Merge File Editor: the print dialog, then the rows printed as a list once per
// copy asked for, on the printer chosen or, without one, into the PDF file chosen; a failure is
// told in its own words.
#pragma once

#include <QList>
#include <QPrinter>
#include <QStringList>
#include <functional>
#include <memory>

class PrinterSurface;
class Prompts;

class RecordListPrintJob {
public:
    using SurfaceFactory = std::function<std::unique_ptr<PrinterSurface>()>;

    // Messages carry `title`.
    RecordListPrintJob(Prompts& prompts, QString title);

    void run(const QList<QStringList>& rows);

    // Where the list is printed; the printer chosen in the print dialog unless replaced (tests).
    void setSurfaceFactory(SurfaceFactory factory) { surfaceFactory_ = std::move(factory); }
    QPrinter& printer() { return printer_; }

private:
    std::unique_ptr<PrinterSurface> surface();

    Prompts& prompts_;
    const QString title_;
    // Pages laid out at the printer's own resolution, not the screen's.
    QPrinter printer_{QPrinter::HighResolution};
    SurfaceFactory surfaceFactory_;
};
