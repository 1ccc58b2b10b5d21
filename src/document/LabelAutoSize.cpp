// Sizing labels to their captions.
#include "document/LabelAutoSize.h"

#include "base/TwipsFont.h"
#include "document/LabelPart.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace LabelAutoSize {

QFont font(const LabelPart& label) {
    return TwipsFont::of(label);
}

QSizeF captionSize(const LabelPart& label) {
    const QFontMetricsF metrics(font(label));
    // Splitting on CR LF gives one entry per caption line; an empty caption still gives one empty
    // line, so it is zero wide and one line spacing tall.
    const QStringList lines = label.Caption.split(QStringLiteral("\r\n"));
    qreal width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    // Both sides are rounded up, so a widest line of 1234.2 gives 1235 and three lines at a
    // spacing of 207.5 give 623.
    return {std::ceil(width), std::ceil(metrics.lineSpacing() * lines.size())};
}

void fit(LabelPart& label) {
    // A label without AutoSize keeps the box it has.
    if (!label.AutoSize)
        return;
    const QSizeF size = captionSize(label);
    label.Width = static_cast<float>(size.width());
    label.Height = static_cast<float>(size.height());
}

} // namespace LabelAutoSize
