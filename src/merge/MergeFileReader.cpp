// Reading import files into rows of cells.
#include "merge/MergeFileReader.h"

#include "base/RegularFile.h"
#include "merge/MergeFields.h"
#include "merge/MergeRecordReader.h"

#include <QFile>
#include <algorithm>

namespace MergeFileReader {

bool readEachRow(QIODevice& device, qsizetype fieldCount, const RowTaker& take, QString* error) {
    MergeRecordReader records(device);
    ImportFieldArray fields;
    // Only 60 fields are stored. A fieldCount of 80 fills cells 0 to 59 and leaves cells 60 to 79
    // empty; a smaller count drops the fields after it.
    const qsizetype kept = std::min(fieldCount, qsizetype(fields.size()) - 1);
    while (!records.atEnd()) {
        SplitMergeRecord(records.ReadMergeRecord(), fields);
        // Each row is made at full width, so every row has fieldCount cells whatever its record
        // holds.
        QStringList row(fieldCount);
        for (qsizetype i = 0; i < kept; ++i)
            row[i] = std::move(fields[i + 1]);
        take(row);
    }
    // The reader's error tells a full read from one cut short; rows already handed to `take` stay
    // handed over.
    if (records.error().isEmpty())
        return true;
    if (error)
        *error = records.error();
    return false;
}

bool readEachRow(const QString& path, qsizetype fieldCount, const RowTaker& take, QString* error) {
    QFile file(path);
    // This overload opens with a plain QFile::open; the readRows path overload opens through
    // RegularFile::openForReading instead.
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return readEachRow(file, fieldCount, take, error);
}

std::optional<QList<QStringList>> readRows(QIODevice& device, qsizetype fieldCount,
                                           QString* error) {
    QList<QStringList> rows;
    // Each row is moved into the list as it comes, so it is held only once.
    if (!readEachRow(
            device, fieldCount, [&](QStringList& row) { rows << std::move(row); }, error))
        return std::nullopt;
    return rows;
}

std::optional<QList<QStringList>> readRows(const QString& path, qsizetype fieldCount,
                                           QString* error) {
    QFile file(path);
    if (!RegularFile::openForReading(file, error))
        return std::nullopt;
    return readRows(file, fieldCount, error);
}

} // namespace MergeFileReader
