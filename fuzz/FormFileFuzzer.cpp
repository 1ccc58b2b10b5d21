// Fuzzes the form file reader: any bytes read without harm, and a form that reads writes out
// and reads back to the same file.
#include "FuzzApplication.h"
#include "app/AppState.h"
#include "document/Design.h"
#include "document/FormFileReader.h"
#include "document/FormFileWriter.h"

#include <QBuffer>
#include <cstdint>
#include <cstdlib>

namespace {

FormFileReader::Result readBytes(const QByteArray& bytes, Design& design) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return FormFileReader::read(buffer, design);
}

QByteArray written(const Design& design) {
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
    AppState state;
    Design design(state);
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    if (readBytes(input, design) != FormFileReader::Result::Read)
        return 0;
    const QByteArray first = written(design);
    AppState againState;
    Design again(againState);
    if (readBytes(first, again) != FormFileReader::Result::Read || written(again) != first)
        std::abort();
    return 0;
}
