// The canvas picture and its cached grid background.
#include "editor/Canvas.h"

#include "base/BusyPointer.h"
#include "document/DesignDocument.h"
#include "render/ObjectPainter.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

Canvas::Canvas(const DesignDocument& document, QWidget* parent)
    : QWidget(parent), document_(document) {
    setObjectName("Bizcardimage");
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&document, &DesignDocument::changed, this, [this] { update(); });
    connect(&document, &DesignDocument::reset, this, [this] { update(); });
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

QPoint Canvas::toPixels(const QPointF& twips) const {
    return QPoint(qRound(twips.x() / twipsPerPixelX_), qRound(twips.y() / twipsPerPixelY_));
}

void Canvas::redrawGrid(double labelWidth, double labelHeight, int gridSize) {
    const BusyPointer busy;
    grid_ = GridLayout::compute(labelWidth, labelHeight, gridSize);
    // The grid covers the label only; the canvas beyond it is plain white.
    const QPoint labelCorner = toPixels(QPointF(labelWidth, labelHeight));
    const QSize labelPixels(labelCorner.x() + 1, labelCorner.y() + 1);
    const QSize area = size().boundedTo(labelPixels).expandedTo(QSize(1, 1));
    if (background_.size() != area)
        background_ = QImage(area, QImage::Format_RGB32);
    background_.fill(Qt::white);
    QPainter painter(&background_);
    // Grid lines are all level or upright: one-pixel rectangles are the fastest way to draw them.
    for (const QLineF& line : grid_.lines) {
        const QPoint from = toPixels(line.p1());
        const QPoint to = toPixels(line.p2());
        painter.fillRect(QRect(from, to).normalized() & background_.rect(),
                         drawingColour());
    }
    if (!grid_.numbers.empty()) {
        painter.setFont(rulerFont());
        painter.setPen(drawingColour());
        for (const GridLayout::Number& number : grid_.numbers) {
            painter.drawText(QRect(toPixels(number.topLeft), QSize(200, 100)), Qt::AlignLeft | Qt::AlignTop,
                             number.text);
        }
    }
    update();
}

void Canvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.drawImage(0, 0, background_);
    // The design's objects lie above the grid; they are painted in twips.
    painter.scale(1.0 / twipsPerPixelX_, 1.0 / twipsPerPixelY_);
    ObjectPainter(painter, twipsPerPixelX_, pictures_).paint(document_.design());
}
