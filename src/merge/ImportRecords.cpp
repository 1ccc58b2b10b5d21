// Import records of either kind, without their header line, as chosen.
#include "merge/ImportRecords.h"

#include "merge/ImportHeader.h"

#include <QFileInfo>

bool ImportSettings::readsAsCsv(const QString& fileName) const {
    // With a chosen kind the file name is not looked at. Only ByName goes by the suffix, compared
    // without letter case, so "DATA.CSV" reads as CSV.
    if (kind != Kind::ByName)
        return kind == Kind::Csv;
    const QString suffix = QFileInfo(fileName).suffix();
    return suffix.compare(u"csv", Qt::CaseInsensitive) == 0 ||
           suffix.compare(u"tsv", Qt::CaseInsensitive) == 0;
}

ImportRecords::ImportRecords(QIODevice& device, const QString& fileName,
                             const ImportSettings& settings)
    : records_(settings.records) {
    if (settings.readsAsCsv(fileName)) {
        csv_ = std::make_unique<CsvRecordReader>(device);
        separator_ = csv_->separator();
    } else {
        text_ = std::make_unique<MergeRecordReader>(device);
    }
    // `header == false` holds only for an explicit false, while `!header` holds when no choice was
    // made. So no header is read when it is set to false, when a text file has no choice, or when
    // the file is empty.
    if (settings.header == false || (!settings.header && !csv_) || rawAtEnd())
        return;
    // No choice on a CSV file: the first record is read and the next one only peeked at, so the
    // guess can compare the two without using up the second.
    if (!settings.header) {
        const QStringList first = csv_->readFields();
        const QStringList* second = csv_->peekFields();
        if (!ImportHeader::likely(first, second ? std::optional(*second) : std::nullopt)) {
            // Not a header after all: the record is given back as the first.
            firstRecord_ = first;
            return;
        }
        columnNames_ = first;
        return;
    }
    // Header set to true: the first record of either kind becomes the column names.
    columnNames_ = rawFields();
}

ImportRecords::~ImportRecords() = default;

// A held-back first record counts as unread data, so the device being at its end does not yet end
// the records.
bool ImportRecords::rawAtEnd() {
    if (firstRecord_)
        return false;
    return csv_ ? csv_->atEnd() : text_->atEnd();
}

QStringList ImportRecords::rawFields() {
    if (firstRecord_)
        return *std::exchange(firstRecord_, std::nullopt);
    if (csv_)
        return csv_->readFields();
    ImportFieldArray split;
    SplitMergeRecord(text_->ReadMergeRecord(), split);
    // A text file's fields end at the last one that holds text.
    qsizetype count = qsizetype(split.size()) - 1;
    while (count > 0 && split[count].isEmpty())
        --count;
    return QStringList(split.begin() + 1, split.begin() + 1 + count);
}

void ImportRecords::passUnchosen() {
    // Unchosen records are read and thrown away but still counted, so recordsRead_ stays the
    // file's record number. The loop stops at a chosen record, past the selection's last record,
    // or at the file's end.
    while (!records_.contains(recordsRead_ + 1) && !records_.pastLast(recordsRead_ + 1) &&
           !rawAtEnd()) {
        skipRaw();
        ++recordsRead_;
    }
}

bool ImportRecords::atEnd() {
    passUnchosen();
    // Past the selection's last record nothing more is handed out, even if the file goes on.
    return records_.pastLast(recordsRead_ + 1) || rawAtEnd();
}

void ImportRecords::readFields(ImportFieldArray& fields) {
    if (atEnd()) {
        fields.fill({});
        return;
    }
    ++recordsRead_;
    if (text_ && !firstRecord_) {
        // The text-file rules split the record themselves, exactly as they always have.
        SplitMergeRecord(text_->ReadMergeRecord(), fields);
        return;
    }
    // Field read[0] lands in entry 1. Fields beyond entry 60 are dropped, and entries beyond the
    // record's last field are emptied.
    const QStringList read = rawFields();
    fields[0].clear();
    for (size_t field = 1; field < fields.size(); ++field)
        fields[field] = qsizetype(field) <= read.size() ? read[field - 1] : QString();
}

void ImportRecords::skip() {
    if (atEnd())
        return;
    // The record is counted just as readFields counts it, so recordNumber() stays in step after a
    // skip.
    ++recordsRead_;
    skipRaw();
}

void ImportRecords::skipRaw() {
    if (firstRecord_)
        firstRecord_.reset();
    else if (csv_)
        csv_->readFields();
    else
        text_->ReadMergeRecord();
}

QString ImportRecords::error() const {
    return csv_ ? csv_->error() : text_->error();
}
