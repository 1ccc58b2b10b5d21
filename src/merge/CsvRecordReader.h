// Reads spreadsheet CSV as spreadsheets write it: fields separated by a comma, a semicolon or a
// tab (found from the first lines unless given), quoted fields with doubled quotes and line
// breaks inside, UTF-8 with or without byte-order mark, UTF-16 with one, else Windows-1252.
// Streams: only the record being read is held, and a record longer than longestMergeText ends
// the reading with an error, so an endless stream ends.
#pragma once

#include <QChar>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <optional>

class QIODevice;

class CsvRecordReader {
public:
    explicit CsvRecordReader(QIODevice& device, std::optional<QChar> separator = std::nullopt);

    // The separator given, or the one the first lines use.
    QChar separator();
    // No record is left, or the next one cannot be read (see error()). Empty lines are no
    // records.
    bool atEnd();
    // The next record's fields; none at the end.
    QStringList readFields();
    // The next record's fields, left to be read; null at the end.
    const QStringList* peekFields() { return atEnd() ? nullptr : &*next_; }
    // Why the file could not be read to its end ("record 7 is longer than ..."); empty when
    // every record was read.
    QString error() const { return error_; }

    // The separator that most lines of `sample` use the same number of times outside quotes:
    // a comma unless a semicolon or a tab fits better.
    static QChar likelySeparator(QStringView sample);

private:
    // Decodes more of the device into the buffer; false at its end.
    bool fill();
    void chooseDecoder(const QByteArray& start);
    std::optional<QStringList> readRecord();

    QIODevice& device_;
    std::optional<QChar> separator_;
    std::optional<QStringDecoder> decoder_;
    QString buffer_;
    qsizetype position_ = 0;
    bool deviceEnded_ = false;
    std::optional<QStringList> next_;
    qint64 recordsRead_ = 0;
    QString error_;
};
