// Colour values as designs store them: 32-bit &H00BBGGRR, or a system colour named by its number
// in the low byte when the top bit is set (&H80000008& is the window-text colour).
#pragma once

#include <QColor>
#include <QtGlobal>

namespace OleColor {

constexpr qint32 windowText = static_cast<qint32>(0x80000008u);

// The colour a value shows; system colours take the classic desktop's values.
QColor toQColor(qint32 value);
// The stored value of an RGB colour.
qint32 fromQColor(const QColor& colour);

} // namespace OleColor
