// How the old platform's numbered line and fill styles look in Qt: border styles of shapes and
// lines, the printer's pen styles, and fill patterns.
#pragma once

#include <Qt>

namespace LineStyles {

// Printer pen style: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none, 6 inside.
Qt::PenStyle forDrawStyle(int drawStyle);
// Border style of a shape or line: 0 none, then the pen styles from 1 on (6 inside).
Qt::PenStyle forBorderStyle(int borderStyle);
// Fill style: 0 solid, 1 transparent, then lines, diagonals and crosses.
Qt::BrushStyle forFillStyle(int fillStyle);

} // namespace LineStyles
