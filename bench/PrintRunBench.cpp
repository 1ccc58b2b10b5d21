// 1000 sheets of 30-up address labels (Small Labels, 3 x 10), each label three merged address
// lines, a serial number and a Code 39 code of a field, from a 30 000-record import file:
// the print run to PDF, a baseline that draws the same text and bars straight with QPainter on
// QPdfWriter, and the print run on a surface that draws nothing. Labels printed and peak memory
// are reported; a run that prints fewer labels than the file has records is an error. Run one
// benchmark per process (--benchmark_filter) to compare sheet counts. The same labels from a
// 300 000-record spreadsheet CSV with column names, each address shrinking to fit its box,
// compare with the text-file runs by labels per second.
#include "AddressLabels.h"
#include "NullSurface.h"

#include "cli/ConsolePrompts.h"
#include "document/Design.h"
#include "formats/StandardFormats.h"
#include "print/Code39.h"
#include "print/PdfSurface.h"
#include "print/PrintRun.h"
#include "print/PrintRunState.h"
#include "print/PrintRunView.h"
#include "render/BarcodeSymbolCache.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr int labelsPerSheet = 30;

// Counts the labels printed: the run reports its progress once for every label it prints.
class QuietView : public PrintRunView {
public:
    explicit QuietView(const QString& importFile) : importFile_(importFile) {}
    QString importFileName() const override { return importFile_; }
    void setImportFileName(const QString& path) override { importFile_ = path; }
    QString sheetCountText() const override { return QStringLiteral("..."); }
    void setSheetCountText(const QString&) override {}
    bool cropMarksChecked() const override { return false; }
    int firstLabel() const override { return 1; }
    void showStatus(const QString& text) override {
        if (!text.isEmpty())
            ++labelsPrinted;
    }
    void setBusy(bool) override {}
    void yield() override {}

    qint64 labelsPrinted = 0;

private:
    QString importFile_;
};

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

void report(benchmark::State& run, int sheets, qint64 labels) {
    run.counters["sheets_per_s"] =
        benchmark::Counter(double(sheets), benchmark::Counter::kIsIterationInvariantRate);
    run.counters["labels"] = double(labels);
    run.counters["peak_MB"] = peakMegabytes();
}

enum class Records { Text, CsvShrinkingToFit };

template <typename MakeSurface>
void printRun(benchmark::State& run, MakeSurface makeSurface, Records kind = Records::Text) {
    const int sheets = int(run.range(0));
    const QString records = kind == Records::Text ? importFile(sheets * labelsPerSheet)
                                                  : csvImportFile(sheets * labelsPerSheet);
    qint64 labels = 0;
    for (auto _ : run) {
        Design design;
        smallLabels(design);
        addressLabel(design);
        if (kind == Records::CsvShrinkingToFit)
            shrinkAddressToFit(design);
        QuietView view(records);
        auto surface = makeSurface();
        ConsolePrompts prompts;
        PrintRunState state;
        PrintRun(design, state, view, prompts).run(*surface);
        labels = view.labelsPrinted;
        if (surface->pagesBegun() != sheets)
            run.SkipWithError("wrong page count");
        if (labels != qint64(sheets) * labelsPerSheet)
            run.SkipWithError("a record was printed on no label");
    }
    report(run, sheets, labels);
}

void printRunToPdf(benchmark::State& run) {
    printRun(run, [] {
        return std::make_unique<PdfSurface>(folder().filePath(QStringLiteral("run.pdf")),
                                            QPageSize(QPageSize::Letter));
    });
}

void printRunToNothing(benchmark::State& run) {
    printRun(run, [] { return std::make_unique<NullSurface>(); });
}

// The address labels from a spreadsheet CSV with a header line of column names, the address
// shrinking to fit its box on every label; compare labels per second with the runs above.
void printCsvShrinkingToPdf(benchmark::State& run) {
    printRun(
        run,
        [] {
            return std::make_unique<PdfSurface>(folder().filePath(QStringLiteral("csv.pdf")),
                                                QPageSize(QPageSize::Letter));
        },
        Records::CsvShrinkingToFit);
}

