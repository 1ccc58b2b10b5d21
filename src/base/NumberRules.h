// Number rules shared by every file format and input box: how numbers are read from text,
// rounded, divided and written back, the same way everywhere.
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace NumberRules {

// The number at the start of a text: leading blanks skipped, the longest decimal number
// (sign, digits, point, exponent) taken, 0 when the text starts with none.
double leadingNumber(QStringView text);

// The whole text as a number (blanks around it allowed), or no value.
std::optional<double> strictNumber(QStringView text);

// Nearest whole number, halves to the even neighbour.
qint64 roundHalfEven(double value);

// Whole-number division and remainder on rounded operands; no value when the divisor rounds to 0.
std::optional<qint64> wholeDivide(double dividend, double divisor);
std::optional<qint64> wholeRemainder(double dividend, double divisor);

// A single-precision value with up to seven significant digits, no point when whole.
QString singleText(double value);

// A number with up to seven significant digits in plain decimal notation, never with an
// exponent, no point when whole ("1080", "365.76", "12345680").
QString plainText(double value);

// A non-negative number printed with one leading blank in place of its sign, as the old
// platform printed numbers; negative numbers keep their minus sign.
QString signedNumberText(double value);

// A length in display units with a thousands separator and two decimals ("1,234.50").
QString lengthText(double value);

} // namespace NumberRules
