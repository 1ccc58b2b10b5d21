// The records of an import file as fields, whatever its kind: the system's own text files by
// their own rules, spreadsheet CSV (*.csv, *.tsv or chosen as such) as spreadsheets write it.
// A first line of column names is left out of the records, and only the chosen records are
// handed out.
#pragma once

#include "merge/CsvRecordReader.h"
#include "merge/MergeFields.h"
#include "merge/MergeRecordReader.h"
#include "merge/RecordSelection.h"

#include <QStringList>
#include <memory>
#include <optional>

class QIODevice;

struct ImportSettings {
    enum class Kind {
        ByName, // CSV for files named *.csv or *.tsv, the text-file rules for any other
        Text,
        Csv,
    };
    Kind kind = Kind::ByName;
    // Whether the first line holds column names; none: a CSV file's first line holds them when
    // it looks so (ImportHeader::likely), a text file's never.
    std::optional<bool> header;
    RecordSelection records;

    bool readsAsCsv(const QString& fileName) const;
    bool operator==(const ImportSettings&) const = default;
};

class ImportRecords {
public:
    ImportRecords(QIODevice& device, const QString& fileName, const ImportSettings& settings);
    ~ImportRecords();

    bool atEnd();
    // The next chosen record into fields 1 to 60, the entries beyond its last field emptied.
    void readFields(ImportFieldArray& fields);
    // Passes over the next chosen record.
    void skip();
    // The number of the record read last, counted from 1 after a header line; 0 before the first.
    qint64 recordNumber() const { return recordsRead_; }
    // Why the file could not be read to its end; empty when all is well.
    QString error() const;
    // The names of the file's columns when its first line holds them, else none.
    const QStringList& columnNames() const { return columnNames_; }
    bool isCsv() const { return csv_ != nullptr; }
    // The separator of a CSV file.
    QChar separator() const { return separator_; }

private:
    bool rawAtEnd();
    QStringList rawFields();
    void passUnchosen();
    void skipRaw();

    std::unique_ptr<MergeRecordReader> text_;
    std::unique_ptr<CsvRecordReader> csv_;
    RecordSelection records_;
    QStringList columnNames_;
    QChar separator_;
    // A CSV file's first record, read to tell whether it is a header and found not to be.
    std::optional<QStringList> firstRecord_;
    // Data records read so far, the header not counted.
    qint64 recordsRead_ = 0;
};
