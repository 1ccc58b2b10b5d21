// Writes the system's text files in Windows-1252, falling back to UTF-8 so nothing is lost.
#include "base/TextFileWriter.h"

#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace TextFileWriter {

QByteArray encode(const QString& text) {
    QStringEncoder encoder("windows-1252");
    const QByteArray single = encoder.encode(text);
    QStringDecoder decoder("windows-1252");
    const QString back = decoder.decode(single);
    if (!encoder.hasError() && !decoder.hasError() && back == text)
        return single;
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool save(const QString& path, const QString& text, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = encode(text);
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace TextFileWriter
