// A `Graphicsbox` element: an image object, the file name of its picture and its box on the
// label. `Tag` is the image file's path or an import placeholder "*Import*[n]"; `Picture` is the
// file the image control shows, set to the same text. The picture itself is the render side's.
#pragma once

#include <QString>

struct ImagePart {
    QString Picture;
    QString Tag;
    float Left = 1680;
    float Top = 60;
    float Width = 555;
    float Height = 555;
    qint16 DragMode = 0; // 1 movable, 0 locked
    // Quarter turns clockwise given to a raster picture since it was loaded; the form file does
    // not keep them, so a reopened design shows the picture unturned.
    qint16 Turns = 0;

    bool operator==(const ImagePart&) const = default;
};
