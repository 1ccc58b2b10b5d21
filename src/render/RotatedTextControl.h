// The rotated-text control: draws the caption of a rotated-text object in its font and colours,
// turned by 0, 90, 180 or 270 degrees, into a rectangle on any painter in twips, and measures it.
#pragma once

#include <QFont>
#include <QRectF>
#include <QSizeF>

class QPainter;
struct RotatedPart;

namespace RotatedTextControl {

// The object's font in twips (see TwipsFont).
QFont font(const RotatedPart& part);
// Width and height of the caption read unturned, in twips.
QSizeF textSize(const RotatedPart& part);

// Paints the caption into the rectangle (twips), starting at the corner where its reading
// direction begins, with the background when BackStyle is 1.
void paint(const RotatedPart& part, QPainter& painter, const QRectF& target);

} // namespace RotatedTextControl
