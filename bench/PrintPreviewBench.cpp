// The print preview of a 30 000-record run (1000 sheets of 30-up address labels): the time from
// opening it to its first page on the screen, the time it then spends counting the pages while
// that page is already shown, and a page turn far into the run once they are counted. The first
// page must not wait for the other 999, nor page 995 for the 994 before it.
#include "AddressLabels.h"
#include "SilentPrompts.h"

#include "printcontrol/PrintPreviewDialog.h"

#include <QPrintPreviewWidget>
#include <QPrinter>
#include <benchmark/benchmark.h>

namespace {

constexpr int labelsPerSheet = 30;

struct PreviewedRun {
    explicit PreviewedRun(int records) : file(importFile(records)) {
        smallLabels(design);
        addressLabel(design);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::Letter));
    }
    PreviewRun::Settings settings() const {
        return {file, QStringLiteral("..."), false, 1, {}, ScreenScale::standardTwipsPerPixel, {}};
    }

    QString file;
    Design design;
    QPrinter printer;
    SilentPrompts prompts;
};

void previewFirstPage(benchmark::State& run) {
    PreviewedRun previewed(int(run.range(0)));
    for (auto _ : run) {
        PrintPreviewDialog dialog(previewed.design, previewed.settings(), previewed.printer, {});
        if (!dialog.start(previewed.prompts))
            run.SkipWithError("the preview refused the run");
        // The preview widget draws its page as it is shown.
        dialog.show();
        if (dialog.previewWidget()->pageCount() != 1)
            run.SkipWithError("no first page");
        // The page drawn holds a whole sheet of labels; the run stops at the next sheet's first.
        if (dialog.labelsPlaced() < labelsPerSheet)
            run.SkipWithError("the first page holds fewer labels than a sheet");
        run.counters["labels"] = double(dialog.labelsPlaced());
    }
}

void previewPageCount(benchmark::State& run) {
    const int records = int(run.range(0));
    PreviewedRun previewed(records);
    for (auto _ : run) {
        PrintPreviewDialog dialog(previewed.design, previewed.settings(), previewed.printer, {});
        dialog.start(previewed.prompts);
        dialog.countPages();
        if (dialog.pageCount() != records / labelsPerSheet)
            run.SkipWithError("wrong page count");
        // Every record was read and placed, not only every sheet begun.
        if (dialog.labelsPlaced() != records)
            run.SkipWithError("not every record was placed");
        run.counters["labels"] = double(dialog.labelsPlaced());
    }
}

void previewFarPage(benchmark::State& run) {
    const int records = int(run.range(0));
    PreviewedRun previewed(records);
    PrintPreviewDialog dialog(previewed.design, previewed.settings(), previewed.printer, {});
    dialog.start(previewed.prompts);
    dialog.show();
    dialog.countPages();
    const int last = records / labelsPerSheet;
    int page = last - 5;
    for (auto _ : run) {
        // Two pages in turn, so that every turn draws.
        page = page == last - 5 ? last - 6 : last - 5;
        dialog.showPage(page);
        if (dialog.currentPage() != page || dialog.previewWidget()->pageCount() != 1)
            run.SkipWithError("the page was not shown");
        // From the checkpoint before the page: at most the checkpoint's pages and one label more.
        if (dialog.labelsPlaced() > PreviewRun::pagesPerCheckpoint * labelsPerSheet + 1)
            run.SkipWithError("the page turn ran through pages before its checkpoint");
        run.counters["labels"] = double(dialog.labelsPlaced());
    }
}

} // namespace

BENCHMARK(previewFirstPage)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(previewPageCount)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(previewFarPage)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(20);
