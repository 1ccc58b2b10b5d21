// Writing import files from rows of cells.
#include "merge/MergeFileWriter.h"

#include "base/TextFileWriter.h"

namespace {

bool hasText(const QStringList& row) {
    for (const QString& cell : row)
        if (!cell.isEmpty())
            return true;
    return false;
}

bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

} // namespace

namespace MergeFileWriter {

QString text(const QList<QStringList>& rows) {
    QString file;
    for (const QStringList& row : rows) {
        // A row of only empty cells writes nothing, so blank grid rows leave no blank labels.
        if (!hasText(row))
            continue;
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (i > 0)
                file += u',';
            // Every cell is quoted, empty ones too: a row of "a" and an empty cell writes "a",""
            // then CR LF.
            file += u'"';
            file += row[i];
            file += u'"';
        }
        file += QStringLiteral("\r\n");
    }
    // The extra CR LF leaves an empty line with nothing after it, which the record reader does not
    // take as a record.
    file += QStringLiteral("\r\n");
    return file;
}

CellFault faultOf(const QString& cell) {
    // A cell starting with CR or LF is reported before any quote is looked at.
    if (!cell.isEmpty() && isLineEnd(cell.front()))
        return CellFault::StartsWithLineBreak;
    // Only a quote with a character after it is checked: 'a",b' gives QuoteEndsField, while a
    // quote that is the cell's last character passes here.
    for (qsizetype i = 0; i + 1 < cell.size(); ++i)
        if (cell[i] == u'"' && (cell[i + 1] == u',' || isLineEnd(cell[i + 1])))
            return CellFault::QuoteEndsField;
    return CellFault::None;
}

bool readsBack(const QString& cell) {
    return faultOf(cell) == CellFault::None;
}

bool save(const QString& path, const QList<QStringList>& rows, QString* error) {
    return TextFileWriter::save(path, text(rows), error);
}

} // namespace MergeFileWriter
