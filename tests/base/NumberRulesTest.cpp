/*
 * Checks the number helpers one rule at a time. leadingNumber reads a number from the start of a
 * text, and strictNumber reads one only when the whole text is a number. roundHalfEven rounds
 * halves to the even neighbour, and the whole division helpers round their operands before
 * dividing. The last group covers how numbers are turned into text.
 */
#include "base/NumberRules.h"

#include <gtest/gtest.h>

using namespace NumberRules;

// The cases show leading whitespace is skipped and a text with no number reads 0. A sign must
// touch its digits ("- 3" gives 0), an unfinished exponent is dropped ("2e" gives 2), and reading
// stops at a second point ("1.2.3" gives 1.2).
TEST(NumberRules, LeadingNumberReadsTheNumberAtTheStart) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1080", 1080}, {"  365.76", 365.76},
        {"12abc", 12},  {"abc", 0},
        {"", 0},        {"-7.5 twips", -7.5},
        {".5", 0.5},    {"5.", 5},
        {"1e3", 1000},  {"2e", 2},
        {"+4", 4},      {"\t9", 9},
        {"- 3", 0},     {"1.2.3", 1.2},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(NumberRules, StrictNumberNeedsTheWholeText) {
    EXPECT_EQ(strictNumber(u"0.3"), 0.3);
    EXPECT_EQ(strictNumber(u" 12 "), 12.0);
    EXPECT_EQ(strictNumber(u"-2"), -2.0);
    for (const char* bad : {"", "  ", "12a", "abc", "1 2", "."})
        EXPECT_FALSE(strictNumber(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(NumberRules, RoundingGoesToTheEvenNeighbour) {
    EXPECT_EQ(roundHalfEven(0.5), 0);
    EXPECT_EQ(roundHalfEven(1.5), 2);
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(roundHalfEven(431.9999), 432);
}

TEST(NumberRules, WholeDivisionRoundsItsOperands) {
    EXPECT_EQ(wholeDivide(5040, 360), 14);
    // 5040.4 rounds to 5040, and 5040 / 288 is 17.5, which comes out as 17, so the quotient is cut
    // rather than rounded.
    EXPECT_EQ(wholeDivide(5040.4, 288), 17);
    EXPECT_EQ(wholeRemainder(4320, 1440), 0);
    EXPECT_EQ(wholeRemainder(7.5, 2.5), 0); // 8 mod 2
    // 0.4 rounds to a divisor of 0, so there is no result.
    EXPECT_FALSE(wholeDivide(10, 0.4).has_value());
}

TEST(NumberRules, TextsOfNumbers) {
    EXPECT_EQ(singleText(1080), "1080");
    EXPECT_EQ(singleText(365.76), "365.76");
    EXPECT_EQ(singleText(0.1f), "0.1");
    EXPECT_EQ(plainText(1080), "1080");
    EXPECT_EQ(plainText(25 * 57.6), "1440");
    EXPECT_EQ(plainText(365.76), "365.76");
    // Only seven significant digits are kept, so 12345678 is written as 12345680.
    EXPECT_EQ(plainText(12345678), "12345680");
    EXPECT_EQ(plainText(0.00001), "0.00001");
    EXPECT_EQ(plainText(-0.0), "0");
    EXPECT_EQ(signedNumberText(3), " 3");
    EXPECT_EQ(signedNumberText(-3), "-3");
    // lengthText groups thousands with commas and always shows two decimals.
    EXPECT_EQ(lengthText(1234.5), "1,234.50");
    EXPECT_EQ(lengthText(197.5), "197.50");
}
