// One grid redraw of a Legal page at a sixteenth of an inch, as every scroll step runs it, at
// the zoom in percent that the argument gives.
#include "document/DesignDocument.h"
#include "editor/Canvas.h"

#include <benchmark/benchmark.h>

static void legalGridAtSixteenthInch(benchmark::State& state) {
    const DesignDocument document;
    Canvas canvas(document);
    canvas.setTwipsPerPixel(15, 15);
    canvas.setGeometryTwips(QRectF(0, 0, 1920 * 15, 1080 * 15));
    canvas.setZoom(state.range(0) / 100.0);
    for (auto _ : state)
        canvas.redrawGrid(11520, 19440, 90);
}
BENCHMARK(legalGridAtSixteenthInch)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
