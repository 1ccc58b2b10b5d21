// The records of an import file that a run prints, as a user writes them ("5-12,20"): records
// counted from 1, after a header line. Labels are numbered by the records printed, so a
// selection never leaves an empty label.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>
#include <utility>
#include <vector>

class RecordSelection {
public:
    // Every record.
    RecordSelection() = default;
    // Ranges "a-b" and single numbers, separated by commas, spaces allowed; an empty text is
    // every record. No value, and `error` says why, for anything else.
    static std::optional<RecordSelection> parse(QStringView text, QString* error = nullptr);

    bool all() const { return ranges_.empty(); }
    bool contains(qint64 record) const;
    // No record from this one on is chosen, so reading can stop.
    bool pastLast(qint64 record) const;
    // The user's text, in a tidy form ("5-12, 20"); empty for every record.
    QString text() const;

    bool operator==(const RecordSelection&) const = default;

private:
    // Sorted and merged, first and last record of each.
    std::vector<std::pair<qint64, qint64>> ranges_;
};
