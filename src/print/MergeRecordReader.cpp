// Record reading of import files.
#include "print/MergeRecordReader.h"

#include "print/MergeFields.h"

MergeRecordReader::MergeRecordReader(QIODevice& device)
    : lines_(device, TextLineReader::Encoding::Utf8IfValid) {}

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
    const std::optional<QString>& line = peekLine(0);
    if (!line)
        return true;
    // An empty line is a record only when more of the file follows it: files written with a
    // line end after their last record must not print one blank label more.
    return line->isEmpty() && !peekLine(1);
}

bool MergeRecordReader::endsRecord(const QString& record, const QString& line) {
    return !lastFieldIsQuoted(record) || line.endsWith(u'"');
}

QString MergeRecordReader::ReadMergeRecord() {
    if (atEnd())
        return {};
    QString record = nextLine().value_or(QString());
    while (!endsRecord(record, record)) {
        std::optional<QString> line = nextLine();
        if (!line)
            break;
        record += QStringLiteral("\r\n") + *line;
        if (endsRecord(record, *line))
            break;
    }
    return record;
}
