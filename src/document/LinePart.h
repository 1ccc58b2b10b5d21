// A `Linebox` element: the drawn line of a line object, under the carrier label that shares its
// index.
#pragma once

#include "base/OleColor.h"

#include <QtGlobal>

struct LinePart {
    qint16 BorderStyle = 1; // 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot
    qint32 BorderColor = OleColor::windowText;
    qint16 BorderWidth = 1;
    float X1 = 240;
    float Y1 = 480;
    float X2 = 1560;
    float Y2 = 480;

    bool operator==(const LinePart&) const = default;
};
