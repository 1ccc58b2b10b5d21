// How the old platform's numbered pen and fill styles look in Qt: the printer's pen styles, in
// which the borders of shapes and lines are also drawn, and fill patterns.
#pragma once

#include <Qt>

namespace LineStyles {

// Printer pen style: 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 none, 6 inside.
Qt::PenStyle forDrawStyle(int drawStyle);
// Fill style: 0 solid, 1 transparent, then lines, diagonals and crosses.
Qt::BrushStyle forFillStyle(int fillStyle);

} // namespace LineStyles
