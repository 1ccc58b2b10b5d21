// The canvas picture and its cached grid background.
#include "editor/Canvas.h"

#include "base/BusyPointer.h"
#include "document/DesignDocument.h"
#include "editor/PlacementRules.h"
#include "render/ObjectPainter.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

// A change to one element repaints only that object's area through objectChanged. A reset of the
// document throws away the whole object layer.
Canvas::Canvas(const DesignDocument& document, QWidget* parent)
    : QWidget(parent), document_(document) {
    setObjectName("Bizcardimage");
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(false);
    // paintEvent fills every pixel it is asked for from the object layer, so Qt does not have to
    // clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&document, &DesignDocument::changed, this, &Canvas::objectChanged);
    connect(&document, &DesignDocument::reset, this, &Canvas::invalidateObjects);
}

// Marks the cached object layer stale; the next paint redraws it whole, and update() schedules
// that paint for the entire widget.
void Canvas::invalidateObjects() {
    objectLayerValid_ = false;
    update();
}

namespace {

// How far a figure's pen may reach beyond its box, in pixels: half the widest border.
constexpr double penReachPixels = 12;

// A length that no view can reach, in pixels: a label far beyond any sheet stays drawable.
constexpr double farthestPixel = 1.0e6;

// The nearest whole pixel to a length in twips.
int wholePixels(double twips, double twipsPerPixel) {
    // Rounds to the nearest pixel and clamps to ±1e6 before the int cast, so a far-off point
    // cannot overflow an int. Example: 1500 twips at 15 twips per pixel gives 100, and -7 twips
    // gives round(-0.47), which is 0.
    return static_cast<int>(
        std::clamp(std::round(twips / twipsPerPixel), -farthestPixel, farthestPixel));
}

quint32 keyOf(ElementRef element) {
    // Puts the collection in the high 16 bits and the index in the low 16 bits. Example: a
    // collection with value 2 and index 5 gives 0x00020005.
    return (quint32(element.collection) << 16) | quint16(element.index);
}

} // namespace

// Starts from the painter's extent of the carrier, if the design holds it. For a Textbox carrier
// it then adds the Shapebox and Linebox boxes at the same index. Each box is normalized so that
// reversed corners still unite correctly, and an empty start unites to the other box.
QRectF Canvas::objectArea(ElementRef carrier) const {
    const Design& design = document_.design();
    QRectF area;
    if (design.contains(carrier))
        area = ObjectPainter::extent(design, carrier);
    if (carrier.collection == Collection::Textbox) {
        for (Collection figure : {Collection::Shapebox, Collection::Linebox}) {
            const ElementRef part{figure, carrier.index};
            if (design.contains(part))
                area = area.united(design.box(part).normalized());
        }
    }
    return area;
}

// Called after a full layer paint. Several elements of one object share a carrier key, so the
// repeated inserts store the same area again.
void Canvas::takeObjectAreas() {
    shownAreas_.clear();
    for (const ElementRef& element : document_.design().stackingOrder()) {
        const ElementRef carrier = Design::carrierOf(element);
        shownAreas_.insert(keyOf(carrier), objectArea(carrier));
    }
}

void Canvas::objectChanged(ElementRef element) {
    // With no valid layer there is nothing to patch. A preview design differs from the document
    // that the partial paint draws, so both cases repaint everything.
    if (!objectLayerValid_ || preview_) {
        invalidateObjects();
        return;
    }
    const ElementRef carrier = Design::carrierOf(element);
    const QRectF now = objectArea(carrier);
    // Damage covers where the object was shown and where it is now, so a move erases its old place
    // too. A key not yet stored gives a null rect, which leaves just the new area.
    const QRectF area = shownAreas_.value(keyOf(carrier)).united(now);
    shownAreas_.insert(keyOf(carrier), now);
    const double reach = penReach();
    // The damage is widened by the pen reach so that wide borders drawn outside the box are
    // repainted as well.
    const QRectF damaged = area.adjusted(-reach, -reach, reach, reach);
    // Painted at the next paint, once for every change since the last.
    damage_ = damage_.united(damaged);
    // The extra pixel on each side covers rounding in toPixels.
    update(toPixels(damaged).normalized().adjusted(-1, -1, 1, 1));
}

void Canvas::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Both layers must take the new widget size; the next paint rebuilds them.
    backgroundValid_ = false;
    objectLayerValid_ = false;
}

