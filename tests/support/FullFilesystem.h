// A small tmpfs filled to its last byte, so that writing a new file onto it fails with "No space
// left on device". Where mounting is not allowed mounted() is false and the test skips.
#pragma once

#include "SmallTmpfs.h"

class FullFilesystem : public SmallTmpfs {
public:
    FullFilesystem() : SmallTmpfs(QStringLiteral("pressfolio-full")) {}

    // Takes every byte left, so that no new file can hold a byte.
    void fill() const {
        QFile filler(filePath("filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, '\0');
        while (filler.write(block) == block.size()) {
        }
    }
};
