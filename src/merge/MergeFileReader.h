// Reads an import file into rows of cells for the Merge File Editor, record by record and field
// by field exactly as the print run reads it, so the grid shows what the labels will print.
#pragma once

#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

class QIODevice;

namespace MergeFileReader {

// Every record as a row of `fieldCount` cells: fields beyond the last are empty, fields after
// the `fieldCount`th are left out. No value when the file cannot be read to its end; `error`
// then says why.
std::optional<QList<QStringList>> readRows(QIODevice& device, qsizetype fieldCount,
                                           QString* error = nullptr);
std::optional<QList<QStringList>> readRows(const QString& path, qsizetype fieldCount,
                                           QString* error = nullptr);

// The same rows handed to `take` one at a time as they are read, so that a large file is never
// held twice; false when the file cannot be read to its end (the rows handed over until then
// are the file's first), and `error` then says why.
using RowTaker = std::function<void(QStringList& row)>;
bool readEachRow(QIODevice& device, qsizetype fieldCount, const RowTaker& take,
                 QString* error = nullptr);
bool readEachRow(const QString& path, qsizetype fieldCount, const RowTaker& take,
                 QString* error = nullptr);

} // namespace MergeFileReader
