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
    connect(&document, &DesignDocument::changed, this, &Canvas::objectChanged);
    connect(&document, &DesignDocument::reset, this, &Canvas::invalidateObjects);
}

void Canvas::invalidateObjects() {
    objectLayerValid_ = false;
    update();
}

namespace {

// How far a figure's pen may reach beyond its box, in pixels: half the widest border.
constexpr double penReachPixels = 12;

quint32 keyOf(ElementRef element) {
    return (quint32(element.collection) << 16) | quint16(element.index);
}

} // namespace

QRectF Canvas::objectArea(ElementRef carrier) const {
    const Design& design = document_.design();
    QRectF area;
    if (design.contains(carrier))
        area = design.box(carrier).normalized();
    if (carrier.collection == Collection::Textbox) {
        for (Collection figure : {Collection::Shapebox, Collection::Linebox}) {
            const ElementRef part{figure, carrier.index};
            if (design.contains(part))
                area = area.united(design.box(part).normalized());
        }
    }
    return area;
}

void Canvas::takeObjectAreas() {
    shownAreas_.clear();
    for (const ElementRef& element : document_.design().stackingOrder()) {
        const ElementRef carrier = Design::carrierOf(element);
        shownAreas_.insert(keyOf(carrier), objectArea(carrier));
    }
}

void Canvas::objectChanged(ElementRef element) {
    if (!objectLayerValid_ || preview_) {
        invalidateObjects();
        return;
    }
    const ElementRef carrier = Design::carrierOf(element);
    const QRectF now = objectArea(carrier);
    const QRectF area = shownAreas_.value(keyOf(carrier)).united(now);
    shownAreas_.insert(keyOf(carrier), now);
    const double reach = penReachPixels * std::max(twipsPerPixelX_, twipsPerPixelY_);
    const QRectF damaged = area.adjusted(-reach, -reach, reach, reach);
    // Painted at the next paint, once for every change since the last.
    damage_ = damage_.united(damaged);
    update(toPixels(damaged).normalized().adjusted(-1, -1, 1, 1));
}

void Canvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    objectLayerValid_ = false;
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

QRect Canvas::toPixels(const QRectF& twips) const {
    return QRect(toPixels(twips.topLeft()), toPixels(twips.bottomRight()));
}

QPointF Canvas::toTwips(const QPointF& pixels) const {
    return QPointF(pixels.x() * twipsPerPixelX_, pixels.y() * twipsPerPixelY_);
}

std::optional<ElementRef> Canvas::elementAt(const QPointF& twips) const {
    const Design& design = document_.design();
    const std::vector<ElementRef> order = design.stackingOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (it->collection == Collection::Shapebox || it->collection == Collection::Linebox)
            continue; // drawn figures leave the mouse to their carrier labels
        const QRectF box = design.box(*it);
        if (twips.x() >= box.left() && twips.x() < box.right() && twips.y() >= box.top() &&
            twips.y() < box.bottom())
            return *it;
    }
    return std::nullopt;
}

QRect Canvas::outlinePixels(const QRectF& twips) const {
    return toPixels(twips).normalized().adjusted(-2, -2, 2, 2);
}

void Canvas::setOutline(const std::optional<QRectF>& twips) {
    if (outline_)
        update(outlinePixels(*outline_));
    outline_ = twips;
    if (outline_)
        update(outlinePixels(*outline_));
}

void Canvas::showPreview(const std::optional<Design>& design) {
    preview_ = design;
    invalidateObjects();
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
        painter.fillRect(QRect(from, to).normalized() & background_.rect(), drawingColour());
    }
    if (!grid_.numbers.empty()) {
        painter.setFont(rulerFont());
        painter.setPen(drawingColour());
        for (const GridLayout::Number& number : grid_.numbers) {
            painter.drawText(QRect(toPixels(number.topLeft), QSize(200, 100)),
                             Qt::AlignLeft | Qt::AlignTop, number.text);
        }
    }
    invalidateObjects();
}

void Canvas::paintObjectLayer() {
    const QSize area = size().expandedTo(QSize(1, 1));
    if (objectLayer_.size() != area)
        objectLayer_ = QImage(area, QImage::Format_RGB32);
    objectLayer_.fill(Qt::white);
    QPainter painter(&objectLayer_);
    painter.drawImage(0, 0, background_);
    // The design's objects lie above the grid; they are painted in twips.
    painter.scale(1.0 / twipsPerPixelX_, 1.0 / twipsPerPixelY_);
    ObjectPainter(painter, twipsPerPixelX_, pictures_)
        .paint(preview_ ? *preview_ : document_.design());
    takeObjectAreas();
    objectLayerValid_ = true;
}

void Canvas::paintObjectLayer(const QRectF& area) {
    const QRect pixels = toPixels(area).normalized() & objectLayer_.rect();
    if (pixels.isEmpty())
        return;
    QPainter painter(&objectLayer_);
    painter.setClipRect(pixels);
    painter.fillRect(pixels, Qt::white);
    painter.drawImage(pixels.topLeft(), background_, pixels);
    painter.scale(1.0 / twipsPerPixelX_, 1.0 / twipsPerPixelY_);
    const double reach = penReachPixels * std::max(twipsPerPixelX_, twipsPerPixelY_);
    ObjectPainter(painter, twipsPerPixelX_, pictures_)
        .paint(document_.design(),
               QRectF(toTwips(pixels.topLeft()), toTwips(pixels.bottomRight() + QPoint(1, 1))),
               reach);
}

void Canvas::paintEvent(QPaintEvent* event) {
    if (!objectLayerValid_)
        paintObjectLayer();
    else if (!damage_.isNull())
        paintObjectLayer(damage_);
    damage_ = QRectF();
    QPainter painter(this);
    painter.drawImage(event->rect(), objectLayer_, event->rect());
    if (outline_) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(toPixels(*outline_).normalized());
    }
}
