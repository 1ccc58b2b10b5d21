// Reading import files into rows of cells.
#include "merge/MergeFileReader.h"

#include "base/RegularFile.h"
#include "merge/MergeFields.h"
#include "merge/MergeRecordReader.h"

#include <QFile>
#include <algorithm>

namespace MergeFileReader {

std::optional<QList<QStringList>> readRows(QIODevice& device, qsizetype fieldCount,
                                           QString* error) {
    MergeRecordReader records(device);
    ImportFieldArray fields;
    const qsizetype kept = std::min(fieldCount, qsizetype(fields.size()) - 1);
    QList<QStringList> rows;
    while (!records.atEnd()) {
        SplitMergeRecord(records.ReadMergeRecord(), fields);
        QStringList row(fieldCount);
        for (qsizetype i = 0; i < kept; ++i)
            row[i] = std::move(fields[i + 1]);
        rows << std::move(row);
    }
    if (!records.error().isEmpty()) {
        if (error)
            *error = records.error();
        return std::nullopt;
    }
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
