// Reading and writing the Merge File Editor's files of either kind.
#include "mergeeditor/MergeEditorFile.h"

#include "base/RegularFile.h"
#include "merge/CsvRecordReader.h"
#include "merge/ImportHeader.h"
#include "merge/ImportRecords.h"
#include "merge/MergeFileReader.h"
#include "merge/MergeFileWriter.h"
#include "mergeeditor/MergeRecordModel.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

namespace {

// A row counts as text when any cell is non-empty; rows of empty cells are left out of a CSV file.
bool hasText(const QStringList& row) {
    return std::any_of(row.cbegin(), row.cend(),
                       [](const QString& cell) { return !cell.isEmpty(); });
}

// The layout is taken from the file first, then its separator is replaced by the one the reader
// detected. columns ends as the widest row's field count, and every row read is added, even when
// the reader stops with an error.
bool readCsv(QFile& file, MergeRecordModel& records, MergeFileFormat& format, bool& namesColumns,
             QString* error) {
    format.csv = true;
    format.layout = CsvRecordWriter::Layout::of(file);
    CsvRecordReader reader(file);
    format.layout.separator = reader.separator();
    std::optional<QStringList> first;
    std::optional<QStringList> second;
    while (!reader.atEnd()) {
        const QStringList fields = reader.readFields();
        format.columns = std::max(format.columns, int(fields.size()));
        if (!first)
            first = fields;
        else if (!second)
            second = fields;
        records.addRow(fields);
    }
    // A one-row file is judged with no second row, and an empty file never names columns.
    namesColumns = first && ImportHeader::likely(*first, second);
    if (reader.error().isEmpty())
        return true;
    if (error)
        *error = reader.error();
    return false;
}

// The rows with text, each cut or filled to as many fields as the widest needs and the file had.
QList<QStringList> csvRecords(const QList<QStringList>& rows, int columns) {
    // Trailing empty cells do not widen a record. With columns 2, the row "a", "b", "", "" counts
    // 2 fields and is written as "a", "b". A row with text in its third cell widens every record
    // to 3.
    QList<QStringList> records;
    qsizetype width = columns;
    for (const QStringList& row : rows) {
        if (!hasText(row))
            continue;
        qsizetype used = row.size();
        while (used > 0 && row[used - 1].isEmpty())
            --used;
        width = std::max(width, used);
        records << row;
    }
    for (QStringList& record : records)
        record.resize(width);
    return records;
}

} // namespace

// Saving b.csv from a file read as a.csv keeps its separator, while saving it as b.tsv switches to
// a tab. A name that is not read as CSV keeps csv false and the suffix "txt".
MergeFileFormat MergeFileFormat::forSaving(const QString& path) const {
    MergeFileFormat saved = *this;
    saved.csv = ImportSettings().readsAsCsv(path);
    saved.suffix = MergeFileFormat().suffix;
    if (!saved.csv)
        return saved;
    saved.suffix = QFileInfo(path).suffix().toLower();
    if (saved.suffix != suffix)
        saved.layout.separator = saved.suffix == u"tsv" ? u'\t' : u',';
    return saved;
}

namespace MergeEditorFile {

bool read(const QString& path, MergeRecordModel& records, int emptyRowsAfter,
          MergeFileFormat& format, QString* error) {
    // The format is reset first, so a file that cannot be opened leaves the default format.
    format = MergeFileFormat();
    QFile file(path);
    if (!RegularFile::openForReading(file, error))
        return false;
    bool read = false;
    bool namesColumns = false;
    // Straight into the grid's compact rows: a large file is never held as lists of cells.
    records.beginReplacingRows(file.size());
    if (ImportSettings().readsAsCsv(path)) {
        format.suffix = QFileInfo(path).suffix().toLower();
        read = readCsv(file, records, format, namesColumns, error);
    } else {
        read = MergeFileReader::readEachRow(
            file, records.columnCount(),
            [&records](const QStringList& row) { records.addRow(row); }, error);
    }
    // This runs even when reading failed, so the rows read so far stay, followed by the empty
    // rows. A file that is not CSV always leaves namesColumns false.
    records.endReplacingRows(emptyRowsAfter);
    records.setNamesColumns(namesColumns);
    return read;
}

bool write(const QString& path, const QList<QStringList>& rows, const MergeFileFormat& format,
           QString* error) {
    if (format.csv)
        return CsvRecordWriter::save(path, csvRecords(rows, format.columns), format.layout, error);
    return MergeFileWriter::save(path, rows, error);
}

} // namespace MergeEditorFile
