// Reading each picture once.
#include "render/ImageCache.h"

#include <QFileInfo>

const ImageControl& ImageCache::picture(const QString& path) {
    const QFileInfo file(path);
    const QDateTime modified = file.lastModified();
    const qint64 size = file.size();
    // try_emplace leaves an existing entry untouched, and std::map never moves its nodes, so
    // earlier returned references survive later insertions.
    const auto [found, added] = entries_.try_emplace(path);
    Entry& entry = found->second;
    if (added || entry.modified != modified || entry.size != size) {
        entry.modified = modified;
        entry.size = size;
        entry.control.setPicture(path);
    }
    return entry.control;
}
