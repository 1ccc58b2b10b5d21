// Fuzzes the reading of the default format template.
#include "formats/FormatTemplate.h"

#include <QBuffer>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    SheetFormat format;
    FormatTemplate::readDefault(buffer, format);
    return 0;
}
