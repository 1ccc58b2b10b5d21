// Writing an output file whole or not at all.
#include "base/OutputFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Bytes gathered before they are handed to the file; the file itself is unbuffered, so a write
// that fails reports the system's reason at once.
constexpr qsizetype chunkSize = 64 * 1024;

} // namespace

OutputFile::OutputFile(const QString& path) : path_(path) {}

// A file not committed is discarded with its temporary file.
OutputFile::~OutputFile() = default;

bool OutputFile::open(OpenMode mode) {
    if (mode != WriteOnly) {
        setErrorString(QStringLiteral("An output file is only written."));
        return false;
    }
    const QFileInfo target(path_);
    // A save file would put a plain file in place of a device node such as /dev/full.
    if (target.exists() && !target.isFile())
        file_ = std::make_unique<QFile>(path_);
    else
        file_ = std::make_unique<QSaveFile>(path_);
    if (!file_->open(WriteOnly | Unbuffered)) {
        setErrorString(file_->errorString());
        file_.reset();
        return false;
    }
    failed_ = false;
    pending_.clear();
    return QIODevice::open(mode);
}

qint64 OutputFile::writeData(const char* data, qint64 size) {
    if (failed_)
        return -1;
    pending_.append(data, size);
    if (pending_.size() >= chunkSize && !drain())
        return -1;
    return size;
}

bool OutputFile::drain() {
    if (failed_ || !file_)
        return false;
    qsizetype written = 0;
    // A short write is not an error by itself; the next write of the rest gives the reason.
    while (written < pending_.size()) {
        const qint64 n = file_->write(pending_.constData() + written, pending_.size() - written);
        if (n <= 0) {
            failed_ = true;
            setErrorString(file_->errorString());
            return false;
        }
        written += n;
    }
    pending_.clear();
    return true;
}

bool OutputFile::commit() {
    if (!file_)
        return false;
    const bool drained = drain();
    QIODevice::close();
    bool done = drained;
    if (auto* save = qobject_cast<QSaveFile*>(file_.get())) {
        if (done && !save->commit()) {
            setErrorString(save->errorString());
            done = false;
        }
    } else {
        file_->close();
        if (done && file_->error() != QFileDevice::NoError) {
            setErrorString(file_->errorString());
            done = false;
        }
    }
    // A save file that was not committed removes its temporary file as it goes.
    file_.reset();
    return done;
}
