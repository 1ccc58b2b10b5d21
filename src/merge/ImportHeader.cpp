// Telling column names from a first record of data.
#include "merge/ImportHeader.h"

namespace ImportHeader {

// An empty record names no columns, so it is never taken for a header.
bool likely(const QStringList& first, const std::optional<QStringList>& second) {
    if (first.isEmpty())
        return false;
    for (qsizetype column = 0; column < first.size(); ++column) {
        const QString name = first[column].trimmed();
        bool number = false;
        (void)name.toDouble(&number);
        if (name.isEmpty() || number)
            return false;
        // A column that the second record lacks is not compared, so a shorter second record cannot
        // rule out a header.
        if (second && column < second->size() && second->at(column).trimmed() == name)
            return false;
    }
    return true;
}

} // namespace ImportHeader
