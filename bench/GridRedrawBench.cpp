// One grid redraw of a Legal page at a sixteenth of an inch, as every scroll step runs it.
#include "editor/Canvas.h"

#include <QApplication>
#include <benchmark/benchmark.h>

static void legalGridAtSixteenthInch(benchmark::State& state) {
    Canvas canvas;
    canvas.setTwipsPerPixel(15, 15);
    canvas.setGeometryTwips(QRectF(0, 0, 1920 * 15, 1080 * 15));
    for (auto _ : state)
        canvas.redrawGrid(11520, 19440, 90);
}
BENCHMARK(legalGridAtSixteenthInch)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
