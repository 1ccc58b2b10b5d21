// Reads the lines of a text file as the system's files are written: Windows-1252 with CR LF,
// also accepting CR or LF alone and a UTF-8 byte-order mark.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <limits>
#include <optional>

class QIODevice;

class TextLineReader {
public:
    enum class Encoding {
        Windows1252, // UTF-8 only when the file starts with a byte-order mark
        // Also UTF-8 when the text from the first line holding a non-ASCII byte on, as far as
        // the reader looks ahead (64 KiB past that line's start, or the line when longer), is
        // valid UTF-8. The lines before it are ASCII and read the same in either encoding.
        Utf8IfValid,
    };
    static constexpr qsizetype anyLength = std::numeric_limits<qsizetype>::max();

    // Reads the device from its position on, never seeking, so pipes read whole. A line longer
    // than `longestLine` bytes ends the reading with an error: an endless stream with no line
    // end (a device, a pipe) then ends too.
    explicit TextLineReader(QIODevice& device, Encoding encoding = Encoding::Windows1252,
                            qsizetype longestLine = anyLength);

    // The next line without its line end, or no value at the end of the file or after an error.
    // In a UTF-8 file, a line that is not valid UTF-8 is read as Windows-1252, so no byte is lost.
    std::optional<QString> readLine();
    // Number of lines read so far (the line just returned is this number).
    qint64 lineNumber() const { return lineNumber_; }
    // Why the reading stopped before the end of the file, as a phrase ("line 3 is longer than
    // 1048576 bytes"); empty while all is well.
    const QString& error() const { return error_; }

private:
    enum class Decoding { Windows1252, Utf8, Undecided };

    bool fill();
    void dropReadLines();
    qsizetype lineEndFrom(qsizetype from) const;
    QString takeLine(qsizetype end);
    QString decode(qsizetype begin, qsizetype end);
    Decoding sniff(qsizetype lineBegin);

    QIODevice& device_;
    const qsizetype longestLine_;
    QByteArray buffer_;
    qsizetype position_ = 0; // the first byte of the buffer not yet returned in a line
    bool atEnd_ = false;
    Decoding decoding_;
    qint64 lineNumber_ = 0;
    QString error_;
    QStringDecoder windows1252_;
};
