// Labels whose AutoSize is on take the size of their caption: the widest line across and one
// line height per caption line down, measured in the label's font in twips.
#pragma once

#include <QFont>
#include <QSizeF>

struct LabelPart;

namespace LabelAutoSize {

// The label's font in twips (see TwipsFont).
QFont font(const LabelPart& label);
// The size, in whole twips, that the caption needs.
QSizeF captionSize(const LabelPart& label);
// Gives a label with AutoSize on the size of its caption; its Left and Top stay.
void fit(LabelPart& label);

} // namespace LabelAutoSize
