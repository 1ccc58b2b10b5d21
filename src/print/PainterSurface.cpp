// Drawing of the printer surface's figures and text with a QPainter in twips.
#include "print/PainterSurface.h"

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
    // A size defined in millimetres converts at 1440 / 25.4 ≈ 56.69 twips each, so A4 gives about
    // 11905.5 by 16837.8 twips.
    switch (paper.definitionUnits()) {
    case QPageSize::Inch:
        return size * twipsPerInch;
    case QPageSize::Millimeter:
        return size * (twipsPerInch / 25.4);
    case QPageSize::Point:
        return size * (twipsPerInch / 72);
    default:
        // Any other unit of definition goes through Qt's millimetre size of the paper.
        return paper.size(QPageSize::Millimeter) * (twipsPerInch / 25.4);
    }
}

void PainterSurface::setWriteError(const QString& fileName, const QString& reason) {
    setError(QStringLiteral("Cannot write %1: %2").arg(fileName, reason));
}

void PainterSurface::setPageTransform(double deviceDpi, const QPointF& printableOffset) {
    // At 300 dpi one twip is 300 / 1440 ≈ 0.208 device units. The translation comes after the
    // scale, so `printableOffset` is applied in twips, before scaling.
    const double scale = deviceDpi / twipsPerInch;
    QTransform transform;
    transform.scale(scale, scale);
    transform.translate(printableOffset.x(), printableOffset.y());
    painter_.setWorldTransform(transform);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    // A new transform means a new painter page, so the cached pen, brush, font and clip no longer
    // tell what the painter holds. Each is set again on its next use.
    forgetPainterState();
}

bool PainterSurface::beginPagedPage(QPagedPaintDevice& device, int number) {
    // Page 1 begins the painter on the device. Each later page asks the same device for a new
    // page, which is refused once the painter is no longer active.
    if (number == 1)
        return painter_.begin(&device);
    return painter_.isActive() && device.newPage();
}

void PainterSurface::endDocument() {
    if (painter_.isActive())
        painter_.end();
}

FigureStyle PainterSurface::figureStyle(const QColor& outline) const {
    return {DrawStyle, DrawWidth, outline, FillStyle, FillColor};
}

double PainterSurface::penTwips() const {
    // A DrawWidth of 0 or below counts as 1. With 4.8 twips a pixel, widths 0 and 1 draw a
    // 4.8-twip pen and 3 draws 14.4.
    return std::max(1, DrawWidth) * pixelTwips();
}

void PainterSurface::useFigurePen(const FigureStyle& style, double widthTwips) {
    // The key holds everything the pen is built from, so the same style at the same width keeps
    // the painter's pen. Text keys carry style -1, so a text pen is not taken for a figure pen of
    // the same colour.
    const PenKey key{style.penColour.rgba(), style.drawStyle, style.drawWidth, widthTwips};
    if (painterPen_ == key)
        return;
    painterPen_ = key;
    painter_.setPen(style.pen(widthTwips));
}

void PainterSurface::useTextPen() {
    const PenKey key{ForeColor.rgba(), -1, 0, 0};
    if (painterPen_ == key)
        return;
    painterPen_ = key;
    painter_.setPen(ForeColor);
}

void PainterSurface::useBrush(const FigureStyle& style) {
    const BrushKey key{style.fillColour.rgba(), style.fillStyle};
    if (painterBrush_ == key)
        return;
    painterBrush_ = key;
    painter_.setBrush(style.brush());
}

void PainterSurface::useClip() {
    // An unset painterClip_ means unknown. The first use after forgetPainterState therefore always
    // either sets the clip rectangle or turns clipping off.
    if (painterClip_ && *painterClip_ == clip())
        return;
    painterClip_ = clip();
    if (clip())
        painter_.setClipRect(*clip());
    else
        painter_.setClipping(false);
}

void PainterSurface::drawLine(const QPointF& from, const QPointF& to, const QColor& colour) {
    // Drawing is dropped while the painter is not active, for example on a page that failed to
    // open.
    if (!painter_.isActive())
        return;
    useClip();
    useFigurePen(figureStyle(colour), penTwips());
    painter_.drawLine(from, to);
}

void PainterSurface::drawBox(const QRectF& rect, const QColor& outline) {
    if (!painter_.isActive())
        return;
    useClip();
    const FigureStyle style = figureStyle(outline);
    // The style picks the pen width for this rectangle, and then the rectangle the outline is
    // drawn at for that width.
    const double width = style.penWidth(rect, penTwips());
    useFigurePen(style, width);
    useBrush(style);
    painter_.drawRect(style.outline(rect, width));
}

void PainterSurface::drawEllipse(const QRectF& rect, const QColor& outline) {
    if (!painter_.isActive())
        return;
    useClip();
    const FigureStyle style = figureStyle(outline);
    const double width = style.penWidth(rect, penTwips());
    useFigurePen(style, width);
    useBrush(style);
    painter_.drawEllipse(style.outline(rect, width));
}

void PainterSurface::drawText(const QPointF& topLeft, const QString& text) {
    if (!painter_.isActive())
        return;
    useClip();
    const QFont& current = font();
    // The font is given to the painter again only when the surface's font version differs from the
    // one last given. After forgetPainterState the cached version is -1.
    if (painterFontVersion_ != fontVersion()) {
        painter_.setFont(current);
        painterFontVersion_ = fontVersion();
    }
    useTextPen();
    // QPainter places text on its baseline, so the ascent is added to put the text's top at
    // `topLeft`.
    painter_.drawText(QPointF(topLeft.x(), topLeft.y() + metrics().ascent()), text);
}

void PainterSurface::drawPainting(const QRectF& pageRect, const QString&,
                                  const Painting& painting) {
    if (!painter_.isActive())
        return;
    useClip();
    // The painting may change any painter state. Save and restore keep its changes from reaching
    // later drawings, and the caches are dropped so the next drawing sets its own state again.
    painter_.save();
    painting(painter_, pageRect);
    painter_.restore();
    forgetPainterState();
}
