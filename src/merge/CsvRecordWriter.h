// Writes records as spreadsheet CSV (RFC 4180): a field that holds the separator, a double quote
// or a line break is enclosed in double quotes with its quotes doubled. The file keeps the
// layout of the file its records were read from (separator, line end, encoding, a line end
// after the last record), so a file read and written back without a change keeps its bytes.
#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

class QIODevice;

namespace CsvRecordWriter {

struct Layout {
    enum class Encoding {
        // The system's text files: Windows-1252, or UTF-8 with a mark when a text needs more.
        System,
        Utf8,
        Utf8WithMark,
        Utf16LE,
        Utf16BE,
        Windows1252,
    };
    QChar separator = u',';
    QString lineEnd = QStringLiteral("\r\n");
    Encoding encoding = Encoding::System;
    bool endsWithLineEnd = true;

    // The layout of the CSV file on `device`, looked at from its start, which it is left at:
    // its encoding as CsvRecordReader decodes it, its first line end, and whether its last
    // record ends with a line end. The separator is left to the reader to find.
    static Layout of(QIODevice& device);
    bool operator==(const Layout&) const = default;
};

// One field as it stands in the file; the CR LF breaks of a cell become the file's line end.
QString field(const QString& text, const Layout& layout);
// The file's text: each record's fields joined by the separator, records ended by the line end
// (the last one only when the layout says so).
QString text(const QList<QStringList>& records, const Layout& layout);
QByteArray encode(const QString& text, Layout::Encoding encoding);

// Writes the records whole or not at all, so a failed write leaves the old file whole. On
// failure returns false with the reason in `error`.
bool save(const QString& path, const QList<QStringList>& records, const Layout& layout,
          QString* error = nullptr);

} // namespace CsvRecordWriter
