// The Code 39 table, encoder and drawing.
#include "print/Code39.h"

#include <cmath>

namespace {

// The published Code 39 patterns (ISO/IEC 16388).
constexpr struct {
    char character;
    const char* pattern;
} publishedPatterns[] = {
    {'0', "000110100"}, {'1', "100100001"}, {'2', "001100001"}, {'3', "101100000"},
    {'4', "000110001"}, {'5', "100110000"}, {'6', "001110000"}, {'7', "000100101"},
    {'8', "100100100"}, {'9', "001100100"}, {'A', "100001001"}, {'B', "001001001"},
    {'C', "101001000"}, {'D', "000011001"}, {'E', "100011000"}, {'F', "001011000"},
    {'G', "000001101"}, {'H', "100001100"}, {'I', "001001100"}, {'J', "000011100"},
    {'K', "100000011"}, {'L', "001000011"}, {'M', "101000010"}, {'N', "000010011"},
    {'O', "100010010"}, {'P', "001010010"}, {'Q', "000000111"}, {'R', "100000110"},
    {'S', "001000110"}, {'T', "000010110"}, {'U', "110000001"}, {'V', "011000001"},
    {'W', "111000000"}, {'X', "010010001"}, {'Y', "110010000"}, {'Z', "011010000"},
    {'-', "010000101"}, {'.', "110000100"}, {' ', "011000100"}, {'*', "010010100"},
    {'$', "010101000"}, {'/', "010100010"}, {'+', "010001010"}, {'%', "000101010"},
};

// A printer pixel at 300 dots per inch; each drawn bar's one-pixel outline adds one.
constexpr double pixel = 4.8;

// The drawn widths that the table's geometry gives.
struct Code39Widths {
    double narrowBar;
    double wideBar;
    double narrowSpace;
    double wideSpace;
    double characterAdvance;
};

Code39Widths widthsOf(const Code39Table& table) {
    // Each bar is drawn one pixel narrower than its modules, because its outline adds that pixel
    // back. Narrow is 19.2 - 4.8 = 14.4, which rounds to 14, and wide is 48 - 4.8 = 43.2, which
    // rounds to 43.
    const double narrowBar = std::round(table.moduleWidth * table.narrowModules - pixel);
    const double wideBar = std::round(table.moduleWidth * table.wideModules - pixel);
    // Spaces are the bar width plus two pixels, 23.6 and 52.6. Each character is followed by
    // round(4.8 + 19.2) = 24 twips.
    return {narrowBar, wideBar, narrowBar + 2 * pixel, wideBar + 2 * pixel,
            std::round(pixel + table.characterGap)};
}

Code39Table filledTable() {
    Code39Table table;
    table.moduleWidth = 19.2;
    table.narrowModules = 1;
    table.wideModules = 2.5;
    table.barHeight = 480;
    table.characterGap = 19.2;
    // Patterns are indexed by Latin-1 code, and every published character is below 100, so each
    // one fits the array.
    for (const auto& entry : publishedPatterns)
        table.patterns[static_cast<unsigned char>(entry.character)] =
            QString::fromLatin1(entry.pattern);
    return table;
}

} // namespace

const Code39Table& BuildCode39Table() {
    // A function-local static is initialised once, on the first call, even when several threads
    // make it.
    static const Code39Table table = filledTable();
    return table;
}

std::vector<Bar> Code39Bars(const QString& text) {
    std::vector<Bar> bars;
    // A text of blanks, or no text, gives no bars rather than a lone start and stop pair.
    if (text.trimmed().isEmpty())
        return bars;
    const Code39Table& table = BuildCode39Table();
    const Code39Widths widths = widthsOf(table);
    const QString symbol = QLatin1Char('*') + text + QLatin1Char('*');
    double x = 0;
    for (const QChar character : symbol) {
        const char16_t code = character.unicode();
        // Lower-case letters have codes under 100 but empty patterns, so they stop the loop just
        // as codes past the table do.
        if (code >= table.patterns.size() || table.patterns[code].isEmpty())
            break;
        const QString& pattern = table.patterns[code];
        // Even elements are bars, pushed at x and advancing it by their width; odd elements are
        // spaces and only advance x. For "*" (010010100) the bars are 14, 14, 43, 43 and 14 twips
        // wide.
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            const bool wide = pattern[i] == u'1';
            if (i % 2 == 0) {
                const double width = wide ? widths.wideBar : widths.narrowBar;
                bars.push_back({x, 0, width, table.barHeight});
                x += width;
            } else {
                x += wide ? widths.wideSpace : widths.narrowSpace;
            }
        }
        x += widths.characterAdvance;
    }
    return bars;
}

void PrintCode39(PrinterSurface& surface, const QString& text) {
    const std::vector<Bar> bars = Code39Bars(text);
    if (bars.empty())
        return;
    // Fill style 0 with a black fill colour makes each box solid; these settings stay on the
    // surface afterwards.
    surface.FillStyle = 0;
    surface.FillColor = Qt::black;
    drawBars(surface, bars);
}
