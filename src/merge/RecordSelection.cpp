// Parsing and asking the records a run prints.
#include "merge/RecordSelection.h"

#include <QRegularExpression>
#include <algorithm>

std::optional<RecordSelection> RecordSelection::parse(QStringView text, QString* error) {
    // Each part is one number or two joined by "-", with blanks allowed around them; at most
    // twelve digits keeps toLongLong within range.
    static const QRegularExpression range(
        QStringLiteral("^\\s*(\\d{1,12})\\s*(?:-\\s*(\\d{1,12}))?\\s*$"));
    RecordSelection selection;
    // A blank text returns a default-constructed selection, with no ranges added.
    if (text.trimmed().isEmpty())
        return selection;
    for (const QStringView part : text.split(u',')) {
        const QRegularExpressionMatch match = range.match(part);
        const qint64 first = match.hasMatch() ? match.captured(1).toLongLong() : 0;
        const qint64 last = match.hasCaptured(2) ? match.captured(2).toLongLong() : first;
        // Zero, a reversed range such as 9-3, or any other text fails the whole parse, and the
        // error names the offending part, trimmed.
        if (!match.hasMatch() || first < 1 || last < first) {
            if (error)
                *error = QStringLiteral("\"%1\" is no record number or range of records (such "
                                        "as 5-12,20)")
                             .arg(part.trimmed());
            return std::nullopt;
        }
        selection.ranges_.emplace_back(first, last);
    }
    // Sorting and then merging overlapping or adjacent ranges turns "8-10, 1-3, 4-5, 9-12" into
    // 1-5 and 8-12, so contains() can search by first number.
    std::sort(selection.ranges_.begin(), selection.ranges_.end());
    std::vector<std::pair<qint64, qint64>> merged;
    for (const auto& [first, last] : selection.ranges_) {
        if (!merged.empty() && first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, last);
        else
            merged.emplace_back(first, last);
    }
    selection.ranges_ = std::move(merged);
    return selection;
}

bool RecordSelection::contains(qint64 record) const {
    if (all())
        return true;
    // upper_bound finds the first range that starts after the record; only the range before it can
    // hold the record. For 1-5, 8-12 and record 6 that is 1-5, and since 6 > 5 the record is not
    // chosen.
    const auto after = std::upper_bound(
        ranges_.begin(), ranges_.end(), record,
        [](qint64 value, const std::pair<qint64, qint64>& range) { return value < range.first; });
    return after != ranges_.begin() && record <= std::prev(after)->second;
}

bool RecordSelection::pastLast(qint64 record) const {
    // Because the ranges are sorted and merged, the last range's end is the highest chosen record.
    return !all() && record > ranges_.back().second;
}

QString RecordSelection::text() const {
    // Single records print alone and ranges as "first-last", joined by a comma and a blank, a form
    // parse() reads back.
    QStringList parts;
    for (const auto& [first, last] : ranges_)
        parts << (first == last ? QString::number(first)
                                : QStringLiteral("%1-%2").arg(first).arg(last));
    return parts.join(QStringLiteral(", "));
}
