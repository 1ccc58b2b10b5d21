// Record reading of import files.
#include "merge/MergeRecordReader.h"

#include "merge/MergeFields.h"

MergeRecordReader::MergeRecordReader(QIODevice& device)
    : lines_(device, TextLineReader::Encoding::Utf8IfValid, longestMergeText) {}

QString MergeRecordReader::error() const {
    return error_.isEmpty() ? lines_.error() : error_;
}

const std::optional<QString>& MergeRecordReader::peekLine(size_t ahead) {
    while (lookahead_.size() <= ahead)
        lookahead_.push_back(lines_.readLine());
    return lookahead_[ahead];
}

std::optional<QString> MergeRecordReader::nextLine() {
    std::optional<QString> line = peekLine(0);
    lookahead_.pop_front();
    return line;
}

bool MergeRecordReader::atEnd() {
    if (!next_ && error_.isEmpty())
        next_ = readRecord();
    return !next_;
}

QString MergeRecordReader::ReadMergeRecord() {
    if (atEnd())
        return {};
    QString record = std::move(*next_);
    next_.reset();
    return record;
}

std::optional<QString> MergeRecordReader::readRecord() {
    const std::optional<QString>& first = peekLine(0);
    // An empty line is a record only when more of the file follows it: files written with a
    // line end after their last record must not print one blank label more.
    if (!first || (first->isEmpty() && !peekLine(1)))
        return std::nullopt;
    QString record = *nextLine();
    ++recordsRead_;
    // Only a quoted last field runs on over lines. Each joined line is looked at once, so a
    // record of many lines reads in linear time: a double quote and comma in it close the
    // field, and the fields after them decide anew.
    bool open = lastFieldIsQuoted(record) && !record.endsWith(u'"');
    while (open) {
        const std::optional<QString> line = nextLine();
        if (!line && !lines_.error().isEmpty())
            return std::nullopt; // never a record cut short
        if (!line)
            break;
        if (record.size() + 2 + line->size() > longestMergeText) {
            error_ = QStringLiteral("record %1 is longer than %2 characters")
                         .arg(recordsRead_)
                         .arg(longestMergeText);
            return std::nullopt;
        }
        record += QStringLiteral("\r\n");
        record += *line;
        const qsizetype closed = line->indexOf(u"\",");
        open = (closed < 0 || lastFieldIsQuoted(line->mid(closed + 2))) && !line->endsWith(u'"');
    }
    return record;
}
