// Dragging on a full design: 2 000 objects of every kind spread over a Letter page. One drag
// step is a pointer move over the canvas (hit test, outline, repaint of the touched area); one
// drop moves the object and paints again where it was and where it is.
#include "FullDesign.h"

#include <benchmark/benchmark.h>

namespace {

// The object on top of the pile at the grab point is taken and moved about.
const QPointF grab(3000, 3000);

void dragStep(benchmark::State& state) {
    FullDesign design;
    design.send(QEvent::MouseButtonPress, grab, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        const QPointF to = grab + QPointF(15 * (step % 100), 15 * (step % 37));
        design.send(QEvent::MouseMove, to, Qt::LeftButton);
        QCoreApplication::processEvents();
        ++step;
    }
    design.send(QEvent::MouseButtonRelease, grab, Qt::NoButton);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(dragStep)->Unit(benchmark::kMillisecond);

void drop(benchmark::State& state) {
    FullDesign design;
    int moves = 0;
    QObject::connect(&design.window.document(), &DesignDocument::changed, [&moves] { ++moves; });
    int step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QPointF from = step % 2 ? grab + QPointF(300, 0) : grab;
        const QPointF to = step % 2 ? grab : grab + QPointF(300, 0);
        design.send(QEvent::MouseButtonPress, from, Qt::LeftButton);
        design.send(QEvent::MouseMove, to, Qt::LeftButton);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        design.send(QEvent::MouseButtonRelease, to, Qt::NoButton);
        QCoreApplication::processEvents();
        ++step;
    }
    // The work counted is the drops that moved the object; a drop that moved nothing is none.
    if (moves == 0)
        state.SkipWithError("no drop moved the object");
    state.SetItemsProcessed(moves);
}
BENCHMARK(drop)->Unit(benchmark::kMillisecond);

} // namespace
