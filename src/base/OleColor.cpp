// Conversion between stored colour values and Qt colours.
#include "base/OleColor.h"

#include <array>

namespace OleColor {
namespace {

constexpr quint32 systemBit = 0x80000000u;

// The classic desktop scheme, indexed by system colour number.
constexpr std::array<QRgb, 25> systemColours = {
    0xC0C0C0, // 0 scroll bars
    0x008080, // 1 desktop
    0x000080, // 2 active title bar
    0x808080, // 3 inactive title bar
    0xC0C0C0, // 4 menu bar
    0xFFFFFF, // 5 window background
    0x000000, // 6 window frame
    0x000000, // 7 menu text
    0x000000, // 8 window text
    0xFFFFFF, // 9 active title text
    0xC0C0C0, // 10 active border
    0xC0C0C0, // 11 inactive border
    0x808080, // 12 application workspace
    0x000080, // 13 highlight
    0xFFFFFF, // 14 highlight text
    0xC0C0C0, // 15 button face
    0x808080, // 16 button shadow
    0x808080, // 17 disabled text
    0x000000, // 18 button text
    0xC0C0C0, // 19 inactive title text
    0xFFFFFF, // 20 button highlight
    0x000000, // 21 3-D dark shadow
    0xDFDFDF, // 22 3-D light
    0x000000, // 23 tooltip text
    0xFFFFE1, // 24 tooltip background
};

} // namespace

QColor toQColor(qint32 value) {
    const auto bits = static_cast<quint32>(value);
    if (bits & systemBit) {
        const quint32 number = bits & 0xFFu;
        return QColor(number < systemColours.size() ? systemColours[number] : 0x000000);
    }
    return QColor(bits & 0xFFu, (bits >> 8) & 0xFFu, (bits >> 16) & 0xFFu);
}

qint32 fromQColor(const QColor& colour) {
    const QRgb rgb = colour.rgb();
    return static_cast<qint32>(qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16));
}

} // namespace OleColor
