// Opening and saving an import file of 50 000 records in the Merge File Editor's window.
#include "SilentPrompts.h"
#include "base/AppState.h"
#include "mergeeditor/MergeEditorWindow.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int records = 50000;

QString writeImportFile(const QTemporaryDir& dir) {
    const QString path = dir.filePath("records.txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    for (int n = 1; n <= records; ++n)
        file.write(QStringLiteral("\"Name %1\",\"%1 Main Street\",\"Apt %1\r\nSecond floor\","
                                  "\"Springfield\",\"IL\",\"62701\",\"\",\"\",\"Customer %1\"\r\n")
                       .arg(n)
                       .toLatin1());
    file.write("\r\n");
    return path;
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
}

BENCHMARK(openImportFile)->Unit(benchmark::kMillisecond);
BENCHMARK(saveImportFile)->Unit(benchmark::kMillisecond);

} // namespace
