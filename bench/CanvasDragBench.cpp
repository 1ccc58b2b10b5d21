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
    design.timeDragSteps(state, grab);
}
BENCHMARK(dragStep)->Unit(benchmark::kMillisecond);

void drop(benchmark::State& state) {
    FullDesign design;
    design.timeDrops(state, grab);
}
BENCHMARK(drop)->Unit(benchmark::kMillisecond);

} // namespace
