// Reads the records of an import file one at a time, streaming: a record is one line, or more
// lines while its last field is an open quoted field.
#pragma once

#include "base/TextLineReader.h"

#include <QString>
#include <deque>
#include <optional>

class QIODevice;

class MergeRecordReader {
public:
    // Reads the device as UTF-8 when it starts with a byte-order mark or is valid UTF-8 with
    // non-ASCII bytes, otherwise as Windows-1252.
    explicit MergeRecordReader(QIODevice& device);

    // No record is left; an empty line at the very end of the file is not a record.
    bool atEnd();
    // The next record, its lines joined with CR LF; an empty text at the end.
    QString ReadMergeRecord();

    // Whether a record that holds `record` so far ends with its latest line `line`.
    static bool endsRecord(const QString& record, const QString& line);

private:
    // The line `ahead` lines after the next one (0 is the next), without reading past it.
    const std::optional<QString>& peekLine(size_t ahead);
    std::optional<QString> nextLine();

    TextLineReader lines_;
    std::deque<std::optional<QString>> lookahead_;
};
