// Fuzzes the form file reader: any bytes read without harm, and a form that was read writes
// out and reads back to the same file.
#include "FuzzApplication.h"
#include "document/Design.h"
#include "document/FormFileReader.h"
#include "document/FormFileWriter.h"

#include <QBuffer>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

FormFileReader::Result readBytes(const QByteArray& bytes, Design& design) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return FormFileReader::read(buffer, design);
}

// The form file written from what the bytes read as, or no value when they are no form file.
std::optional<QByteArray> readAndWrite(const QByteArray& bytes) {
    Design design;
    if (readBytes(bytes, design) != FormFileReader::Result::Read)
        return std::nullopt;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!FormFileWriter::write(buffer, design))
        std::abort();
    return buffer.data();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzApplication::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<QByteArray> first = readAndWrite(input);
    if (!first)
        return 0;
    // The first writing may settle what the file held loosely (an empty link code comes back as
    // 0, a length as seven digits); from then on a form reads back to itself.
    const std::optional<QByteArray> second = readAndWrite(*first);
    const std::optional<QByteArray> third = second ? readAndWrite(*second) : std::nullopt;
    if (!third || *third != *second) {
        std::fprintf(stderr, "Written:\n%s\nWritten after reading it back:\n%s\n",
                     second.value_or("(not read)").toPercentEncoding(" *").constData(),
                     third.value_or("(not read)").toPercentEncoding(" *").constData());
        std::abort();
    }
    return 0;
}
