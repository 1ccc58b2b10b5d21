// The POSTNET encoder and drawing.
#include "print/Postnet.h"

namespace {

// Five bars a digit, "1" a full bar and "0" a half bar.
constexpr const char* digitPatterns[10] = {"11000", "00011", "00101", "00110", "01001",
                                           "01010", "01100", "10001", "10010", "10100"};

// All in twips: bars 24 wide every 66, full bars 180 high and half bars 72, all standing on a
// baseline 180 down.
constexpr double barWidth = 24;
constexpr double barPitch = 66;
constexpr double fullBar = 180;
constexpr double halfBar = 72;
constexpr double baseline = 180;

} // namespace

QString PostnetDigits(const QString& text) {
    QString digits;
    int sum = 0;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            digits += c;
            sum += c.unicode() - u'0';
        }
    }
    if (digits.size() != 5 && digits.size() != 9 && digits.size() != 11)
        return {};
    // The check digit brings the digit sum up to a multiple of 10. For 12345 the sum is 15 and the
    // check is (10 − 5) % 10 = 5. A sum already a multiple of 10 gives 0, not 10.
    const int check = (10 - sum % 10) % 10;
    return digits + QChar(u'0' + check);
}

std::vector<Bar> PostnetBars(const QString& text) {
    const QString digits = PostnetDigits(text);
    std::vector<Bar> bars;
    if (digits.isEmpty())
        return bars;
    double x = 0;
    auto addBar = [&](bool full) {
        const double height = full ? fullBar : halfBar;
        // A bar's top lies at baseline minus its height, so a full bar spans 0 to 180 and a half
        // bar 108 to 180.
        bars.push_back({x, baseline - height, barWidth, height});
        x += barPitch;
    };
    // A full frame bar opens and closes the code. Five digits and their check make 6 × 5 + 2 = 32
    // bars.
    addBar(true);
    for (const QChar digit : digits)
        for (const char* bar = digitPatterns[digit.unicode() - u'0']; *bar; ++bar)
            addBar(*bar == '1');
    addBar(true);
    return bars;
}

void PrintPostnet(PrinterSurface& surface, const QString& text) {
    const std::vector<Bar> bars = PostnetBars(text);
    if (bars.empty())
        return;
    // These fill and draw settings stay on the surface after the code has been drawn.
    surface.DrawStyle = 6;
    surface.FillStyle = 0;
    surface.FillColor = Qt::black;
    drawBars(surface, bars);
}
