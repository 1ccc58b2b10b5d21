// Painting and measuring one line of turned text.
#include "render/RotatedTextControl.h"

#include "base/OleColor.h"
#include "base/TwipsFont.h"
#include "document/RotatedPart.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

// Quarter turns counter-clockwise for the angles the control knows, 0 for any other.
int quarterTurns(qint32 angle) {
    switch (angle) {
    case 90:
        return 1;
    case 180:
        return 2;
    case 270:
        return 3;
    default:
        return 0;
    }
}

// The longest start of the text that fits into the length, in whole characters. Drawing only
// these keeps the text inside its box on every device, also on those that cannot clip (SVG).
QString fittingStart(const QString& text, const QFontMetricsF& metrics, double length) {
    if (metrics.horizontalAdvance(text) <= length)
        return text;
    qsizetype fits = 0;
    qsizetype tooLong = text.size();
    while (tooLong - fits > 1) {
        const qsizetype middle = (fits + tooLong) / 2;
        if (metrics.horizontalAdvance(text.left(middle)) <= length)
            fits = middle;
        else
            tooLong = middle;
    }
    return text.left(fits);
}

} // namespace

namespace RotatedTextControl {

QFont font(const RotatedPart& part) {
    return TwipsFont::of(part);
}

QSizeF textSize(const RotatedPart& part) {
    const QFontMetricsF metrics(font(part));
    return {metrics.horizontalAdvance(part.Caption), metrics.height()};
}

void paint(const RotatedPart& part, QPainter& painter, const QRectF& target) {
    painter.save();
    if (part.BackStyle == 1)
        painter.fillRect(target, OleColor::toQColor(part.BackColor));
    const int turns = quarterTurns(part.Angle);
    // In the turned frame the text box runs along the rectangle's long side.
    const bool upright = turns % 2 == 0;
    const QSizeF box = upright ? target.size() : target.size().transposed();
    painter.translate(target.center());
    painter.rotate(-90.0 * turns);
    const QFont textFont = font(part);
    painter.setFont(textFont);
    painter.setPen(OleColor::toQColor(part.ForeColor));
    const QRectF textBox(-box.width() / 2, -box.height() / 2, box.width(), box.height());
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     fittingStart(part.Caption, QFontMetricsF(textFont), box.width()));
    painter.restore();
}

} // namespace RotatedTextControl
