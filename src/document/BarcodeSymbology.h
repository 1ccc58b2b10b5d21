// The symbologies a bar-code object prints its text as. Code 39 is the kind every bar code
// has had; the others are chosen in the Text Panel. The form file keeps the choice on the label
// section's reserved seventh property line, which stays empty for Code 39: designs that use
// only Code 39 save as they always have, and older readers, which pass over that line, still
// read the rest.
#pragma once

#include <QString>
#include <array>

enum class BarcodeSymbology : qint8 { Code39, Code128, Ean13, UpcA, QrCode, DataMatrix };

namespace BarcodeSymbologies {

// Every symbology in the order of their values, which is the order the Text Panel lists them.
inline constexpr std::array<BarcodeSymbology, 6> all{
    BarcodeSymbology::Code39, BarcodeSymbology::Code128, BarcodeSymbology::Ean13,
    BarcodeSymbology::UpcA,   BarcodeSymbology::QrCode,  BarcodeSymbology::DataMatrix};

// The name users know it by: "Code 39", "EAN-13", "QR Code" ...
QString displayName(BarcodeSymbology symbology);
// The word the form file keeps ("CODE128", "EAN13" ...); empty for Code 39.
QString fileWord(BarcodeSymbology symbology);
// The symbology of a file line, in any letter case and with blanks around it; Code 39 for an
// empty line or a word this program does not know.
BarcodeSymbology fromFileWord(QStringView line);
// The two-dimensional codes keep square modules in their box.
bool isMatrix(BarcodeSymbology symbology);

} // namespace BarcodeSymbologies
