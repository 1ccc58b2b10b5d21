// Writing and reading format template files.
#include "formats/FormatTemplate.h"

#include "base/NumberRules.h"
#include "base/RegularFile.h"
#include "base/TextFileWriter.h"
#include "base/TextLineReader.h"

#include <QFile>
#include <QStringList>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>

namespace FormatTemplate {
namespace {

// The eleven value lines every reading needs; the twelfth line that text writes is empty and is
// never read back.
constexpr qsizetype lineCount = 11;
// A template's lines are short; a longer one means the file is no template, and the reading
// stops there instead of gathering the whole file in memory.
constexpr qsizetype longestLine = 64 * 1024;

// Up to `count` lines from the device's position on.
QStringList readLines(QIODevice& device, qsizetype count) {
    // Lines are decoded as Windows-1252, and the reader is given longestLine as its limit on one
    // line.
    TextLineReader reader(device, TextLineReader::Encoding::Windows1252, longestLine);
    QStringList lines;
    // The loop ends at `count` lines or at the first line the reader gives no value for, so a
    // short file gives a short list and the callers decide what that means.
    while (lines.size() < count) {
        std::optional<QString> line = reader.readLine();
        if (!line)
            break;
        lines << *line;
    }
    return lines;
}

// The match is exact and case-sensitive, so "true", " True" or "1" all read as false.
bool isTrue(const QString& line) {
    return line == u"True";
}

// Rounded; a number that an int cannot hold leaves the field as it was.
void setWhole(int& field, double value) {
    // The guard is false for NaN and infinity as well as for values such as 3e9, so none of these
    // reaches the cast to int.
    if (std::abs(value) < std::numeric_limits<int>::max())
        field = static_cast<int>(NumberRules::roundHalfEven(value));
}

} // namespace

QString dialogFilter() {
    return QStringLiteral("Form Templates (*.fmt)");
}

QString text(const Values& values) {
    const auto flag = [](bool value) {
        return value ? QStringLiteral("True") : QStringLiteral("False");
    };
    const QStringList lines{
        flag(values.inches),
        flag(values.millimetres),
        NumberRules::plainText(values.LeftMargin),
        NumberRules::plainText(values.TopMargin),
        NumberRules::plainText(values.LabelWidth),
        NumberRules::plainText(values.LabelHeight),
        NumberRules::plainText(values.RowCount),
        NumberRules::plainText(values.ColumnCount),
        values.cropMarks ? QStringLiteral("1") : QStringLiteral("0"),
        NumberRules::plainText(values.ColumnGap),
        NumberRules::plainText(values.RowGap),
        QString(),
    };
    // Joining puts CR LF between the twelve entries, and the appended CR LF ends the empty twelfth
    // one, so the text ends in two CR LF pairs.
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

bool save(const QString& path, const Values& values, QString* error) {
    return TextFileWriter::save(path, text(values), error);
}

std::optional<Values> readValues(QIODevice& device) {
    const QStringList lines = readLines(device, lineCount);
    if (lines.size() < lineCount)
        return std::nullopt;
    // Takes the file's own 1-based line numbers, so number(3) reads lines[2], the left margin.
    const auto number = [&lines](int line) { return NumberRules::leadingNumber(lines[line - 1]); };
    Values values;
    values.inches = isTrue(lines[0]);
    values.millimetres = isTrue(lines[1]);
    values.LeftMargin = number(3);
    values.TopMargin = number(4);
    values.LabelWidth = number(5);
    values.LabelHeight = number(6);
    // std::nearbyint rounds in the current rounding mode; under the default, to nearest with ties
    // to even, 2.5 gives 2 and 3.5 gives 4.
    values.RowCount = std::nearbyint(number(7));
    values.ColumnCount = std::nearbyint(number(8));
    // Any value that rounds to nonzero turns crop marks on: 0.6 rounds to 1 and gives true, while
    // 0.4 gives false.
    values.cropMarks = std::nearbyint(number(9)) != 0;
    values.ColumnGap = number(10);
    values.RowGap = number(11);
    return values;
}

std::optional<Values> readValuesFile(const QString& path) {
    QFile file(path);
    if (!RegularFile::openForReading(file))
        return std::nullopt;
    return readValues(file);
}

bool readPrivate(QIODevice& device, SheetFormat& format) {
    const QStringList lines = readLines(device, lineCount);
    if (lines.size() < lineCount)
        return false;
    // The fields are filled on a copy of `format` so that a field whose line does not parse keeps
    // its old value, and the whole result is assigned only at the end.
    SheetFormat read = format;
    // strictNumber gives no value for a line that is not a number, and `length` and `count` then
    // skip their field.
    const auto number = [&lines](int line) { return NumberRules::strictNumber(lines[line - 1]); };
    const auto length = [&](float& field, int line) {
        if (const std::optional<double> value = number(line))
            FormatNumbers::setLength(field, *value);
    };
    const auto count = [&](qint16& field, int line) {
        if (const std::optional<double> value = number(line))
            FormatNumbers::setCount(field, *value);
    };
    read.InchesFlag = isTrue(lines[0]);
    read.MillimetersFlag = isTrue(lines[1]);
    length(read.LeftMargin, 3);
    length(read.TopMargin, 4);
    length(read.LabelWidth, 5);
    length(read.LabelHeight, 6);
    count(read.RowCount, 7);
    count(read.ColumnCount, 8);
    // Crop marks are the one field read with leadingNumber instead of strictNumber, and setWhole
    // then rounds the value into the int.
    setWhole(read.CropMarks, NumberRules::leadingNumber(lines[8]));
    length(read.ColumnGap, 10);
    length(read.RowGap, 11);
    // A private format knows nothing of shapes: its labels are rectangles.
    read.Outline = {};
    format = read;
    return true;
}

bool readPrivateFile(const QString& path, SheetFormat& format) {
    QFile file(path);
    return RegularFile::openForReading(file) && readPrivate(file, format);
}

void readDefault(QIODevice& device, SheetFormat& format) {
    const auto flag = [](bool& field) {
        return [&field](const QString& line) { field = isTrue(line); };
    };
    const auto length = [](float& field) {
        return [&field](const QString& line) {
            FormatNumbers::setLength(field, NumberRules::leadingNumber(line));
        };
    };
    const auto count = [](qint16& field) {
        return [&field](const QString& line) {
            FormatNumbers::setCount(field, NumberRules::leadingNumber(line));
        };
    };
    // Entry i handles file line i + 1, so the table's order must follow the file: two flags, four
    // lengths, then rows and columns.
    const std::function<void(const QString&)> apply[] = {
        flag(format.InchesFlag),  flag(format.MillimetersFlag), length(format.LeftMargin),
        length(format.TopMargin), length(format.LabelWidth),    length(format.LabelHeight),
        count(format.RowCount),   count(format.ColumnCount),
    };
    // Only as many lines as the table has entries (eight) are read, and a shorter file applies
    // just the lines it has.
    const QStringList lines = readLines(device, std::size(apply));
    for (qsizetype i = 0; i < lines.size(); ++i)
        apply[i](lines[i]);
}

bool readDefaultFile(const QString& path, SheetFormat& format) {
    QFile file(path);
    if (!RegularFile::openForReading(file))
        return false;
    // readDefault cannot fail, so once the file is open the result is true however few lines it
    // holds.
    readDefault(file, format);
    return true;
}

} // namespace FormatTemplate
