// Drawing of the printer surface's figures and text with a QPainter in twips.
#include "print/PainterSurface.h"

#include "base/LineStyles.h"

#include <QPagedPaintDevice>
#include <QTransform>

namespace {

constexpr double twipsPerInch = 1440.0;

} // namespace

PainterSurface::PainterSurface(double paperWidth, double paperHeight, double pixelTwips)
    : PrinterSurface(paperWidth, paperHeight, pixelTwips) {}

QSizeF PainterSurface::paperTwips(const QPageSize& paper) {
    // From the size as defined, so that A4 is exactly 210 x 297 mm.
    const QSizeF size = paper.definitionSize();
    switch (paper.definitionUnits()) {
    case QPageSize::Inch:
        return size * twipsPerInch;
    case QPageSize::Millimeter:
        return size * (twipsPerInch / 25.4);
    case QPageSize::Point:
        return size * (twipsPerInch / 72);
    default:
        return paper.size(QPageSize::Millimeter) * (twipsPerInch / 25.4);
    }
}

void PainterSurface::setWriteError(const QString& fileName, const QString& reason) {
    setError(QStringLiteral("Cannot write %1: %2").arg(fileName, reason));
}

void PainterSurface::setPageTransform(double deviceDpi, const QPointF& printableOffset) {
    const double scale = deviceDpi / twipsPerInch;
    QTransform transform;
    transform.scale(scale, scale);
    transform.translate(printableOffset.x(), printableOffset.y());
    painter_.setWorldTransform(transform);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    forgetPainterState();
}

bool PainterSurface::beginPagedPage(QPagedPaintDevice& device, int number) {
    if (number == 1)
        return painter_.begin(&device);
    return painter_.isActive() && device.newPage();
}

void PainterSurface::endDocument() {
    if (painter_.isActive())
        painter_.end();
}

QRectF PainterSurface::figureRect(const QRectF& rect) const {
    if (DrawStyle != 6)
        return rect;
    const double half = std::max(1, DrawWidth) * pixelTwips() / 2;
    return rect.adjusted(half, half, -half, -half);
}

void PainterSurface::usePen(const PenKey& key) {
    if (painterPen_ == key)
        return;
    painterPen_ = key;
    if (key.style < 0) {
        painter_.setPen(QColor::fromRgba(key.colour));
        return;
    }
    QPen pen(QColor::fromRgba(key.colour), key.width * pixelTwips(), LineStyles::forDrawStyle(key.style));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
}

void PainterSurface::useFigurePen(const QColor& colour) {
    usePen({colour.rgba(), DrawStyle, std::max(1, DrawWidth)});
}

void PainterSurface::useBrush() {
    const BrushKey key{FillColor.rgba(), FillStyle};
    if (painterBrush_ == key)
        return;
    painterBrush_ = key;
    painter_.setBrush(QBrush(FillColor, LineStyles::forFillStyle(FillStyle)));
}

void PainterSurface::drawLine(const QPointF& from, const QPointF& to, const QColor& colour) {
    if (!painter_.isActive())
        return;
    useFigurePen(colour);
    painter_.drawLine(from, to);
}

void PainterSurface::drawBox(const QRectF& rect, const QColor& outline) {
    if (!painter_.isActive())
        return;
    useFigurePen(outline);
    useBrush();
    painter_.drawRect(figureRect(rect));
}

void PainterSurface::drawEllipse(const QRectF& rect, const QColor& outline) {
    if (!painter_.isActive())
        return;
    useFigurePen(outline);
    useBrush();
    painter_.drawEllipse(figureRect(rect));
}

void PainterSurface::drawText(const QPointF& topLeft, const QString& text) {
    if (!painter_.isActive())
        return;
    const QFont& current = font();
    if (painterFontVersion_ != fontVersion()) {
        painter_.setFont(current);
        painterFontVersion_ = fontVersion();
    }
    usePen({ForeColor.rgba(), -1, 0});
    painter_.drawText(QPointF(topLeft.x(), topLeft.y() + metrics().ascent()), text);
}

void PainterSurface::drawPainting(const QRectF& pageRect, const QString&,
                                  const Painting& painting) {
    if (!painter_.isActive())
        return;
    painter_.save();
    painting(painter_, pageRect);
    painter_.restore();
    forgetPainterState();
}
