// The designer started for editing tests: the Form Editor's canvas, its markers and panels,
// and the mouse and keys of a user, all at label twips.
#pragma once

#include "DesignerFixture.h"
#include "PanelControls.h"
#include "document/FormFileWriter.h"
#include "editor/Canvas.h"
#include "editor/EditorSelection.h"
#include "editor/SelectionMarker.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QFrame>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

class EditingFixture : public DesignerFixture {
protected:
    void SetUp() override {
        DesignerFixture::SetUp();
        start();
        // Keys go where the focus is, and only an active window has one.
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        canvas = editor->canvas();
        selection = editor->selection();
        controls_ = PanelControls(editor);
        panels = &controls_;
    }

    ElementRef create(const char* command) {
        find(command)->trigger();
        return *selection->selectedObject();
    }

    QPoint pixel(const QPointF& twips) const { return canvas->toPixels(twips); }

    // The user's mouse on the canvas, routed as the window system routes it: a press goes to
    // the marker or the canvas under the pointer, later moves and the release to the widget
    // that grabbed the mouse or else to the one pressed.
    void press(const QPointF& twips) {
        const QPoint at = pixel(twips);
        QWidget* under = canvas->childAt(at);
        pressed_ = under ? under : canvas;
        QTest::mousePress(pressed_, Qt::LeftButton, {}, pressed_->mapFrom(canvas, at));
    }
    void moveTo(const QPointF& twips) {
        QWidget* target = receiver();
        QMouseEvent move(QEvent::MouseMove, target->mapFrom(canvas, pixel(twips)),
                         target->mapToGlobal(target->mapFrom(canvas, pixel(twips))), Qt::NoButton,
                         pressed_ ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
    }
    void release(const QPointF& twips) {
        QWidget* target = receiver();
        pressed_ = nullptr;
        QTest::mouseRelease(target, Qt::LeftButton, {}, target->mapFrom(canvas, pixel(twips)));
    }
    QWidget* receiver() const {
        if (QWidget* grabber = QWidget::mouseGrabber())
            return grabber;
        return pressed_ ? pressed_.data() : canvas;
    }
    void drag(const QPointF& from, const QPointF& to) {
        press(from);
        moveTo((from + to) / 2);
        moveTo(to);
        release(to);
    }
    void click(const QPointF& twips) { drag(twips, twips); }

    // A key pressed and released where the focus is.
    void key(Qt::Key code, Qt::KeyboardModifiers modifiers = {}) {
        QWidget* focus = QApplication::focusWidget();
        QWidget* target = focus ? focus : editor;
        QTest::keyPress(target, code, modifiers);
        QTest::keyRelease(target, code, modifiers);
    }

    // Every named control of a panel is as high as it needs to be clicked.
    void expectRoomForEveryControl(QWidget* panel) {
        for (QWidget* control : panel->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(panel) || control->objectName().isEmpty() ||
                control->objectName().startsWith("qt_"))
                continue;
            EXPECT_GE(control->height(), control->minimumSizeHint().height())
                << control->objectName().toStdString();
        }
    }

    QRectF box(ElementRef element) { return design().box(element); }
    // The design as its form file holds it.
    QByteArray formFile() {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(FormFileWriter::write(buffer, design()));
        return buffer.data();
    }
    bool visible(QWidget* widget) const { return widget->isVisibleTo(editor); }

    QPointer<QWidget> pressed_;
    Canvas* canvas = nullptr;
    EditorSelection* selection = nullptr;
    PanelControls controls_;
    const PanelControls* panels = nullptr;
};
