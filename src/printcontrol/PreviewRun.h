// The print run behind the print preview. Every page shown is a fresh run of the same design,
// import file and settings that Print would use, stopped as soon as that page is done. The runs
// keep checkpoints every few pages, and a page is run from the nearest one before it without
// drawing the pages in between. So the first page of any run shows at once, a page far into a
// long run as quickly once the pages are counted, and only the page on the screen is ever held.
#pragma once

#include "document/Design.h"
#include "print/PrintRunState.h"
#include "print/PrintRunView.h"

#include <QPointF>
#include <functional>
#include <map>
#include <optional>

class PrinterSurface;
class Prompts;
class QPrinter;

class PreviewRun : private PrintRunView {
public:
    // What a run in the Print Control window reads.
    struct Settings {
        QString importFile;
        QString sheetCount;
        bool cropMarks = false;
        int firstLabel = 1;
        // Twips.
        QPointF offset;
        double screenTwipsPerPixel = ScreenScale::standardTwipsPerPixel;
        // The import file's header line and the records printed.
        ImportSettings import;
    };

    PreviewRun(const Design& design, const Settings& settings, const QString& messageTitle);

    // Runs the checks of a print run, asking and telling through `prompts`, and the first sheet
    // without drawing; false when the run would print nothing (the prompts said why).
    bool check(QPrinter& printer, Prompts& prompts);
    // Draws page `page` (from 1) on `target`, laid out as on `printer`; the number of pages the
    // run had begun when it stopped.
    int drawPage(QPrinter& printer, QPrinter& target, int page);
    // Runs through every page without drawing and returns their number; `keepGoing` is asked
    // now and then and ends the count early (no value) when it says no.
    std::optional<int> countPages(QPrinter& printer, const std::function<bool()>& keepGoing);
    // The labels the last run began, each reading its record when importing; a run stopped
    // after a page counts the first label of the next. A run taken up at a checkpoint counts
    // from there.
    qint64 labelsPlaced() const { return labelsPlaced_; }

    // A checkpoint is kept at the first of every so many pages.
    static constexpr int pagesPerCheckpoint = 10;

private:
    // Runs up to and including page `last` (0: every page), drawing page `drawn` (0: none).
    int run(QPrinter& geometry, QPrinter& target, int drawn, int last, Prompts& prompts);
    // The checkpoint furthest on at or before `page`; none before the second checkpoint page.
    std::optional<PrintRunCheckpoint> checkpointUpTo(int page) const;
    void keepCheckpoint(const PrintRunCheckpoint& checkpoint);

    QString importFileName() const override { return settings_.importFile; }
    void setImportFileName(const QString&) override {}
    QString sheetCountText() const override { return settings_.sheetCount; }
    void setSheetCountText(const QString& text) override;
    bool cropMarksChecked() const override { return settings_.cropMarks; }
    int firstLabel() const override { return settings_.firstLabel; }
    void showStatus(const QString&) override {}
    void setBusy(bool) override {}
    void yield() override;

    const Design design_;
    Settings settings_;
    QString messageTitle_;
    qint64 labelsPlaced_ = 0;
    // By sheet (= page).
    std::map<qint64, PrintRunCheckpoint> checkpoints_;
    // The run under way.
    struct Progress {
        const PrinterSurface* surface = nullptr;
        // Pages of the run before the surface's first, passed over from a checkpoint.
        int pagesBefore = 0;
        qint16* stop = nullptr;
        int last = 0;
        std::function<bool()> keepGoing;
        int yields = 0;
        bool abandoned = false;
    } progress_;
};