// Takes the larger of the screen and zoomed twips per pixel. Example: at 15 twips per pixel and
// zoom 2 the result is 12 × 15 = 180 twips. At zoom 0.5 it is 12 × 30 = 360 twips, which is 12
// canvas pixels.
double Canvas::penReach() const {
    // Pens are as wide as the screen's pixels say, magnified with the label.
    return penReachPixels * std::max({screenTwipsPerPixelX_, screenTwipsPerPixelY_,
                                      twipsPerPixelX(), twipsPerPixelY()});
}

QFont Canvas::rulerFont() {
    QFont font("MS Sans Serif");
    font.setPointSizeF(9.75);
    font.setBold(true);
    return font;
}

void Canvas::setTwipsPerPixel(double x, double y) {
    screenTwipsPerPixelX_ = x;
    screenTwipsPerPixelY_ = y;
    setGeometryTwips(geometryTwips_);
}

void Canvas::setZoom(double zoom) {
    // Zero, negative and unchanged zooms are ignored.
    if (zoom <= 0 || zoom == zoom_)
        return;
    // shownCorner is where the visible part starts, in editor twips. The picture's top left is set
    // back from it by viewOrigin at the new zoom, so setGeometryTwips finds the same viewOrigin.
    // Example: with shownCorner (0,0), viewOrigin (1000,0) and zoom 2, the corner goes to
    // (-2000,0), and (0 + 2000) / 2 gives 1000 again.
    const QPointF shownCorner(std::max(0.0, geometryTwips_.left()),
                              std::max(0.0, geometryTwips_.top()));
    QRectF picture = geometryTwips_;
    // setTopLeft leaves bottomRight alone, which keeps the picture's right and bottom edges in
    // place.
    picture.setTopLeft(shownCorner - viewOrigin_ * zoom);
    zoom_ = zoom;
    setGeometryTwips(picture);
}

void Canvas::setGeometryTwips(const QRectF& twips) {
    geometryTwips_ = twips;
    // The part of the picture at the editor's corner and beyond is what the widget covers.
    const QRectF shown(QPointF(std::max(0.0, twips.left()), std::max(0.0, twips.top())),
                       twips.bottomRight());
    // The hidden part of the picture, divided by the zoom, gives the label point at the widget's
    // corner.
    viewOrigin_ = (shown.topLeft() - twips.topLeft()) / zoom_;
    // Position and size are converted with the screen's twips per pixel, not the zoomed values,
    // because the geometry is in editor twips. A size that would go negative is clamped to zero.
    setGeometry(wholePixels(shown.left(), screenTwipsPerPixelX_),
                wholePixels(shown.top(), screenTwipsPerPixelY_),
                std::max(0, wholePixels(shown.width(), screenTwipsPerPixelX_)),
                std::max(0, wholePixels(shown.height(), screenTwipsPerPixelY_)));
    // Both layers depend on the view, so both are marked for repainting, and listeners are told
    // the label moved.
    backgroundValid_ = false;
    invalidateObjects();
    emit viewChanged();
}

QPoint Canvas::toPixels(const QPointF& twips) const {
    return QPoint(wholePixels(twips.x() - viewOrigin_.x(), twipsPerPixelX()),
                  wholePixels(twips.y() - viewOrigin_.y(), twipsPerPixelY()));
}

QRect Canvas::toPixels(const QRectF& twips) const {
    // QRect(QPoint, QPoint) treats both corners as inside the rectangle, so its width is one more
    // than the difference of the x values.
    return QRect(toPixels(twips.topLeft()), toPixels(twips.bottomRight()));
}

QPointF Canvas::toTwips(const QPointF& pixels) const {
    return viewOrigin_ + QPointF(pixels.x() * twipsPerPixelX(), pixels.y() * twipsPerPixelY());
}

std::optional<ElementRef> Canvas::elementAt(const QPointF& twips) const {
    const Design& design = document_.design();
    const std::vector<ElementRef> order = design.stackingOrder();
    // Walks from the top of the stacking order down. The box test is half-open, so a point on a
    // right or bottom edge misses that box.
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
    // Grown by two pixels so that the dotted pen and rounding are erased with the outline.
    return toPixels(twips).normalized().adjusted(-2, -2, 2, 2);
}

void Canvas::setOutline(const std::optional<QRectF>& twips) {
    // The old area and then the new one are repainted, so clearing erases the outline and moving
    // it redraws both places.
    if (outline_)
        update(outlinePixels(*outline_));
    outline_ = twips;
    if (outline_)
        update(outlinePixels(*outline_));
}

