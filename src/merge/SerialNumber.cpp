// Serial number texts.
#include "merge/SerialNumber.h"

#include <QtNumeric>
#include <algorithm>
#include <cmath>

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool isWholeNumber(QStringView digits) {
    return !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), isDigit);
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

// The decimal digits plus the offset, added digit by digit: any number of digits counts on
// exactly. The sum keeps at least as many digits as the run, leading zeros included.
QString digitsPlus(QStringView digits, quint64 offset) {
    QString sum = digits.toString();
    quint64 carry = offset;
    for (qsizetype i = sum.size() - 1; i >= 0 && carry > 0; --i) {
        const quint64 digit = quint64(sum[i].unicode() - u'0') + carry % 10;
        carry = carry / 10 + digit / 10;
        sum[i] = QChar(u'0' + char16_t(digit % 10));
    }
    for (; carry > 0; carry /= 10)
        sum.prepend(QChar(u'0' + char16_t(carry % 10)));
    return sum;
}

QString withoutLeadingZeros(const QString& digits) {
    qsizetype zeros = 0;
    while (zeros + 1 < digits.size() && digits[zeros] == u'0')
        ++zeros;
    return digits.mid(zeros);
}

// Leading zeros are digit places: "0001" counts on as 0002, 0003 ... 9999, 10000.
qsizetype digitPlaces(QStringView number) {
    if (number.startsWith(u'-'))
        number = number.mid(1);
    return number.size() > 1 && number.startsWith(u'0') ? number.size() : 0;
}

// A whole number padded with zeros after its sign to at least `places` digits.
QString withDigitPlaces(const QString& number, qsizetype places) {
    const qsizetype sign = number.startsWith(u'-') ? 1 : 0;
    const qsizetype zeros = places - (number.size() - sign);
    return zeros > 0 ? QString(number).insert(sign, QString(zeros, u'0')) : number;
}

QString numberPlusOffset(const QString& start, qint64 offset) {
    QStringView number = QStringView(start).trimmed();
    if (number.startsWith(u'+'))
        number = number.mid(1);
    const qsizetype places = digitPlaces(number);
    if (isWholeNumber(number) && offset >= 0)
        return withDigitPlaces(withoutLeadingZeros(digitsPlus(number, quint64(offset))), places);
    bool whole = false;
    const qlonglong value = number.toLongLong(&whole);
    qint64 sum = 0;
    if (whole && !qAddOverflow<qint64>(value, offset, &sum))
        return withDigitPlaces(QString::number(sum), places);
    // A number with a point, or a negative one too long for whole-number arithmetic.
    const double approximate = number.toDouble() + double(offset);
    return std::isfinite(approximate) ? QString::number(approximate, 'g', 15) : QString();
}

// The new digit run: the same width with its leading zeros when it begins with "0" (a number
// that outgrows the width loses its leading digits), otherwise as long as it needs to be.
QString nextRun(QStringView run, quint64 offset) {
    const QString sum = digitsPlus(run, offset);
    return run.startsWith(u'0') ? sum.right(run.size()) : sum;
}

} // namespace

QString SerialNumberText(const QString& start, qint64 offset) {
    if (isPlainNumber(start))
        return numberPlusOffset(start, offset);
    qsizetype end = start.size();
    while (end > 0 && !isDigit(start[end - 1]))
        --end;
    qsizetype begin = end;
    while (begin > 0 && isDigit(start[begin - 1]))
        --begin;
    // No digit to count on, or a place before the run's first label.
    if (end == 0 || offset < 0)
        return {};
    return start.left(begin) +
           nextRun(QStringView(start).mid(begin, end - begin), quint64(offset)) + start.mid(end);
}
