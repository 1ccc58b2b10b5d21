// Spreadsheet CSV writing.
#include "merge/CsvRecordWriter.h"

#include "base/OutputFile.h"
#include "base/TextFileWriter.h"

#include <QIODevice>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

using Encoding = CsvRecordWriter::Layout::Encoding;

// As much of a file's start as CsvRecordReader looks at to choose its decoder.
constexpr qint64 sampleBytes = 64 * 1024;

// A byte-order mark at the start decides the encoding. Without one, the start is UTF-8 when it
// decodes without error, and Windows-1252 otherwise.
Encoding encodingOf(const QByteArray& start) {
    if (start.startsWith("\xEF\xBB\xBF"))
        return Encoding::Utf8WithMark;
    if (start.startsWith("\xFF\xFE"))
        return Encoding::Utf16LE;
    if (start.startsWith("\xFE\xFF"))
        return Encoding::Utf16BE;
    // Decoded whole, so that the decoder sees every byte.
    QStringDecoder probe(QStringConverter::Utf8);
    const QString decoded = probe.decode(start);
    return probe.hasError() ? Encoding::Windows1252 : Encoding::Utf8;
}

// The first line break outside quotes, as the file writes it.
QString lineEndOf(QStringView text) {
    // Quotes toggle the quoted state, as in CsvRecordReader, so a line break inside a quoted field
    // is not taken as the file's line end.
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && c == u'\n')
            return QStringLiteral("\n");
        else if (!quoted && c == u'\r')
            return i + 1 < text.size() && text[i + 1] == u'\n' ? QStringLiteral("\r\n")
                                                               : QStringLiteral("\r");
    }
    // A file with no line break outside quotes, such as a single record with no trailing break, is
    // written with "\r\n".
    return QStringLiteral("\r\n");
}

QString decoded(const QByteArray& bytes, Encoding encoding) {
    switch (encoding) {
    case Encoding::Utf16LE:
        return QStringDecoder(QStringConverter::Utf16LE).decode(bytes);
    case Encoding::Utf16BE:
        return QStringDecoder(QStringConverter::Utf16BE).decode(bytes);
    case Encoding::Windows1252:
        return QStringDecoder("windows-1252").decode(bytes);
    // System, Utf8 and Utf8WithMark all decode as UTF-8.
    default:
        return QStringDecoder(QStringConverter::Utf8).decode(bytes);
    }
}

bool lastCharacterIsLineEnd(QIODevice& device, Encoding encoding) {
    // The last character's bytes: two in UTF-16, one otherwise.
    const qint64 width = encoding == Encoding::Utf16LE || encoding == Encoding::Utf16BE ? 2 : 1;
    // When the end cannot be looked at (a sequential device, a file shorter than one character, or
    // a failed seek), this returns true, so the saved file ends with a line end.
    if (device.isSequential() || device.size() < width || !device.seek(device.size() - width))
        return true;
    // In UTF-16, the last two bytes are decoded as one code unit.
    const QString last = decoded(device.read(width), encoding);
    return last == u"\n" || last == u"\r";
}

} // namespace

namespace CsvRecordWriter {

Layout Layout::of(QIODevice& device) {
    Layout layout;
    // peek leaves the position unchanged. An empty device keeps all of Layout's defaults.
    const QByteArray start = device.peek(sampleBytes);
    if (start.isEmpty())
        return layout;
    layout.encoding = encodingOf(start);
    layout.lineEnd = lineEndOf(decoded(start, layout.encoding));
    // The position is saved because lastCharacterIsLineEnd seeks to the end, and it is restored
    // afterwards.
    const qint64 at = device.pos();
    layout.endsWithLineEnd = lastCharacterIsLineEnd(device, layout.encoding);
    device.seek(at);
    return layout;
}

QString field(const QString& text, const Layout& layout) {
    // A field is quoted only when it holds the separator, a quote or a line break. For example,
    // say "hi" becomes "say ""hi""".
    const bool quoted = text.contains(layout.separator) || text.contains(u'"') ||
                        text.contains(u'\r') || text.contains(u'\n');
    if (!quoted)
        return text;
    QString inside = text;
    inside.replace(u'"', QStringLiteral("\"\""));
    if (layout.lineEnd != u"\r\n")
        inside.replace(QStringLiteral("\r\n"), layout.lineEnd);
    return u'"' + inside + u'"';
}

QString text(const QList<QStringList>& records, const Layout& layout) {
    QString file;
    for (qsizetype r = 0; r < records.size(); ++r) {
        // Records are joined by the line end. A final line end is added only when the file read
        // had one, and none is added for an empty list.
        if (r > 0)
            file += layout.lineEnd;
        const QStringList& record = records[r];
        for (qsizetype f = 0; f < record.size(); ++f) {
            if (f > 0)
                file += layout.separator;
            file += field(record[f], layout);
        }
    }
    if (!records.isEmpty() && layout.endsWithLineEnd)
        file += layout.lineEnd;
    return file;
}

QByteArray encode(const QString& text, Layout::Encoding encoding) {
    switch (encoding) {
    case Encoding::System:
        // System text is encoded by TextFileWriter, not by one of the encoders here.
        return TextFileWriter::encode(text);
    case Encoding::Utf8:
        return text.toUtf8();
    case Encoding::Utf8WithMark:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case Encoding::Utf16LE:
        return QStringEncoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom)
            .encode(text);
    case Encoding::Utf16BE:
        return QStringEncoder(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom)
            .encode(text);
    case Encoding::Windows1252: {
        // A character the code page lacks would be lost: the file becomes UTF-8 with a mark.
        QStringEncoder encoder("windows-1252");
        QByteArray single = encoder.encode(text);
        // The text must encode without error and decode back unchanged. Text with a character the
        // code page lacks therefore falls back to UTF-8 with a mark.
        if (!encoder.hasError() && QStringDecoder("windows-1252").decode(single) == text)
            return single;
        return encode(text, Encoding::Utf8WithMark);
    }
    }
    return text.toUtf8();
}

bool save(const QString& path, const QList<QStringList>& records, const Layout& layout,
          QString* error) {
    OutputFile file(path);
    // The whole file is built and encoded before the output is opened.
    const QByteArray bytes = encode(text(records, layout), layout.encoding);
    // Success needs all three steps: the open, a write of every byte, and the commit.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    // The error text is stored only when the caller passed a place for it.
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace CsvRecordWriter
