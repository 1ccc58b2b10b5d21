// Serial number texts.
#include "print/SerialNumber.h"

#include <limits>

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// A start value that is a plain decimal number, with an optional sign and point.
bool isPlainNumber(QStringView text) {
    text = text.trimmed();
    if (text.startsWith(u'+') || text.startsWith(u'-'))
        text = text.mid(1);
    int digits = 0;
    int points = 0;
    for (const QChar c : text) {
        if (isDigit(c))
            ++digits;
        else if (c == u'.')
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

QString numberPlusOffset(const QString& start, qint64 offset) {
    const QString trimmed = start.trimmed();
    if (!trimmed.contains(u'.')) {
        bool ok = false;
        const qlonglong value = trimmed.toLongLong(&ok);
        if (ok && value <= std::numeric_limits<qlonglong>::max() - offset)
            return QString::number(value + offset);
    }
    const double value = trimmed.toDouble() + double(offset);
    return QString::number(value, 'g', 15);
}

// The new digit run: the same width with its leading zeros when it begins with "0", otherwise
// as long as it needs to be. Empty when the number cannot be formed.
QString nextRun(const QString& run, qint64 offset) {
    bool ok = false;
    const qlonglong value = run.toLongLong(&ok);
    if (!ok || value > std::numeric_limits<qlonglong>::max() - offset - 1'000'000'000'000LL)
        return {};
    if (!run.startsWith(u'0'))
        return QString::number(value + offset);
    return QString::number(1'000'000'000'000LL + value + offset).right(run.size());
}

} // namespace

QString SerialNumberText(const QString& start, qint64 offset) {
    if (offset < std::numeric_limits<qint16>::min() || offset > std::numeric_limits<qint16>::max())
        return {};
    if (isPlainNumber(start))
        return numberPlusOffset(start, offset);
    qsizetype end = start.size();
    while (end > 0 && !isDigit(start[end - 1]))
        --end;
    if (end == 0)
        return {};
    qsizetype begin = end;
    while (begin > 0 && isDigit(start[begin - 1]))
        --begin;
    const QString run = nextRun(start.mid(begin, end - begin), offset);
    if (run.isEmpty())
        return {};
    return start.left(begin) + run + start.mid(end);
}
