/*
 * Checks PrinterOffset::parseLength, which turns a length into twips: zero may stand bare or
 * signed, with spaces around it or with a unit, while any other number needs a unit written right
 * after it, and whatever it rejects comes back empty.
 */
#include "print/PrinterOffset.h"

#include <gtest/gtest.h>

TEST(PrinterOffset, LengthsNeedTheirUnitExceptNothing) {
    const struct {
        const char* text;
        std::optional<double> twips;
    } cases[] = {
        {"0", 0},
        {"-0", 0},
        {"+0.000", 0},
        {" 0 ", 0},
        {".0", 0},
        {"0mm", 0},
        {"1in", 1440},
        {"-0.5in", -720},
        {"2.54cm", 1440},
        {"25.4mm", 1440},
        {"1", std::nullopt},
        {"0.5", std::nullopt},
        {"-1", std::nullopt},
        {"", std::nullopt},
        {"0 mm", std::nullopt},
        {"0x", std::nullopt},
        {"1.1in", std::nullopt},
    };
    // Each case is traced by its text, so a failure names the input that caused it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<double> twips = PrinterOffset::parseLength(c.text);
        ASSERT_EQ(twips.has_value(), c.twips.has_value());
        if (twips) {
            // A near match allows for rounding: 2.54cm and 25.4mm must both land within a
            // millionth of 1440 twips.
            EXPECT_NEAR(*twips, *c.twips, 1e-6);
        }
    }
}
