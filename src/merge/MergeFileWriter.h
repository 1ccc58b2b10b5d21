// Writes import files as the Merge File Editor saves them: each row that holds any text becomes
// one record of quoted fields, and the print run's reader reads the records back.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace MergeFileWriter {

// The file's text: per row with text, its cells in double quotes, separated by commas, then
// CR LF; rows without text are left out; one more CR LF ends the file. Cell texts are written as
// they stand, line breaks included; a double quote in a cell is not escaped.
QString text(const QList<QStringList>& rows);

// Why a cell would not read back whole. With no escape for a double quote, a quote before a
// comma ends the cell's field early, and a quote at the end of one of the file's lines ends the
// record; a cell that starts with a line break puts its own opening quote at a line's end.
enum class CellFault { None, QuoteEndsField, StartsWithLineBreak };
CellFault faultOf(const QString& cell);
// Whether a cell reads back whole.
bool readsBack(const QString& cell);

// Writes the rows whole or not at all; on failure returns false with the reason in `error`.
bool save(const QString& path, const QList<QStringList>& rows, QString* error = nullptr);

} // namespace MergeFileWriter
