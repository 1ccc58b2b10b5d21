// The canvas picture and its cached grid background.
#include "editor/Canvas.h"

#include "base/BusyPointer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    setObjectName("Bizcardimage");
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QFont Canvas::rulerFont() {
    QFont font("MS Sans Serif");
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

void Canvas::setTwipsPerPixel(double x, double y) {
    twipsPerPixelX_ = x;
    twipsPerPixelY_ = y;
    setGeometryTwips(geometryTwips_);
}

void Canvas::setGeometryTwips(const QRectF& twips) {
    geometryTwips_ = twips;
    const auto px = [](double value, double perPixel) {
        return static_cast<int>(std::clamp(std::round(value / perPixel), -1.0e6, 1.0e6));
    };
    setGeometry(px(twips.left(), twipsPerPixelX_), px(twips.top(), twipsPerPixelY_),
                std::max(0, px(twips.width(), twipsPerPixelX_)),
                std::max(0, px(twips.height(), twipsPerPixelY_)));
}

void Canvas::redrawGrid(double labelWidth, double labelHeight, int gridSize) {
    const BusyPointer busy;
    grid_ = GridLayout::compute(labelWidth, labelHeight, gridSize);
    const qreal ratio = devicePixelRatioF();
    background_ = QPixmap(size() * ratio);
    background_.setDevicePixelRatio(ratio);
    background_.fill(Qt::white);
    QPainter painter(&background_);
    painter.scale(1.0 / twipsPerPixelX_, 1.0 / twipsPerPixelY_);
    QPen pen(drawingColour());
    pen.setCosmetic(true);
    pen.setWidth(1);
    painter.setPen(pen);
    painter.drawLines(grid_.lines.data(), static_cast<int>(grid_.lines.size()));
    if (!grid_.numbers.empty()) {
        // Text is laid out in pixels so the font keeps its point size.
        painter.resetTransform();
        painter.setFont(rulerFont());
        for (const GridLayout::Number& number : grid_.numbers) {
            const QPointF at(number.topLeft.x() / twipsPerPixelX_,
                             number.topLeft.y() / twipsPerPixelY_);
            painter.drawText(QRectF(at, QSizeF(200, 100)), Qt::AlignLeft | Qt::AlignTop,
                             number.text);
        }
    }
    update();
}

void Canvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.drawPixmap(0, 0, background_);
}
