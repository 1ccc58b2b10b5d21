// The warning shown before the Merge File Editor writes cells that the system's import-file
// rules would not read back whole: each cause explained, with the first cells it spoils named.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace UnreadableCellsWarning {

// The warning's text, ending in the question whether to save anyway; empty when every cell
// reads back whole.
QString text(const QList<QStringList>& rows);

} // namespace UnreadableCellsWarning
