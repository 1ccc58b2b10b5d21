// Splitting of merge records and expansion of field references.
#include "merge/MergeFields.h"

#include <functional>
#include <optional>

namespace {

constexpr int storedFields = 60;

// Calls `visit` with each field of the record, left to right, and whether it opened with a quote.
void forEachField(const QString& record,
                  const std::function<void(QStringView field, bool quoted)>& visit) {
    const QStringView text(record);
    qsizetype pos = 0;
    while (true) {
        if (pos < text.size() && text[pos] == u'"') {
            const qsizetype end = text.indexOf(u"\",", pos + 1);
            if (end >= 0) {
                visit(text.mid(pos + 1, end - pos - 1), true);
                pos = end + 2;
                continue;
            }
            // The last field: its closing quote, when there is one, is the record's last character.
            QStringView rest = text.mid(pos + 1);
            if (rest.endsWith(u'"'))
                rest.chop(1);
            visit(rest, true);
            return;
        }
        const qsizetype comma = text.indexOf(u',', pos);
        if (comma < 0) {
            visit(text.mid(pos), false);
            return;
        }
        visit(text.mid(pos, comma - pos), false);
        pos = comma + 1;
    }
}

// The field number of a reference's inner text, or no value when it is not a whole number.
std::optional<qsizetype> fieldNumber(QStringView inner) {
    const QStringView digits = inner.trimmed();
    if (digits.isEmpty())
        return std::nullopt;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    bool ok = false;
    const qlonglong number = digits.toLongLong(&ok);
    // A number too long to read names no field either.
    return ok ? qsizetype(number) : qsizetype(storedFields + 1);
}

} // namespace

void SplitMergeRecord(const QString& record, ImportFieldArray& fields) {
    for (QString& field : fields)
        field.clear();
    int index = 0;
    forEachField(record, [&](QStringView field, bool) {
        if (++index <= storedFields)
            fields[index] = field.toString();
    });
}

bool lastFieldIsQuoted(const QString& record) {
    bool quoted = false;
    forEachField(record, [&](QStringView, bool opened) { quoted = opened; });
    return quoted;
}

QString ExpandFieldReferences(const QString& text, const ImportFieldArray& fields) {
    const QStringView source(text);
    QString expanded;
    qsizetype from = 0; // the first character of the template not yet copied or replaced
    for (qsizetype open = source.indexOf(u'['); open >= 0; open = source.indexOf(u'[', open + 1)) {
        const qsizetype close = source.indexOf(u']', open + 1);
        if (close < 0)
            break;
        const auto number = fieldNumber(source.mid(open + 1, close - open - 1));
        if (!number)
            continue;
        const QString field = *number < qsizetype(fields.size()) ? fields[*number] : QString();
        if (expanded.size() + (open - from) + field.size() > longestMergeText)
            continue;
        expanded += source.mid(from, open - from);
        expanded += field;
        from = close + 1;
        open = close;
    }
    expanded += source.mid(from);
    return expanded;
}
