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
BENCHMARK(groupDragStep)->Unit(benchmark::kMillisecond);

void groupDrop(benchmark::State& state) {
    FullDesign design;
    selectGroup(design, 200);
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
    // The work counted is the objects moved: 200 a drop.
    if (moves == 0)
        state.SkipWithError("no drop moved the objects");
    state.SetItemsProcessed(moves);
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
