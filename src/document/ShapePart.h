// A `Shapebox` element: the drawn rectangle or oval of a square or circle object, under the
// carrier label that shares its index.
#pragma once

#include <QString>

struct ShapePart {
    static constexpr qint16 rectangle = 0;
    static constexpr qint16 oval = 2;

    qint16 Shape = oval;
    qint16 FillStyle = 1;   // 0 solid, 1 transparent, 2 to 7 hatch patterns
    qint16 BorderStyle = 1; // 0 none, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside
    qint32 FillColor = 0xFFFFFF;
    qint32 BorderColor = 0x000000;
    qint16 BorderWidth = 1;
    float Left = 2100;
    float Top = 1440;
    float Width = 720;
    float Height = 720;
    QString Tag; // "square" or "circle"

    bool operator==(const ShapePart&) const = default;
};
