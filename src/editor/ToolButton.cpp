// A tool-bar button and its pictures.
#include "editor/ToolButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

ToolButton::ToolButton(const QString& name, ObjectKind kind, const QString& tip, QWidget* parent)
    : QWidget(parent), kind_(kind), tip_(tip) {
    setObjectName(name);
    setMouseTracking(true);
}

// Only the left button presses the button. The flag and the repaint make the sunken look show
// while it is held, and the flag is what lets the matching release through.
void ToolButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    pressed_ = true;
    update();
    emit pressed();
}

// A release is let through only after a left press on this button, so a right click, or a release
// with no press before it, emits nothing. Clearing the flag first means the repaint shows the
// raised look again.
void ToolButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    update();
    emit released();
}

// With mouse tracking on, this fires on every move over the button, whether or not a mouse button
// is held.
void ToolButton::mouseMoveEvent(QMouseEvent*) {
    emit pointerMoved();
}

void ToolButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The frame is inset by half a pixel so that the one-pixel antialiased edge lines fall on
    // pixel centres and stay sharp instead of spreading over two pixels.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Raised when normal, sunken and shifted when held down.
    painter.fillRect(rect(), pressed_ ? QColor(0xA8, 0xA8, 0xA8) : QColor(0xD4, 0xD0, 0xC8));
    // The top and left edges are light and the bottom and right edges dark, so the button looks
    // raised. When it is pressed the two colours swap, so it looks sunken.
    painter.setPen(pressed_ ? Qt::darkGray : Qt::white);
    painter.drawLine(frame.topLeft(), frame.topRight());
    painter.drawLine(frame.topLeft(), frame.bottomLeft());
    painter.setPen(pressed_ ? Qt::white : Qt::darkGray);
    painter.drawLine(frame.bottomLeft(), frame.bottomRight());
    painter.drawLine(frame.topRight(), frame.bottomRight());
    // The picture keeps 4 pixels clear of every edge. When pressed it moves 1 pixel right and
    // down, which adds to the sunken look.
    QRectF area = QRectF(rect()).adjusted(4, 4, -4, -4);
    if (pressed_)
        area.translate(1, 1);
    paintPicture(painter, area);
}

void ToolButton::paintPicture(QPainter& painter, const QRectF& area) const {
    painter.setPen(QPen(Qt::black, 1.2));
    painter.setBrush(Qt::NoBrush);
    QFont font = painter.font();
    font.setBold(true);
    // The letter is as tall as the picture area, but never under 6 pixels; a 24-pixel button, for
    // example, has a 16-pixel area and a 16-pixel letter.
    font.setPixelSize(std::max(6, int(area.height())));
    switch (kind_) {
    case ObjectKind::Text:
        painter.setFont(font);
        painter.drawText(area, Qt::AlignCenter, QStringLiteral("T"));
        break;
    case ObjectKind::RotatedText:
        painter.save();
        painter.setFont(font);
        painter.translate(area.center());
        painter.rotate(90);
        // After the 90-degree turn about the centre, the area's width and height swap. The text
        // box is therefore built height by width, centred on the origin.
        painter.drawText(QRectF(-area.height() / 2, -area.width() / 2, area.height(), area.width()),
                         Qt::AlignCenter, QStringLiteral("T"));
        painter.restore();
        break;
    case ObjectKind::Image: {
        painter.drawRect(area);
        QPainterPath hills;
        hills.moveTo(area.bottomLeft());
        // The hills are a closed outline from the bottom-left corner through three peaks given as
        // fractions of the area, ending at the bottom-right corner. It is filled green, and a
        // yellow sun sits near the top right.
        hills.lineTo(area.left() + area.width() * 0.4, area.top() + area.height() * 0.4);
        hills.lineTo(area.left() + area.width() * 0.65, area.top() + area.height() * 0.7);
        hills.lineTo(area.left() + area.width() * 0.8, area.top() + area.height() * 0.55);
        hills.lineTo(area.bottomRight());
        hills.closeSubpath();
        painter.fillPath(hills, QColor(0, 128, 0));
        painter.setBrush(QColor(255, 200, 0));
        painter.drawEllipse(
            QPointF(area.right() - area.width() * 0.22, area.top() + area.height() * 0.25),
            area.width() * 0.1, area.width() * 0.1);
        break;
    }
    case ObjectKind::Line:
        painter.setPen(QPen(Qt::black, 2));
        painter.drawLine(area.bottomLeft(), area.topRight());
        break;
    case ObjectKind::Square:
        painter.setPen(QPen(Qt::black, 1.5));
        // Both the square and the circle are inset 1 pixel at the sides and 2 at the top and
        // bottom.
        painter.drawRect(area.adjusted(1, 2, -1, -2));
        break;
    case ObjectKind::Circle:
        painter.setPen(QPen(Qt::black, 1.5));
        painter.drawEllipse(area.adjusted(1, 2, -1, -2));
        break;
    case ObjectKind::Barcode: {
        const double widths[] = {1, 2, 1, 1, 3, 1, 2, 1, 1, 2};
        double x = area.left();
        // Each bar is its width entry in 24ths of the area's width, followed by a gap of a 16th.
        // The loop ends after ten bars or once x reaches the right edge. In a 24-pixel area the
        // gap is 1.5 pixels, and x reaches 24 after the eighth bar, so the last two entries are
        // not drawn.
        for (int i = 0; i < 10 && x < area.right(); ++i) {
            const double w = widths[i] * area.width() / 24;
            painter.fillRect(QRectF(x, area.top(), w, area.height()), Qt::black);
            x += w + area.width() / 16;
        }
        break;
    }
    case ObjectKind::Postnet: {
        const bool tall[] = {true, false, false, true, false, true, true, false};
        // The eight bars are spread evenly, each half a step wide and standing on the bottom edge.
        // A tall bar fills the whole height and a short one 45 percent of it.
        const double step = area.width() / 8;
        for (int i = 0; i < 8; ++i) {
            const double height = tall[i] ? area.height() : area.height() * 0.45;
            painter.fillRect(
                QRectF(area.left() + i * step, area.bottom() - height, step * 0.5, height),
                Qt::black);
        }
        break;
    }
    }
}
