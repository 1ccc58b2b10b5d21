// Naming the cells that would not read back.
#include "mergeeditor/UnreadableCellsWarning.h"

#include "merge/MergeFileWriter.h"

namespace {

// How many cells the warning names before it counts the rest.
constexpr qsizetype namedUnreadableCells = 10;

} // namespace

namespace UnreadableCellsWarning {

// Walks every cell once in row order and tallies it under the cause whose fault matches. It then
// builds one paragraph for each cause that occurred, joins them with blank CRLF lines and closes
// with the question.
QString text(const QList<QStringList>& rows) {
    using MergeFileWriter::CellFault;
    // Each cause with its own explanation and the cells it spoils.
    struct Cause {
        CellFault fault;
        QString explanation;
        QStringList cells{};
        qsizetype count = 0;
    };
    Cause causes[] = {
        {CellFault::QuoteEndsField,
         QStringLiteral("A double quote before a comma or at the end of a line ends a field early "
                        "when the file is read, so these cells will not print as they are:")},
        {CellFault::StartsWithLineBreak,
         QStringLiteral("A cell that starts with a line break ends its record there when the "
                        "file is read, so these cells will not print as they are:")},
    };
    // This counter is shared by both causes, so only the first ten faulty cells in row order are
    // named across the whole warning. With twelve quote faults the first cause names ten and adds
    // "and 2 more", and a later line-break cause names none and reports its full count.
    qsizetype named = 0;
    for (qsizetype row = 0; row < rows.size(); ++row)
        for (qsizetype column = 0; column < rows[row].size(); ++column) {
            const CellFault fault = MergeFileWriter::faultOf(rows[row][column]);
            for (Cause& cause : causes) {
                if (cause.fault != fault)
                    continue;
                ++cause.count;
                // Row and field are shown counting from 1.
                if (++named <= namedUnreadableCells)
                    cause.cells << QStringLiteral("Row %1, Field %2").arg(row + 1).arg(column + 1);
            }
        }
    QStringList paragraphs;
    for (Cause& cause : causes) {
        if (cause.count == 0)
            continue;
        // Cells that were counted but not named are summed into one closing entry.
        if (cause.count > cause.cells.size())
            cause.cells << QStringLiteral("and %1 more").arg(cause.count - cause.cells.size());
        paragraphs << cause.explanation + QStringLiteral("\r\n") +
                          cause.cells.join(QStringLiteral("\r\n"));
    }
    if (paragraphs.isEmpty())
        return {};
    return paragraphs.join(QStringLiteral("\r\n\r\n")) + QStringLiteral("\r\n\r\nSave anyway?");
}

} // namespace UnreadableCellsWarning
