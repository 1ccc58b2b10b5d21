// Fuzzes the three readings of a format template: the default template, a private format and
// the Format Control window's Open.
#include "formats/FormatTemplate.h"

#include <QBuffer>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto read = [&bytes](const auto& reading) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        reading(buffer);
    };
    SheetFormat format;
    read([&format](QIODevice& device) { FormatTemplate::readDefault(device, format); });
    read([&format](QIODevice& device) { FormatTemplate::readPrivate(device, format); });
    read([](QIODevice& device) { FormatTemplate::readValues(device); });
    return 0;
}
