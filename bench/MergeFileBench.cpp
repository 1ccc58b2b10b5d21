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

// Opening a file of run.range(0) records. The work counted is the records the grid then holds,
// which must be every record of the file, with the bytes its rows take.
void openImportFile(benchmark::State& run) {
    const QTemporaryDir dir;
    const int count = int(run.range(0));
    const QString path = writeImportFile(dir, count);
    SilentPrompts prompts;
    const AppState state;
    MergeEditorWindow window(prompts, state, ScreenScale());
    for (auto _ : run)
        if (!window.openFile(path))
            run.SkipWithError(prompts.lastMessage.toStdString().c_str());
    const auto* model = window.findChild<MergeRecordModel*>();
    // An opened file's records are followed by five empty rows.
    if (!model || model->rowCount() != count + 5)
        run.SkipWithError("the grid does not hold every record");
    run.SetItemsProcessed(run.iterations() * count);
    run.counters["MB held"] = model ? double(model->bytesHeld()) / (1 << 20) : 0;
    run.counters["MB file"] = double(QFile(path).size()) / (1 << 20);
}

void saveImportFile(benchmark::State& run) {
    const QTemporaryDir dir;
    SilentPrompts prompts;
    const AppState state;
    MergeEditorWindow window(prompts, state, ScreenScale());
    window.openFile(writeImportFile(dir));
    const QString saved = dir.filePath("saved.txt");
    for (auto _ : run)
        if (!window.saveFile(saved))
            run.SkipWithError(prompts.lastMessage.toStdString().c_str());
    MergeEditorWindow reopened(prompts, state, ScreenScale());
    reopened.openFile(saved);
    countRecords(run, reopened);
}

BENCHMARK(openImportFile)->Arg(records)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(saveImportFile)->Unit(benchmark::kMillisecond);

} // namespace
