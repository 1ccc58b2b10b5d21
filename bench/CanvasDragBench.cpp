// Dragging on a full design: 2 000 objects of every kind spread over a Letter page. One drag
// step is a pointer move over the canvas (hit test, outline, repaint of the touched area); one
// drop moves the object and paints again where it was and where it is.
#include "SilentPrompts.h"
#include "app/MainWindow.h"
#include "document/DesignDocument.h"
#include "editor/Canvas.h"
#include "editor/FormEditor.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {

struct FullDesign {
    FullDesign() : window(prompts, AppState{}, QLocale::ImperialUSSystem) {
        window.show();
        DesignDocument& document = window.document();
        SheetFormat letter = document.sheetFormat();
        letter.LabelWidth = 12240;
        letter.LabelHeight = 15840;
        document.setSheetFormat(letter);
        QRandomGenerator random(7);
        const ObjectKind kinds[] = {ObjectKind::Text,   ObjectKind::Barcode,
                                    ObjectKind::Line,   ObjectKind::Square,
                                    ObjectKind::Circle, ObjectKind::RotatedText};
        for (int i = 0; i < 2000; ++i) {
            const ElementRef element = *document.create(kinds[i % 6]);
            document.move(element, QPointF(random.bounded(11000), random.bounded(15000)));
        }
        canvas = window.formEditor()->canvas();
        QCoreApplication::processEvents();
    }

    void send(QEvent::Type type, const QPointF& twips, Qt::MouseButtons buttons) {
        const QPointF at = canvas->toPixels(twips);
        QMouseEvent event(type, at, canvas->mapToGlobal(at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(canvas, &event);
    }

    SilentPrompts prompts;
    MainWindow window;
    Canvas* canvas = nullptr;
};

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
