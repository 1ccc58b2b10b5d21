// A full design for the canvas benchmarks: the designer's window with 2 000 objects of every
// kind spread over a Letter page, and the pointer on its canvas at label twips.
#pragma once

#include "SilentPrompts.h"
#include "app/MainWindow.h"
#include "document/DesignDocument.h"
#include "editor/Canvas.h"
#include "editor/FormEditor.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>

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

    // Drag steps of what is taken at `grab`: each a pointer move over the canvas.
    void timeDragSteps(benchmark::State& state, const QPointF& grab) {
        send(QEvent::MouseButtonPress, grab, Qt::LeftButton);
        int step = 0;
        for (auto _ : state) {
            const QPointF to = grab + QPointF(15 * (step % 100), 15 * (step % 37));
            send(QEvent::MouseMove, to, Qt::LeftButton);
            QCoreApplication::processEvents();
            ++step;
        }
        send(QEvent::MouseButtonRelease, grab, Qt::NoButton);
        state.SetItemsProcessed(state.iterations());
    }

    // Drops of what is taken at `grab`, 300 twips right and back; only the release is timed.
    // The work counted is the objects the drops moved; drops that moved nothing fail the run.
    void timeDrops(benchmark::State& state, const QPointF& grab) {
        int moves = 0;
        QObject::connect(&window.document(), &DesignDocument::changed, [&moves] { ++moves; });
        int step = 0;
        for (auto _ : state) {
            state.PauseTiming();
            const QPointF from = step % 2 ? grab + QPointF(300, 0) : grab;
            const QPointF to = step % 2 ? grab : grab + QPointF(300, 0);
            send(QEvent::MouseButtonPress, from, Qt::LeftButton);
            send(QEvent::MouseMove, to, Qt::LeftButton);
            QCoreApplication::processEvents();
            state.ResumeTiming();
            send(QEvent::MouseButtonRelease, to, Qt::NoButton);
            QCoreApplication::processEvents();
            ++step;
        }
        if (moves == 0)
            state.SkipWithError("no drop moved anything");
        state.SetItemsProcessed(moves);
    }

    SilentPrompts prompts;
    MainWindow window;
    Canvas* canvas = nullptr;
};
