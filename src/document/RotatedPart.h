// A `Rotextbox` element: a rotated-text object, its rotated-text control (caption, font,
// angle, colours) and its box on the label.
#pragma once

#include "render/RotatedTextControl.h"

#include <QString>

struct RotatedPart : RotatedTextControl {
    float Left = 120;
    float Top = 690;
    float Width = 375;
    float Height = 2325;
    QString Tag;         // "rotate"
    qint16 DragMode = 0; // 1 movable, 0 locked
};
