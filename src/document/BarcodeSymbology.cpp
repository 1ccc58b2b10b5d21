// Names of the bar-code symbologies, for users and for form files.
#include "document/BarcodeSymbology.h"

namespace BarcodeSymbologies {
namespace {

struct Names {
    BarcodeSymbology symbology;
    const char* display;
    const char* file;
};

// Code 39's file word is empty, so saving it leaves the property line empty; no non-empty word can
// match it, and fromFileWord returns Code 39 early for an empty line.
constexpr Names names[] = {
    {BarcodeSymbology::Code39, "Code 39", ""},
    {BarcodeSymbology::Code128, "Code 128", "CODE128"},
    {BarcodeSymbology::Ean13, "EAN-13", "EAN13"},
    {BarcodeSymbology::UpcA, "UPC-A", "UPCA"},
    {BarcodeSymbology::QrCode, "QR Code", "QRCODE"},
    {BarcodeSymbology::DataMatrix, "Data Matrix", "DATAMATRIX"},
};

// A symbology missing from the table, such as a value cast from out of range, gets the Code 39
// entry at names[0].
const Names& namesOf(BarcodeSymbology symbology) {
    for (const Names& entry : names)
        if (entry.symbology == symbology)
            return entry;
    return names[0];
}

} // namespace

QString displayName(BarcodeSymbology symbology) {
    return QString::fromLatin1(namesOf(symbology).display);
}

QString fileWord(BarcodeSymbology symbology) {
    return QString::fromLatin1(namesOf(symbology).file);
}

BarcodeSymbology fromFileWord(QStringView line) {
    const QStringView word = line.trimmed();
    if (word.isEmpty())
        return BarcodeSymbology::Code39;
    for (const Names& entry : names)
        if (word.compare(QLatin1String(entry.file), Qt::CaseInsensitive) == 0)
            return entry.symbology;
    return BarcodeSymbology::Code39;
}

bool isMatrix(BarcodeSymbology symbology) {
    return symbology == BarcodeSymbology::QrCode || symbology == BarcodeSymbology::DataMatrix;
}

} // namespace BarcodeSymbologies
