// Reads the records of an import file one at a time, streaming: a record is one line, or more
// lines while its last field is an open quoted field. A record longer than longestMergeText
// ends the reading with an error, so an endless stream ends.
#pragma once

#include "base/TextLineReader.h"

#include <QString>
#include <deque>
#include <optional>

class QIODevice;

class MergeRecordReader {
public:
    // Reads the device as UTF-8 when it starts with a byte-order mark or holds valid UTF-8
    // where its non-ASCII text begins, otherwise as Windows-1252.
    explicit MergeRecordReader(QIODevice& device);

    // No record is left, or the next one cannot be read (see error()); an empty line at the very
    // end of the file is not a record.
    bool atEnd();
    // The next record, its lines joined with CR LF; an empty text at the end.
    QString ReadMergeRecord();
    // Why the file could not be read to its end, as a phrase ("record 7 is longer than ...");
    // empty when every record was read.
    QString error() const;

private:
    // The line `ahead` lines after the next one (0 is the next), without reading past it.
    const std::optional<QString>& peekLine(size_t ahead);
    std::optional<QString> nextLine();
    std::optional<QString> readRecord();

    TextLineReader lines_;
    std::deque<std::optional<QString>> lookahead_;
    // The next record, read ahead by atEnd().
    std::optional<QString> next_;
    qint64 recordsRead_ = 0;
    QString error_;
};
