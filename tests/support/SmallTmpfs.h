// A small tmpfs mounted over a temporary folder for one test, unmounted at its end. Mounting
// needs root (as in CI); where it is not allowed mounted() is false and the folder is a plain one.
#pragma once

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

class SmallTmpfs {
public:
    explicit SmallTmpfs(const QString& name) {
        mounted_ =
            scratch_.isValid() && run("mount", {"-t", "tmpfs", "-o", "size=256k", name, path()});
    }
    ~SmallTmpfs() {
        if (mounted_)
            run("umount", {path()});
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool mounted() const { return mounted_; }
    QString path() const { return scratch_.path(); }
    QString filePath(const QString& name) const { return scratch_.filePath(name); }

    // Writes a file while there is room for it.
    bool put(const QString& name, const QByteArray& bytes) const {
        QFile file(filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
    }

protected:
    static bool run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

private:
    // Declared first, so it is removed after the file system is unmounted from it.
    QTemporaryDir scratch_;
    bool mounted_ = false;
};
