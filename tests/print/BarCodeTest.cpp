/*
 * Checks the bar code generators in twips: the Code39 pattern table, the bars of a Code39 symbol,
 * where text stops being encoded, the Postnet digits with their check digit and bar heights, and
 * how PrintCode39 and PrintPostnet draw filled boxes on a RecordingSurface.
 */
#include "print/Code39.h"
#include "print/Postnet.h"
#include "print/RecordingSurface.h"

#include <gtest/gtest.h>

namespace {

// The widths of the bars, in order.
std::vector<double> widths(const std::vector<Bar>& bars) {
    std::vector<double> found;
    for (const Bar& bar : bars)
        found.push_back(bar.width);
    return found;
}

} // namespace

TEST(Code39, TableHoldsThePublishedCharacterSet) {
    const Code39Table& table = BuildCode39Table();
    int characters = 0;
    // The table is indexed by character code; an empty pattern marks a character with no encoding,
    // such as '!' or lower-case 'a'.
    for (size_t code = 0; code < table.patterns.size(); ++code) {
        const QString& pattern = table.patterns[code];
        if (pattern.isEmpty())
            continue;
        ++characters;
        SCOPED_TRACE(code);
        ASSERT_EQ(pattern.size(), 9);
        // Pattern digits alternate bar and space, nine per character, and a '1' marks a wide
        // element.
        EXPECT_EQ(pattern.count(u'1'), 3) << "three wide elements in every character";
    }
    EXPECT_EQ(characters, 44);
    EXPECT_EQ(table.patterns['0'], "000110100");
    EXPECT_EQ(table.patterns['1'], "100100001");
    EXPECT_EQ(table.patterns['A'], "100001001");
    EXPECT_EQ(table.patterns['*'], "010010100");
    EXPECT_TRUE(table.patterns['!'].isEmpty());
    EXPECT_TRUE(table.patterns['a'].isEmpty());
    EXPECT_DOUBLE_EQ(table.moduleWidth, 19.2);
    EXPECT_DOUBLE_EQ(table.barHeight, 480);
}

TEST(Code39, LetterAIsStartLetterStopAt275Point4TwipsACharacter) {
    const std::vector<Bar> bars = Code39Bars("A");
    // Start, "A" and stop give five dark bars each, so 15.
    ASSERT_EQ(bars.size(), 15u);
    for (const Bar& bar : bars) {
        EXPECT_DOUBLE_EQ(bar.top, 0);
        EXPECT_DOUBLE_EQ(bar.height, 480);
    }
    EXPECT_DOUBLE_EQ(bars[0].x, 0);
    // "*" is bar-narrow, wide space, narrow, narrow space, wide, narrow space, wide, ..., narrow.
    const std::vector<double> star{14, 14, 43, 43, 14};
    const std::vector<double> letterA{43, 14, 14, 14, 43};
    std::vector<double> expected = star;
    expected.insert(expected.end(), letterA.begin(), letterA.end());
    expected.insert(expected.end(), star.begin(), star.end());
    EXPECT_EQ(widths(bars), expected);
    // Bars 5 and 10 begin the second and third characters, one and two character pitches of 275.4
    // twips from the start.
    EXPECT_NEAR(bars[5].x, 275.4, 1e-9);
    EXPECT_NEAR(bars[10].x, 2 * 275.4, 1e-9);
    // Within "*": narrow bar 14, wide space 52.6, then the next bar.
    EXPECT_NEAR(bars[1].x, 14 + 52.6, 1e-9);
}

