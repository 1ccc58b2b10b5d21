// A small tmpfs mounted for one test and filled to its last byte, so that writing a new file
// onto it fails with "No space left on device". Mounting needs root (as in CI); where it is not
// allowed mounted() is false and the test skips.
#pragma once

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

class FullFilesystem {
public:
    FullFilesystem() {
        mounted_ = scratch_.isValid() &&
                   run("mount", {"-t", "tmpfs", "-o", "size=256k", "pressfolio-full", path()});
    }
    ~FullFilesystem() {
        if (mounted_)
            run("umount", {path()});
    }
    FullFilesystem(const FullFilesystem&) = delete;
    FullFilesystem& operator=(const FullFilesystem&) = delete;

    bool mounted() const { return mounted_; }
    QString path() const { return scratch_.path(); }
    QString filePath(const QString& name) const { return scratch_.filePath(name); }

    // Writes a file while there is room for it.
    bool put(const QString& name, const QByteArray& bytes) const {
        QFile file(filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    }

    // Takes every byte left, so that no new file can hold a byte.
    void fill() const {
        QFile filler(filePath("filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, '\0');
        while (filler.write(block) == block.size()) {
        }
    }

private:
    static bool run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    // Declared first, so it is removed after the file system is unmounted from it.
    QTemporaryDir scratch_;
    bool mounted_ = false;
};
