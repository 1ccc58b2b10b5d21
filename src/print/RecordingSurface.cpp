// Keeps the printer surface's calls for tests.
#include "print/RecordingSurface.h"

RecordingSurface::RecordingSurface(double paperWidth, double paperHeight, double pixelTwips,
                                   double unprintableBorder)
    : PrinterSurface(paperWidth, paperHeight, pixelTwips) {
    // With the defaults (12240 by 15840 and a border of 360), the printable area runs from (360,
    // 360) to (11880, 15480). Page coordinates therefore start a quarter inch in from the paper's
    // corner.
    setPrintableArea(QRectF(0, 0, paperWidth, paperHeight)
                         .adjusted(unprintableBorder, unprintableBorder, -unprintableBorder,
                                   -unprintableBorder));
}

void RecordingSurface::record(const QString& op, const QRectF& rect, const QString& text,
                              const QColor& colour) {
    // Snapshots the state at the moment of the call. The page is pagesBegun(), so every call on
    // one sheet carries the same number. Of the font flags only bold is kept.
    calls.push_back({op, rect, text, pagesBegun(), colour, FillStyle, FillColor, DrawStyle,
                     DrawWidth, FontName, FontSize, FontBold, clip()});
}

std::vector<RecordingSurface::Call> RecordingSurface::callsOf(const QString& op) const {
    std::vector<Call> found;
    for (const Call& call : calls)
        if (call.op == op)
            found.push_back(call);
    return found;
}

QStringList RecordingSurface::texts() const {
    QStringList found;
    for (const Call& call : calls)
        if (call.op == QLatin1String("text"))
            found << call.text;
    return found;
}

void RecordingSurface::endPage(int) {
    // beginPage records nothing, so a page shows up only through the page number of its calls and
    // this endPage entry.
    record(QStringLiteral("endPage"), {}, {}, {});
}

void RecordingSurface::endDocument() {
    ended_ = true;
    record(QStringLiteral("endDoc"), {}, {}, {});
}

void RecordingSurface::drawLine(const QPointF& from, const QPointF& to, const QColor& colour) {
    // The line is kept as a rectangle from its start to its end. It may have a negative width or
    // height, but topLeft() is always `from` and bottomRight() is always `to`.
    record(QStringLiteral("line"), QRectF(from, to), {}, colour);
}

void RecordingSurface::drawBox(const QRectF& rect, const QColor& outline) {
    record(QStringLiteral("box"), rect, {}, outline);
}

void RecordingSurface::drawEllipse(const QRectF& rect, const QColor& outline) {
    record(QStringLiteral("ellipse"), rect, {}, outline);
}

void RecordingSurface::drawText(const QPointF& topLeft, const QString& text) {
    // The size is measured with the base surface's metrics in the font that is current when the
    // text is drawn.
    record(QStringLiteral("text"), QRectF(topLeft, QSizeF(textWidth(text), lineHeight())), text,
           ForeColor);
}

void RecordingSurface::drawPainting(const QRectF& pageRect, const QString& what, const Painting&) {
    // The painting callback is never invoked; only its rectangle and label are kept.
    record(QStringLiteral("paint"), pageRect, what, {});
}
