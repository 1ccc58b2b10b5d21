// The tool bar and its tool tip.
#include "editor/ToolBar.h"

#include "editor/ToolButton.h"

#include <QCoreApplication>
#include <QLabel>

// The eight tools are made in table order. buttons_ keeps that order, and place lays the buttons
// out from left to right in it.
ToolBar::ToolBar(QWidget* editor) : QObject(editor) {
    const struct {
        const char* name;
        ObjectKind kind;
        const char* tip;
    } tools[8] = {{"Txt_button", ObjectKind::Text, "Text"},
                  {"Rotate_Button", ObjectKind::RotatedText, "Rotated Tx"},
                  {"Pict_button", ObjectKind::Image, "Image"},
                  {"Line_button", ObjectKind::Line, "Line"},
                  {"Rect_button", ObjectKind::Square, "Box"},
                  {"Oval_Button", ObjectKind::Circle, "Circle/Oval"},
                  {"Barcode_button", ObjectKind::Barcode, "Barcode"},
                  {"Postnet_Button", ObjectKind::Postnet, "POSTNET"}};
    for (int i = 0; i < 8; ++i) {
        // Element 0 of each tool's picture array is the visible button.
        auto* button = new ToolButton(QStringLiteral("%1(0)").arg(QLatin1String(tools[i].name)),
                                      tools[i].kind, QString::fromLatin1(tools[i].tip), editor);
        buttons_[i] = button;
        // Pressing a button cancels a pending tip and hides the shown one. Releasing it emits the
        // button's kind.
        connect(button, &ToolButton::pressed, this, [this] {
            Timer1.stop();
            Yellowbox->hide();
        });
        connect(button, &ToolButton::released, this,
                [this, button] { emit toolChosen(button->kind()); });
        connect(button, &ToolButton::pointerMoved, this, [this, button] { pointerOver(button); });
    }

    // The tip is a centred, framed label with a light yellow fill. It stays hidden until the show
    // timer fires.
    Yellowbox = new QLabel(editor);
    Yellowbox->setObjectName("Yellowbox");
    Yellowbox->setAlignment(Qt::AlignCenter);
    Yellowbox->setFrameShape(QFrame::Box);
    Yellowbox->setAutoFillBackground(true);
    QPalette palette = Yellowbox->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 128));
    Yellowbox->setPalette(palette);
    Yellowbox->hide();

    Timer1.setObjectName("Timer1");
    // Timer1 waits 600 ms before the tip shows. It repeats, but showTip stops it after the first
    // timeout. Timer2 runs every 900 ms from the start, since QTimer repeats by default, and each
    // timeout hides the tip.
    Timer1.setInterval(600);
    Timer1.setSingleShot(false);
    Timer2.setObjectName("Timer2");
    Timer2.setInterval(900);
    connect(&Timer1, &QTimer::timeout, this, &ToolBar::showTip);
    connect(&Timer2, &QTimer::timeout, this, &ToolBar::hideTip);
    Timer2.start();
}

// The buttons sit side by side from left, each as wide as size. With left 10 and width 24 they
// start at 10, 34, 58 and so on up to 178. The tip keeps its x and takes tipTop and tipSize.
void ToolBar::place(int left, int top, const QSize& size, int tipTop, const QSize& tipSize) {
    for (ToolButton* button : buttons_) {
        button->setGeometry(QRect(QPoint(left, top), size));
        left += size.width();
    }
    Yellowbox->setGeometry(QRect(QPoint(Yellowbox->x(), tipTop), tipSize));
}

// Each move restarts the hide countdown, so the tip stays while the pointer moves; pending events
// are handled between the stop and the restart. The tip's text and x change only when the pointer
// reaches another button.
void ToolBar::pointerOver(const ToolButton* button) {
    // Switching on the show timer while it runs does not start its interval again.
    if (!Timer1.isActive())
        Timer1.start();
    Timer2.stop();
    QCoreApplication::processEvents();
    Timer2.start();
    if (Yellowbox->text() != button->tip()) {
        Yellowbox->setText(button->tip());
        Yellowbox->move(button->x(), Yellowbox->y());
    }
}

// The tip shows on top of the other widgets, and its hide countdown starts again from now.
// Stopping Timer1 shows it once per hover.
void ToolBar::showTip() {
    Yellowbox->show();
    Yellowbox->raise();
    Timer2.stop();
    QCoreApplication::processEvents();
    Timer2.start();
    Timer1.stop();
}

// Stopping Timer1 as well keeps a waiting show from bringing the tip back.
void ToolBar::hideTip() {
    Timer1.stop();
    Yellowbox->hide();
}

// Both timers stay stopped until the next pointerOver starts them.
void ToolBar::pointerLeft() {
    Timer1.stop();
    Timer2.stop();
    Yellowbox->hide();
}
