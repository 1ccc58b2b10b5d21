// The loaded pictures of image objects, one per file name. A picture is read when it is first
// asked for and kept, so that neither the canvas at each paint nor the print run at each label
// reads its file again; a file that has changed since it was read is read anew.
#pragma once

#include "render/ImageControl.h"

#include <QDateTime>
#include <QString>
#include <map>

class ImageCache {
public:
    // The picture of the file (an image control with nothing loaded for an empty name, a
    // placeholder or a file that cannot be read). The reference stays valid while the cache
    // lives; it shows the file's new picture after a later call has read it again.
    const ImageControl& picture(const QString& path);

private:
    struct Entry {
        QDateTime modified;
        qint64 size = -1;
        ImageControl control;
    };

    std::map<QString, Entry> entries_;
};
