// Reading format template files.
#include "formats/FormatTemplate.h"

#include "base/NumberRules.h"
#include "base/TextLineReader.h"

#include <QFile>
#include <cmath>
#include <functional>
#include <limits>

namespace FormatTemplate {

void readDefault(QIODevice& device, SheetFormat& format) {
    const auto flag = [](bool& field) {
        return [&field](const QString& line) { field = line == u"True"; };
    };
    // A number that its field cannot hold leaves the field as it was.
    const auto length = [](float& field) {
        return [&field](const QString& line) {
            const double value = NumberRules::leadingNumber(line);
            if (std::abs(value) <= std::numeric_limits<float>::max())
                field = static_cast<float>(value);
        };
    };
    const auto count = [](qint16& field) {
        return [&field](const QString& line) {
            const double value = NumberRules::leadingNumber(line);
            // Checked before rounding, as no whole number holds 1e30.
            if (!(std::abs(value) < 32769))
                return;
            const qint64 rounded = NumberRules::roundHalfEven(value);
            if (rounded >= std::numeric_limits<qint16>::min() &&
                rounded <= std::numeric_limits<qint16>::max())
                field = static_cast<qint16>(rounded);
        };
    };
    const std::function<void(const QString&)> lines[] = {
        flag(format.InchesFlag),     flag(format.MillimetersFlag), length(format.LeftMargin),
        length(format.TopMargin),    length(format.LabelWidth),    length(format.LabelHeight),
        count(format.RowCount),      count(format.ColumnCount),
    };
    TextLineReader reader(device);
    for (const auto& apply : lines) {
        const std::optional<QString> line = reader.readLine();
        if (!line)
            return;
        apply(*line);
    }
}

bool readDefaultFile(const QString& path, SheetFormat& format) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    readDefault(file, format);
    return true;
}

} // namespace FormatTemplate
