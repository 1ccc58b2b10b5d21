// Reading format template files.
#include "formats/FormatTemplate.h"

#include "base/NumberRules.h"
#include "base/TextLineReader.h"

#include <QFile>
#include <cmath>
#include <functional>

namespace FormatTemplate {

void readDefault(QIODevice& device, SheetFormat& format) {
    const auto flag = [](bool& field) {
        return [&field](const QString& line) { field = line == u"True"; };
    };
    const auto length = [](float& field) {
        return [&field](const QString& line) {
            const auto value = static_cast<float>(NumberRules::leadingNumber(line));
            if (std::isfinite(value))
                field = value;
        };
    };
    const auto count = [](qint16& field) {
        return [&field](const QString& line) {
            const qint64 value = NumberRules::roundHalfEven(NumberRules::leadingNumber(line));
            if (value >= -32768 && value <= 32767)
                field = static_cast<qint16>(value);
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
