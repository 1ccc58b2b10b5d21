// A `Graphicsbox` element: an image object, its image control with the picture and its box on
// the label. `Tag` is the image file's path or an import placeholder "*Import*[n]".
#pragma once

#include "render/ImageControl.h"

#include <QString>

struct ImagePart : ImageControl {
    QString Tag;
    float Left = 1680;
    float Top = 60;
    float Width = 555;
    float Height = 555;
    qint16 DragMode = 0; // 1 movable, 0 locked
};
