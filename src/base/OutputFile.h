// A file that is written whole or not at all. The bytes go to a temporary file beside it that
// takes the file's place only when every byte has been written, so a full disk or a failed run
// leaves the old file, or none, behind. A device or a pipe (/dev/stdout, a FIFO) cannot be
// replaced and is written directly. A failure keeps the system's own words ("No space left on
// device") in errorString().
#pragma once

#include <QIODevice>
#include <memory>

class QFileDevice;

class OutputFile : public QIODevice {
public:
    explicit OutputFile(const QString& path);
    ~OutputFile() override;

    // Opens for writing; any other mode is refused.
    bool open(OpenMode mode) override;
    bool isSequential() const override { return true; }

    // Puts the bytes written in place of the file. False, with the reason in errorString(), when
    // a write failed or the file could not be replaced; the old file then stays as it was.
    // Without a commit nothing replaces the file.
    bool commit();
    // Whether a write has failed already; the reason is in errorString().
    bool failed() const { return failed_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

private:
    // Hands the bytes gathered so far to the file, all of them or none.
    bool drain();

    QString path_;
    std::unique_ptr<QFileDevice> file_;
    QByteArray pending_;
    bool failed_ = false;
};
