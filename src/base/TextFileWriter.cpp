// Writes the system's text files in Windows-1252, falling back to UTF-8 so nothing is lost.
#include "base/TextFileWriter.h"

#include "base/OutputFile.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace TextFileWriter {

QByteArray encode(const QString& text) {
    QStringEncoder encoder("windows-1252");
    QByteArray single = encoder.encode(text);
    QStringDecoder decoder("windows-1252");
    const QString back = decoder.decode(single);
    // The text must encode and decode back unchanged. A character Windows-1252 lacks fails this
    // test and sends the whole text to UTF-8 with a byte-order mark.
    if (!encoder.hasError() && !decoder.hasError() && back == text)
        return single;
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool save(const QString& path, const QString& text, QString* error) {
    OutputFile file(path);
    const QByteArray bytes = encode(text);
    // A short write or a failed commit returns false without committing, so the old file stays as
    // it was.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace TextFileWriter
