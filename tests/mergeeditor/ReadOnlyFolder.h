// A folder whose files can be read but in which nothing can be written, not even by root: a
// small tmpfs mounted read-only once its files are put in. Where mounting is not allowed the
// folder's permissions forbid writing instead; lock() says whether either worked.
#pragma once

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

class ReadOnlyFolder {
public:
    ReadOnlyFolder() {
        mounted_ = folder_.isValid() &&
                   run("mount", {"-t", "tmpfs", "-o", "size=256k", "pressfolio-ro", path()});
    }
    ~ReadOnlyFolder() {
        QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (mounted_)
            run("umount", {path()});
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    QString path() const { return folder_.path(); }
    QString filePath(const QString& name) const { return folder_.filePath(name); }

    bool put(const QString& name, const QByteArray& bytes) const {
        QFile file(filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    // From now on nothing is written here; false when the folder still takes new files.
    bool lock() const {
        if (mounted_)
            run("mount", {"-o", "remount,ro", path()});
        else
            QFile::setPermissions(path(), QFile::ReadOwner | QFile::ExeOwner);
        QFile probe(filePath("probe"));
        if (!probe.open(QIODevice::WriteOnly))
            return true;
        probe.remove();
        return false;
    }

private:
    static bool run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    // Declared first, so it is removed after the file system is unmounted from it.
    QTemporaryDir folder_;
    bool mounted_ = false;
};