TEST(Code39, TextsAreEncodedCharacterByCharacterUntilOneIsNotInTheTable) {
    struct Case {
        QString text;
        size_t bars;
    };
    // Each encoded character gives five bars, with start and stop included: "12-34" is 7
    // characters and 35 bars, and " A" is 4 characters and 20 bars. A text that is all blanks
    // gives nothing. A character with no pattern ends the symbol with no stop, so "AB{CD" gives
    // 15, and "a" gives only the start's 5.
    const Case cases[] = {
        {"", 0},       {"   ", 0},
        {"12-34", 35}, {" A", 20},
        {"AB{CD", 15}, // start, A, B; the brace ends the symbol
        {"AB!CD", 15}, {QString("A") + QChar(0x00C4), 10},
        {"a", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(Code39Bars(c.text).size(), c.bars);
    }
    // The blank after the start character is encoded with the space's pattern.
    const std::vector<Bar> blankA = Code39Bars(" A");
    const std::vector<double> all = widths(blankA);
    // Bars 0 to 4 belong to the start character, so bars 5 to 9 are the encoded blank.
    const std::vector<double> space(all.begin() + 5, all.begin() + 10);
    EXPECT_EQ(space, (std::vector<double>{14, 43, 14, 43, 14}));
}

TEST(Code39, PrintsFilledBoxesFromTheCurrentOriginInTheForeColour) {
    RecordingSurface surface;
    surface.ScaleLeft = -1000;
    surface.ScaleTop = -2000;
    surface.ForeColor = Qt::blue;
    PrintCode39(surface, "A");
    const auto boxes = surface.callsOf("box");
    ASSERT_EQ(boxes.size(), 15u);
    // A scale origin of (-1000, -2000) places the first bar at (1000, 2000); it is 14 wide and 480
    // high.
    EXPECT_EQ(boxes[0].rect, QRectF(1000, 2000, 14, 480));
    EXPECT_EQ(boxes[0].fillStyle, 0);
    // The bars are filled solid black and outlined in ForeColor at width 1.
    EXPECT_EQ(boxes[0].fillColour, QColor(Qt::black));
    EXPECT_EQ(boxes[0].colour, QColor(Qt::blue));
    EXPECT_EQ(boxes[0].drawWidth, 1);
}

TEST(Postnet, CheckDigitAndBarCountsFollowTheDigitCount) {
    struct Case {
        QString text;
        QString digits;
        size_t bars;
    };
    // Non-digits are ignored, and only 5, 9 or 11 digits are accepted. The check digit raises the
    // digit sum to a multiple of 10: 1+2+3+4+5 = 15 adds 5, and 1 to 9 plus 0 plus 1 = 46 adds 4.
    // The bar count is 2 frame bars plus 5 per digit, so 6 digits give 32 and 12 give 62. Counts
    // of 6, 10 and 12 digits give nothing.
    const Case cases[] = {
        {"12345", "123455", 32},
        {"12345-6789", "1234567895", 52},
        {"55555", "555555", 32},
        {"12340", "123400", 32}, // a sum of 10 gives the check digit 0
        {"CA 95014", "950141", 32},
        {"123456", "", 0},
        {"1234567890", "", 0},
        {"123456789012", "", 0},
        {"12345678901", "123456789014", 62},
        {"", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(PostnetDigits(c.text), c.digits);
        EXPECT_EQ(PostnetBars(c.text).size(), c.bars);
    }
}

TEST(Postnet, Zip12345IsFramedFullAndHalfBarsOnTheBaseline) {
    const std::vector<Bar> bars = PostnetBars("12345");
    ASSERT_EQ(bars.size(), 32u);
    // frame, 1 2 3 4 5, check digit 5, frame
    const QString expected = "1"
                             "00011"
                             "00101"
                             "00110"
                             "01001"
                             "01010"
                             "01010"
                             "1";
    for (size_t i = 0; i < bars.size(); ++i) {
        SCOPED_TRACE(i);
        const bool full = expected[qsizetype(i)] == u'1';
        // Bars are 24 twips wide on a 66-twip pitch, and full bars are 180 high while half bars
        // are 72. All bars share the bottom edge at 180, so a half bar's top is 108.
        EXPECT_DOUBLE_EQ(bars[i].x, 66.0 * double(i));
        EXPECT_DOUBLE_EQ(bars[i].width, 24);
        EXPECT_DOUBLE_EQ(bars[i].height, full ? 180 : 72);
        EXPECT_DOUBLE_EQ(bars[i].top + bars[i].height, 180);
    }
    // The last bar, number 31, starts at 31 × 66 = 2046 and ends at 2070.
    EXPECT_DOUBLE_EQ(bars.back().x + bars.back().width, 2070);
}

TEST(Postnet, PrintsInsideSolidBoxesAndNothingForAnInvalidText) {
    RecordingSurface surface;
    PrintPostnet(surface, "1234");
    // An invalid zip code makes no call at all and leaves DrawStyle at 0.
    EXPECT_TRUE(surface.calls.empty());
    EXPECT_EQ(surface.DrawStyle, 0);
    PrintPostnet(surface, "12345");
    const auto boxes = surface.callsOf("box");
    ASSERT_EQ(boxes.size(), 32u);
    // Bar 1 is a half bar: x 66 and top 180 - 72 = 108.
    EXPECT_EQ(boxes[1].rect, QRectF(66, 108, 24, 72));
    EXPECT_EQ(boxes[1].drawStyle, 6);
    EXPECT_EQ(boxes[1].fillStyle, 0);
}
