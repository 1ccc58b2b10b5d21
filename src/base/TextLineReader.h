// Reads the lines of a text file as the system's files are written: Windows-1252 with CR LF,
// also accepting CR or LF alone and a UTF-8 byte-order mark.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <optional>

class QIODevice;

class TextLineReader {
public:
    enum class Encoding {
        Windows1252,  // UTF-8 only when the file starts with a byte-order mark
        Utf8IfValid,  // also UTF-8 when the whole file is valid UTF-8 with non-ASCII bytes
    };

    explicit TextLineReader(QIODevice& device, Encoding encoding = Encoding::Windows1252);

    // The next line without its line end, or no value at the end of the file.
    std::optional<QString> readLine();
    // Number of lines read so far (the line just returned is this number).
    int lineNumber() const { return lineNumber_; }
    bool isUtf8() const { return utf8_; }

    // Whether the device's remaining bytes are valid UTF-8 holding at least one non-ASCII
    // character; the device's position is kept.
    static bool holdsUtf8(QIODevice& device);

private:
    bool fill();
    QString decode(const QByteArray& line);

    QIODevice& device_;
    QByteArray buffer_;
    qsizetype position_ = 0;
    bool atEnd_ = false;
    bool utf8_ = false;
    int lineNumber_ = 0;
    QStringDecoder decoder_;
};
