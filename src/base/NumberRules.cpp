// Number rules shared by every file format and input box.
#include "base/NumberRules.h"

#include <QLocale>
#include <cmath>

namespace NumberRules {
namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Length of the decimal number that starts at `from`, 0 when there is none.
qsizetype numberLength(QStringView text, qsizetype from) {
    // A sign or a point on its own is no number, but "5." and ".5" are numbers.
    qsizetype i = from;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == u'.') {
        qsizetype j = i + 1;
        qsizetype fraction = 0;
        while (j < n && isDigit(text[j])) {
            ++j;
            ++fraction;
        }
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0)
        return 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            ++j;
        const qsizetype exponentStart = j;
        while (j < n && isDigit(text[j]))
            ++j;
        // An e with no digit after it stays outside the number: "2e" is 1 character long and
        // "2e+3" is 4.
        if (j > exponentStart)
            i = j;
    }
    return i - from;
}

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

} // namespace

// Only spaces and tabs are skipped, and anything after the number is ignored, so " 12.5cm" gives
// 12.5. A result that is not finite gives 0.
double leadingNumber(QStringView text) {
    qsizetype start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    const qsizetype length = numberLength(text, start);
    if (length == 0)
        return 0;
    const double value = text.mid(start, length).toDouble();
    return std::isfinite(value) ? value : 0;
}

// trimmed() drops any whitespace around the text. The number must then fill all the rest, so "12 "
// gives 12 and "12cm" gives no value.
std::optional<double> strictNumber(QStringView text) {
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty() || numberLength(trimmed, 0) != trimmed.size())
        return std::nullopt;
    const double value = trimmed.toDouble();
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// With halves to even, 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0.
qint64 roundHalfEven(double value) {
    // The default floating-point rounding mode rounds halves to even.
    return static_cast<qint64>(std::nearbyint(value));
}

// Both operands are rounded first, and the integer division cuts toward zero. So 7.6 / 2.4 is 8 /
// 2 = 4, and -7 / 2 is -3.
std::optional<qint64> wholeDivide(double dividend, double divisor) {
    const qint64 d = roundHalfEven(divisor);
    if (d == 0)
        return std::nullopt;
    return roundHalfEven(dividend) / d;
}

// The remainder keeps the dividend's sign: -7 and 2 give -1, and 5.5 and 2.5 round to 6 and 2 and
// give 0.
std::optional<qint64> wholeRemainder(double dividend, double divisor) {
    const qint64 d = roundHalfEven(divisor);
    if (d == 0)
        return std::nullopt;
    return roundHalfEven(dividend) % d;
}

QString singleText(double value) {
    // Going through float keeps only single precision, so a value prints as its single-precision
    // value would.
    const float single = static_cast<float>(value);
    QString text = QString::number(static_cast<double>(single), 'g', 7);
    // Format g writes very large or small values with an exponent, made upper-case here, as in
    // "1E+10".
    return text.replace(u'e', u'E');
}

// Rounding to seven significant digits first, then writing the shortest exact form in f, turns
// 12345678 into "12345680".
QString plainText(double value) {
    const double rounded = QString::number(value, 'g', 7).toDouble();
    // Adding 0 turns a negative zero into a plain one.
    return QString::number(rounded + 0.0, 'f', QLocale::FloatingPointShortest);
}

QString signedNumberText(double value) {
    const QString text = singleText(value);
    return value < 0 ? text : u' ' + text;
}

QString lengthText(double value) {
    // A fixed English locale keeps the comma and the point the same whatever the system's locale.
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(value, 'f', 2);
}

} // namespace NumberRules
