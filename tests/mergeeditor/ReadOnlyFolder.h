// A folder whose files can be read but in which nothing can be written, not even by root: a
// small tmpfs mounted read-only once its files are put in. Where mounting is not allowed the
// folder's permissions forbid writing instead; lock() says whether either worked.
#pragma once

#include "SmallTmpfs.h"

class ReadOnlyFolder : public SmallTmpfs {
public:
    ReadOnlyFolder() : SmallTmpfs(QStringLiteral("pressfolio-ro")) {}
    ~ReadOnlyFolder() {
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // From now on nothing is written here; false when the folder still takes new files.
    bool lock() const {
        if (mounted())
            run("mount", {"-o", "remount,ro", path()});
        else
            QFile::setPermissions(path(), QFile::ReadOwner | QFile::ExeOwner);
        QFile probe(filePath("probe"));
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.remove();
        return false;
    }
};