void printCsvShrinkingToNothing(benchmark::State& run) {
    printRun(
        run, [] { return std::make_unique<NullSurface>(); }, Records::CsvShrinkingToFit);
}

// The address labels with a QR code of one fixed text on every label: 3000 codes on 100 sheets,
// encoded once.
void printFixedQrCodes(benchmark::State& run) {
    const int sheets = int(run.range(0));
    const QString records = importFile(sheets * labelsPerSheet);
    qint64 encodes = 0;
    for (auto _ : run) {
        Design design;
        smallLabels(design);
        addressLabel(design);
        LabelPart& code = *design.Textbox.at(design.createObject(ObjectKind::Barcode)->index);
        code.Caption = QStringLiteral("https://pressfolio.example/orders");
        code.Symbology = BarcodeSymbology::QrCode;
        code.Left = 2900;
        code.Top = 400;
        code.Width = 600;
        code.Height = 600;
        QuietView view(records);
        NullSurface surface;
        ConsolePrompts prompts;
        PrintRunState state;
        const qint64 before = BarcodeSymbolCache::shared().encodes();
        PrintRun(design, state, view, prompts).run(surface);
        encodes = BarcodeSymbolCache::shared().encodes() - before;
        if (view.labelsPrinted != qint64(sheets) * labelsPerSheet)
            run.SkipWithError("a record was printed on no label");
    }
    report(run, sheets, qint64(sheets) * labelsPerSheet);
    // Encodes of the last run: at most the fixed code once.
    run.counters["encodes"] = double(encodes);
}

// The same text and bars drawn straight on QPdfWriter, reading the file line by line.
void baselinePdf(benchmark::State& run) {
    const int sheets = int(run.range(0));
    const QString records = importFile(sheets * labelsPerSheet);
    qint64 labels = 0;
    for (auto _ : run) {
        labels = 0;
        QFile file(records);
        file.open(QIODevice::ReadOnly);
        QPdfWriter writer(folder().filePath(QStringLiteral("baseline.pdf")));
        writer.setPageSize(QPageSize(QPageSize::Letter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(1440);
        QPainter painter(&writer);
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(180);
        painter.setFont(font);
        const QFontMetricsF metrics(font);
        painter.setBrush(Qt::black);
        painter.setPen(QPen(Qt::black, 4.8));
        int serial = 1;
        for (int sheet = 0; sheet < sheets; ++sheet) {
            if (sheet > 0)
                writer.newPage();
            for (int r = 0; r < labelsPerSheet; ++r) {
                const QStringList fields =
                    QString::fromLatin1(file.readLine().trimmed()).split(u',');
                const QPointF origin(360 + (r % 3) * 4020.0, 720 + (r / 3) * 1440.0);
                QPointF line = origin + QPointF(120, 60 + metrics.ascent());
                for (int f = 0; f < 3; ++f) {
                    painter.drawText(line, fields.value(f).mid(1).chopped(1));
                    line.ry() += metrics.lineSpacing();
                }
                painter.drawText(origin + QPointF(2900, 60 + metrics.ascent()),
                                 QString::number(serial++));
                const QPointF codeAt = origin + QPointF(120, 780);
                for (const Bar& bar : Code39Bars(fields.value(3).mid(1).chopped(1)))
                    painter.drawRect(
                        QRectF(codeAt + QPointF(bar.x, bar.top), QSizeF(bar.width, bar.height)));
                ++labels;
            }
        }
    }
    report(run, sheets, labels);
}

} // namespace

BENCHMARK(printRunToPdf)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(baselinePdf)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(printRunToNothing)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
// 300 000 records: 10 000 sheets.
BENCHMARK(printRunToNothing)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(printCsvShrinkingToNothing)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(printCsvShrinkingToPdf)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(printFixedQrCodes)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(2);
