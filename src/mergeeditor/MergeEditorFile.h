// The Merge File Editor's files: the system's import files by their own rules, and spreadsheet
// CSV (*.csv, *.tsv) as spreadsheets write it, read straight into the grid's records and
// written back in the layout they were read in.
#pragma once

#include "merge/CsvRecordWriter.h"

#include <QList>
#include <QString>
#include <QStringList>

class MergeRecordModel;

struct MergeFileFormat {
    bool csv = false;
    CsvRecordWriter::Layout layout;
    // The most fields a record of the CSV file had; every record is written with as many.
    int columns = 0;
    // The CSV file's suffix in lower case, else "txt": a name without a suffix gets it.
    QString suffix = QStringLiteral("txt");

    // How a file named `path` is written: CSV for *.csv and *.tsv, in this file's layout; a
    // name with another suffix than this file's takes its suffix's separator, a tab for *.tsv
    // and a comma for any other.
    MergeFileFormat forSaving(const QString& path) const;
};

namespace MergeEditorFile {

// Replaces the records with the file's, followed by `emptyRowsAfter` empty rows, and says how
// it is written back. The first row of a CSV file names the columns when it looks so. False,
// with the reason in `error`, when the file cannot be opened (the records stay as they were) or
// cannot be read to its end.
bool read(const QString& path, MergeRecordModel& records, int emptyRowsAfter,
          MergeFileFormat& format, QString* error);

// Writes the rows that hold text, whole or not at all; false with the reason in `error`.
bool write(const QString& path, const QList<QStringList>& rows, const MergeFileFormat& format,
           QString* error);

} // namespace MergeEditorFile
