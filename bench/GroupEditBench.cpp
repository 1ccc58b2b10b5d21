// Editing many objects at once on a full design of 2 000 objects: one drag step of 200 selected
// objects (hit test, the group's outline, repaint of the touched area), the drop that moves
// them all in one step, and a paste of 500 objects from the clipboard.
#include "FullDesign.h"
#include "editor/EditorSelection.h"

#include <QAction>
#include <QUndoStack>
#include <benchmark/benchmark.h>

namespace {

const QPointF grab(3000, 3000);

// Selects `count` objects, the one on top at the grab point among them and current.
void selectGroup(FullDesign& design, size_t count) {
    const Design& objects = design.window.document().design();
    const ElementRef held = *design.canvas->elementAt(grab);
    std::vector<ElementRef> group;
    for (const ElementRef element : objects.stackingOrder()) {
        if (group.size() + 1 == count)
            break;
        if (element.collection != Collection::Shapebox &&
            element.collection != Collection::Linebox && element != held &&
            !objects.isLocked(element))
            group.push_back(element);
    }
    group.push_back(held);
    design.window.formEditor()->selection()->selectAll(group);
}

void groupDragStep(benchmark::State& state) {
    FullDesign design;
    selectGroup(design, 200);
    design.timeDragSteps(state, grab);
}
BENCHMARK(groupDragStep)->Unit(benchmark::kMillisecond);

void groupDrop(benchmark::State& state) {
    FullDesign design;
    selectGroup(design, 200);
    design.timeDrops(state, grab);
}
BENCHMARK(groupDrop)->Unit(benchmark::kMillisecond);

void paste500(benchmark::State& state) {
    FullDesign design;
    selectGroup(design, 500);
    FormEditor* editor = design.window.formEditor();
    editor->keyboardSink()->setFocus();
    editor->findChild<QAction*>("mnuCopy")->trigger();
    QAction* paste = editor->findChild<QAction*>("mnuPaste");
    QUndoStack& history = design.window.document().undoStack();
    qint64 pasted = 0;
    for (auto _ : state) {
        paste->trigger();
        QCoreApplication::processEvents();
        state.PauseTiming();
        pasted += static_cast<qint64>(editor->selection()->selectedObjects().size());
        history.undo();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (pasted != 500 * static_cast<qint64>(state.iterations()))
        state.SkipWithError("a paste did not bring 500 objects");
    state.SetItemsProcessed(pasted);
}
BENCHMARK(paste500)->Unit(benchmark::kMillisecond);

} // namespace
