// Opening and saving an import file of 50 000 records in the Merge File Editor's window, and
// opening one of a million, with the bytes its rows then take.
#include "SilentPrompts.h"
#include "base/AppState.h"
#include "mergeeditor/MergeEditorWindow.h"
#include "mergeeditor/MergeRecordModel.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

constexpr int records = 50000;

QString writeImportFile(const QTemporaryDir& dir, int count = records) {
    const QString path = dir.filePath(QStringLiteral("records-%1.txt").arg(count));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    for (int n = 1; n <= count; ++n)
        file.write(QStringLiteral("\"Name %1\",\"%1 Main Street\",\"Apt %1\r\nSecond floor\","
                                  "\"Springfield\",\"IL\",\"62701\",\"\",\"\",\"Customer %1\"\r\n")
                       .arg(n)
                       .toLatin1());
    file.write("\r\n");
    return path;
}

// The work counted is the records the grid holds, which must be every record of the file.
void countRecords(benchmark::State& run, const MergeEditorWindow& window) {
    const QList<QStringList> rows = window.rows();
    const auto filled = std::count_if(rows.begin(), rows.end(), [](const QStringList& row) {
        return std::any_of(row.begin(), row.end(),
                           [](const QString& cell) { return !cell.isEmpty(); });
    });
    if (filled != records)
        run.SkipWithError("the grid does not hold every record");
    run.SetItemsProcessed(run.iterations() * filled);
}

void openImportFile(benchmark::State& run) {
    const QTemporaryDir dir;
    const QString path = writeImportFile(dir);
    SilentPrompts prompts;
    const AppState state;
    MergeEditorWindow window(prompts, state);
    for (auto _ : run)
        if (!window.openFile(path))
            run.SkipWithError(prompts.lastMessage.toStdString().c_str());
    countRecords(run, window);
}

void saveImportFile(benchmark::State& run) {
    const QTemporaryDir dir;
    SilentPrompts prompts;
    const AppState state;
    MergeEditorWindow window(prompts, state);
    window.openFile(writeImportFile(dir));
    const QString saved = dir.filePath("saved.txt");
    for (auto _ : run)
        if (!window.saveFile(saved))
            run.SkipWithError(prompts.lastMessage.toStdString().c_str());
    MergeEditorWindow reopened(prompts, state);
    reopened.openFile(saved);
    countRecords(run, reopened);
}

void openMillionRecords(benchmark::State& run) {
    const QTemporaryDir dir;
    const int million = 1000000;
    const QString path = writeImportFile(dir, million);
    SilentPrompts prompts;
    const AppState state;
    MergeEditorWindow window(prompts, state);
    for (auto _ : run)
        if (!window.openFile(path))
            run.SkipWithError(prompts.lastMessage.toStdString().c_str());
    const auto* model = window.findChild<MergeRecordModel*>();
    if (!model || model->rowCount() != million + 5)
        run.SkipWithError("the grid does not hold every record");
    run.SetItemsProcessed(run.iterations() * million);
    run.counters["MB held"] = model ? double(model->bytesHeld()) / (1 << 20) : 0;
    run.counters["MB file"] = double(QFile(path).size()) / (1 << 20);
}

BENCHMARK(openImportFile)->Unit(benchmark::kMillisecond);
BENCHMARK(saveImportFile)->Unit(benchmark::kMillisecond);
BENCHMARK(openMillionRecords)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
