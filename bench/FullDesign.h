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
