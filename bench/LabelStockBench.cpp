// The Label Stock dialog over the whole installed catalogue: opening it, the catalogue read
// from its files included (budget 150 ms), and one keystroke of search (budget 16 ms, a frame).
// Each run counts the stocks read and the rows the list showed, so a run that found nothing
// fails rather than looking fast.
#include "editor/LabelStockDialog.h"
#include "formats/LabelStockCatalogue.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

LabelStockCatalogue readCatalogue() {
    LabelStockCatalogue catalogue;
    catalogue.readFolders(LabelStockCatalogue::systemFolders());
    return catalogue;
}

void openDialogWithCatalogue(benchmark::State& run) {
    size_t shown = 0;
    for (auto _ : run) {
        const LabelStockCatalogue catalogue = readCatalogue();
        LabelStockDialog dialog(catalogue, {});
        dialog.show();
        shown = dialog.shown().size();
        if (shown < 1000)
            run.SkipWithError("the installed catalogue (glabels-data) is missing");
    }
    run.counters["stocks shown"] = double(shown);
}
BENCHMARK(openDialogWithCatalogue)->Unit(benchmark::kMillisecond);

// Types "avery 51" one key at a time, then takes it back; each key is one search.
void searchKeystroke(benchmark::State& run) {
    const LabelStockCatalogue catalogue = readCatalogue();
    LabelStockDialog dialog(catalogue, {});
    dialog.show();
    // Keys reach the search box of the active window, as they do for a user.
    QApplication::setActiveWindow(&dialog);
    if (!QTest::qWaitForWindowActive(&dialog))
        run.SkipWithError("the dialog did not become active");
    auto* search = dialog.findChild<QLineEdit*>(QStringLiteral("Searchbox"));
    search->setFocus();
    const QString typed = QStringLiteral("avery 51");
    qint64 keys = 0;
    size_t narrowest = catalogue.stocks().size();
    for (auto _ : run) {
        const int at = int(keys % (2 * typed.size()));
        if (at < typed.size())
            QTest::keyClick(search, typed.at(at).toLatin1());
        else
            QTest::keyClick(search, Qt::Key_Backspace);
        narrowest = std::min(narrowest, dialog.shown().size());
        ++keys;
    }
    // A run of a single key (the first, timing run) types only "a", which most stocks hold.
    if (keys >= typed.size() && (narrowest == 0 || narrowest == catalogue.stocks().size()))
        run.SkipWithError("the search did not narrow the list");
    run.counters["keys"] = double(keys);
    run.counters["narrowest list"] = double(narrowest);
}
BENCHMARK(searchKeystroke)->Unit(benchmark::kMillisecond);

} // namespace
