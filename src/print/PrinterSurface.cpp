// The printer surface's drawing state, text layout and page bookkeeping, shared by every back end.
#include "print/PrinterSurface.h"

#include "base/TwipsFont.h"

#include <QRegularExpression>
#include <algorithm>

// The printable area starts as the whole paper, from 0,0 to the paper's width and height in twips.
PrinterSurface::PrinterSurface(double paperWidth, double paperHeight, double pixelTwips)
    : paperWidth_(paperWidth), paperHeight_(paperHeight), pixelTwips_(pixelTwips),
      printableArea_(0, 0, paperWidth, paperHeight) {}

// Only the first error is kept, so a later failure caused by the first one cannot hide why the
// output went wrong.
void PrinterSurface::setError(const QString& text) {
    if (error_.isEmpty())
        error_ = text;
}

// Subtracts the scale origin and adds the page offset: with ScaleLeft 100 and an offset of 20
// across, x 500 lands at 420 on the page.
QPointF PrinterSurface::toPage(const QPointF& point) const {
    return {point.x() - ScaleLeft + pageOffset_.x(), point.y() - ScaleTop + pageOffset_.y()};
}

const QFont& PrinterSurface::font() {
    const FontKey key{FontName, FontSize, FontBold, FontUnderline, FontItalic};
    // The version check makes the first call build the font even when the properties equal the
    // key's initial value.
    if (key == fontKey_ && fontVersion_ > 0)
        return font_;
    fontKey_ = key;
    ++fontVersion_;
    // Sized in twips, so that text measures the same on every device and on the canvas.
    font_ = TwipsFont::make(FontName, FontSize, FontBold, FontUnderline, FontItalic);
    metrics_ = QFontMetricsF(font_);
    return font_;
}

const QFontMetricsF& PrinterSurface::metrics() {
    // Calling font() first rebuilds metrics_ whenever a font property has changed since the last
    // call.
    font();
    return metrics_;
}

QStringList PrinterSurface::splitLines(const QString& text) {
    // CR LF comes before the lone CR, so "a\r\nb" splits into two lines, not three with an empty
    // one between.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return {text};
    return text.split(lineEnd);
}

void PrinterSurface::ensurePage() {
    if (pageOpen_)
        return;
    pageOpen_ = true;
    // The page counter advances even after an error, so page numbers passed to endPage stay in
    // step with the pages begun.
    ++pages_;
    // After a failed write no page is begun on the device: the output is not written whole.
    if (error_.isEmpty())
        beginPage(pages_);
}

void PrinterSurface::line(const QPointF& from, const QPointF& to, const QColor& colour) {
    ensurePage();
    drawLine(toPage(from), toPage(to), colour);
    CurrentX = to.x();
    CurrentY = to.y();
}

void PrinterSurface::box(const QPointF& from, const QPointF& to, const QColor& outline) {
    ensurePage();
    drawBox(QRectF(toPage(from), toPage(to)).normalized(), outline);
    CurrentX = to.x();
    CurrentY = to.y();
}

void PrinterSurface::ellipse(const QPointF& centre, double radiusX, double radiusY,
                             const QColor& outline) {
    ensurePage();
    const QPointF c = toPage(centre);
    drawEllipse(QRectF(c.x() - radiusX, c.y() - radiusY, 2 * radiusX, 2 * radiusY), outline);
    CurrentX = centre.x();
    CurrentY = centre.y();
}

void PrinterSurface::printLines(const QString& text, bool keepPosition) {
    ensurePage();
    const QStringList lines = splitLines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            endLine();
        const QString& line = lines[i];
        // A blank line draws nothing but still moves the position down.
        if (!line.trimmed().isEmpty())
            drawText(toPage({CurrentX, CurrentY}), line);
        // Only the last line's end is a position anyone goes on from.
        if (keepPosition && i + 1 == lines.size())
            CurrentX += metrics().horizontalAdvance(line);
    }
}

void PrinterSurface::print(const QString& text) {
    printLines(text, true);
}

void PrinterSurface::endLine() {
    // The next line starts at x 0 of the scaled coordinates, one line height lower.
    CurrentX = 0;
    CurrentY += lineHeight();
}

void PrinterSurface::printLine(const QString& text) {
    printLines(text, false);
    endLine();
}

double PrinterSurface::textWidth(const QString& text) {
    double widest = 0;
    // The width is that of the widest line, not of all lines laid end to end.
    for (const QString& line : splitLines(text))
        widest = std::max(widest, metrics().horizontalAdvance(line));
    return widest;
}

double PrinterSurface::textHeight(const QString& text) {
    return lineHeight() * splitLines(text).size();
}

double PrinterSurface::lineHeight() {
    return metrics().lineSpacing();
}

void PrinterSurface::clipTo(const QRectF& rect) {
    // Only the corner is translated; the size carries over unchanged.
    clip_ = QRectF(toPage(rect.topLeft()), rect.size()).normalized();
}

void PrinterSurface::paint(const QRectF& pageRect, const QString& what, const Painting& painting) {
    ensurePage();
    // The rectangle is already in page coordinates, so only the page offset is added, not the
    // scale origin.
    drawPainting(pageRect.translated(pageOffset_), what, painting);
}

void PrinterSurface::newPage() {
    // Opens a page first, so newPage on a page with nothing drawn still ends a blank page.
    ensurePage();
    endPage(pages_);
    pageOpen_ = false;
    CurrentX = 0;
    CurrentY = 0;
}

void PrinterSurface::endDoc() {
    // A second call does nothing, so the document is ended once.
    if (ended_)
        return;
    ended_ = true;
    if (pageOpen_) {
        endPage(pages_);
        pageOpen_ = false;
    }
    endDocument();
}
