// Painting and measuring one line of turned text.
#include "editor/controls/RotatedTextControl.h"

#include "document/OleColor.h"
#include "editor/controls/TwipsFont.h"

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

} // namespace

QFont RotatedTextControl::font() const {
    return TwipsFont::make(FontName, FontSize, FontBold, FontUnderline, FontItalic);
}

QSizeF RotatedTextControl::textSize() const {
    const QFontMetricsF metrics(font());
    return {metrics.horizontalAdvance(Caption), metrics.height()};
}

void RotatedTextControl::paint(QPainter& painter, const QRectF& target) const {
    painter.save();
    if (BackStyle == 1)
        painter.fillRect(target, OleColor::toQColor(BackColor));
    const int turns = quarterTurns(Angle);
    // In the turned frame the text box runs along the rectangle's long side.
    const bool upright = turns % 2 == 0;
    const QSizeF box = upright ? target.size() : target.size().transposed();
    painter.translate(target.center());
    painter.rotate(-90.0 * turns);
    painter.setFont(font());
    painter.setPen(OleColor::toQColor(ForeColor));
    const QRectF textBox(-box.width() / 2, -box.height() / 2, box.width(), box.height());
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, Caption);
    painter.restore();
}