void Canvas::setSelectionBounds(std::vector<QRectF> twips, double handleTwips) {
    // Avoids a full-widget update when no bounds are shown and none are given.
    if (twips.empty() && selectionBounds_.empty())
        return;
    selectionBounds_ = std::move(twips);
    boundsHandleTwips_ = handleTwips;
    update();
}

void Canvas::paintSelectionBounds(QPainter& painter) const {
    if (selectionBounds_.empty())
        return;
    const QColor handleColour(255, 0, 0);
    painter.setPen(QPen(handleColour, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    // Dashed frames are drawn first, then solid red handles with no pen, so the handles lie over
    // the frame's corners.
    for (const QRectF& bounds : selectionBounds_)
        painter.drawRect(toPixels(bounds).normalized());
    painter.setPen(Qt::NoPen);
    painter.setBrush(handleColour);
    for (const QRectF& bounds : selectionBounds_)
        for (const QRectF& handle : PlacementRules::handleRects(bounds, boundsHandleTwips_))
            painter.drawRect(toPixels(handle));
}

void Canvas::showPreview(const std::optional<Design>& design) {
    // A preview is never patched in part (objectChanged repaints everything while one is shown),
    // so the whole layer is redrawn.
    preview_ = design;
    invalidateObjects();
}

void Canvas::redrawGrid(double labelWidth, double labelHeight, int gridSize) {
    // Shows the busy pointer for the rest of this call.
    const BusyPointer busy;
    grid_ = GridLayout::compute(labelWidth, labelHeight, gridSize);
    labelSize_ = QSizeF(labelWidth, labelHeight);
    paintBackground();
    invalidateObjects();
}

bool Canvas::layersMatchScreen() const {
    // These turn false when the widget moves to a screen with another pixel ratio, which forces
    // both layers to be repainted.
    return background_.devicePixelRatio() == devicePixelRatioF() &&
           objectLayer_.devicePixelRatio() == devicePixelRatioF();
}

QRectF Canvas::devicePixels(const QRect& pixels) const {
    // Converts a widget rectangle to the source rectangle in the layer images, which are kept in
    // device pixels.
    const double ratio = devicePixelRatioF();
    return QRectF(QPointF(pixels.topLeft()) * ratio, QSizeF(pixels.size()) * ratio);
}

void Canvas::paintBackground() {
    // The grid covers the label only; the canvas beyond it is plain white.
    const QPoint labelCorner = toPixels(QPointF(labelSize_.width(), labelSize_.height()));
    const QSize labelPixels(labelCorner.x() + 1, labelCorner.y() + 1);
    const QSize area = size().boundedTo(labelPixels).expandedTo(QSize(1, 1));
    const double ratio = devicePixelRatioF();
    // The image is made again only when the size or the ratio has changed.
    if (background_.size() != area * ratio || background_.devicePixelRatio() != ratio) {
        background_ = QImage(area * ratio, QImage::Format_RGB32);
        background_.setDevicePixelRatio(ratio);
    }
    background_.fill(Qt::white);
    QPainter painter(&background_);
    // Grid lines are one device pixel wide, at the device pixel nearest to their twips, so they
    // stay sharp on any screen. All are level or upright: one-pixel rectangles are the fastest
    // way to draw them.
    painter.setWorldTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
    const QRect wholeImage = background_.rect();
    // Dividing twips per pixel by the ratio maps straight to device pixels. Example: at 15 twips
    // per pixel and ratio 2, one device pixel is 7.5 twips.
    const auto devicePixel = [this, ratio](const QPointF& twips) {
        return QPoint(wholePixels(twips.x() - viewOrigin_.x(), twipsPerPixelX() / ratio),
                      wholePixels(twips.y() - viewOrigin_.y(), twipsPerPixelY() / ratio));
    };
    for (const QLineF& line : grid_.lines) {
        // A level line has equal y values, and an inclusive QRect of it is one device pixel tall.
        // Each line is clipped to the image.
        const QRect pixels = QRect(devicePixel(line.p1()), devicePixel(line.p2())).normalized();
        painter.fillRect(pixels & wholeImage, drawingColour());
    }
    // The numbers are placed in logical pixels, so the device-pixel transform is removed first.
    painter.setWorldTransform(QTransform());
    if (!grid_.numbers.empty()) {
        painter.setFont(rulerFont());
        painter.setPen(drawingColour());
        for (const GridLayout::Number& number : grid_.numbers) {
            // Each number is drawn in a 200×100 pixel box whose top left is at its point.
            painter.drawText(QRect(toPixels(number.topLeft), QSize(200, 100)),
                             Qt::AlignLeft | Qt::AlignTop, number.text);
        }
    }
    paintLabelOutline(painter);
    backgroundValid_ = true;
}

// Round, elliptic, CD and rounded labels show their real edge over the grid, so that objects can
// be kept off the parts of the box that are not label; the guide never prints.
void Canvas::paintLabelOutline(QPainter& painter) const {
    const LabelOutline& outline = document_.sheetFormat().Outline;
    if (outline.shape == LabelShape::Rectangle)
        return;
    painter.save();
    // The painter is switched to label twips. The pen width of 0 is cosmetic, so the dashed guide
    // stays one pixel wide at any zoom.
    painter.scale(1.0 / twipsPerPixelX(), 1.0 / twipsPerPixelY());
    painter.translate(-viewOrigin_);
    painter.setPen(QPen(outlineGuideColour(), 0, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline.path(QRectF(QPointF(0, 0), labelSize_)));
    painter.restore();
}

void Canvas::paintObjectLayer() {
    const QSize area = size().expandedTo(QSize(1, 1));
    const double ratio = devicePixelRatioF();
    if (objectLayer_.size() != area * ratio || objectLayer_.devicePixelRatio() != ratio) {
        objectLayer_ = QImage(area * ratio, QImage::Format_RGB32);
        objectLayer_.setDevicePixelRatio(ratio);
    }
    // The background only covers up to the label, so the layer is cleared to white before the
    // background is copied to its top left.
    objectLayer_.fill(Qt::white);
    QPainter painter(&objectLayer_);
    painter.drawImage(0, 0, background_);
    // The design's objects lie above the grid; they are painted in twips.
    painter.scale(1.0 / twipsPerPixelX(), 1.0 / twipsPerPixelY());
    painter.translate(-viewOrigin_);
    ObjectPainter objects(painter, screenTwipsPerPixelX_, pictures_);
    objects.showRecord(record_ ? &*record_ : nullptr);
    // A preview, when shown, replaces the document's design.
    objects.paint(preview_ ? *preview_ : document_.design());
    // Areas are recorded after each full paint, so later damage starts from what is actually on
    // screen.
    takeObjectAreas();
    objectLayerValid_ = true;
}

void Canvas::paintObjectLayer(const QRectF& area) {
    const QRect layer(QPoint(0, 0), objectLayer_.deviceIndependentSize().toSize());
    // Only the damaged pixels inside the layer are cleared, refilled from the background and drawn
    // again. The paint is clipped to them.
    const QRect pixels = toPixels(area).normalized() & layer;
    if (pixels.isEmpty())
        return;
    QPainter painter(&objectLayer_);
    painter.setClipRect(pixels);
    painter.fillRect(pixels, Qt::white);
    painter.drawImage(QRectF(pixels), background_, devicePixels(pixels));
    painter.scale(1.0 / twipsPerPixelX(), 1.0 / twipsPerPixelY());
    painter.translate(-viewOrigin_);
    ObjectPainter objects(painter, screenTwipsPerPixelX_, pictures_);
    objects.showRecord(record_ ? &*record_ : nullptr);
    // Always paints the document's design, since a preview never takes this path. bottomRight +
    // (1,1) reaches the far edge of the last pixel, and the pen reach lets objects just outside
    // the area still draw their borders into it.
    objects.paint(document_.design(),
                  QRectF(toTwips(pixels.topLeft()), toTwips(pixels.bottomRight() + QPoint(1, 1))),
                  penReach());
}

void Canvas::showRecord(const std::optional<ObjectPainter::ShownRecord>& record) {
    record_ = record;
    invalidateObjects();
}

void Canvas::paintEvent(QPaintEvent* event) {
    // The background must be current first, because the object layer copies it.
    if (!backgroundValid_ || !layersMatchScreen()) {
        paintBackground();
        objectLayerValid_ = false;
    }
    if (!objectLayerValid_)
        paintObjectLayer();
    else if (!damage_.isNull())
        paintObjectLayer(damage_);
    // Damage is cleared whether it was painted in part or covered by a full repaint.
    damage_ = QRectF();
    QPainter painter(this);
    // Only the requested rectangle is copied. The selection bounds and the drag outline are drawn
    // over it each time and never cached, so a drag repaints just the outline.
    painter.drawImage(QRectF(event->rect()), objectLayer_, devicePixels(event->rect()));
    paintSelectionBounds(painter);
    if (outline_) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(toPixels(*outline_).normalized());
    }
}
