// Symbols are encoded once per symbology and text, and the cache holds a bounded number.
#include "render/BarcodeSymbolCache.h"

#include <gtest/gtest.h>

namespace {

// A fixed square that both the cached symbol and a fresh encode are placed in, so the two
// placements can be compared directly.
const QRectF box(0, 0, 1000, 1000);

} // namespace

TEST(BarcodeSymbolCache, EncodesEachSymbologyAndTextOnceAndGivesWhatAnEncodeGives) {
    BarcodeSymbolCache cache;
    const struct {
        BarcodeSymbology symbology;
        QString text;
        // The running count of encodes expected after this row's lookup; it rises only when a
        // symbology and text pair is first seen, including a pair that fails to encode.
        qint64 encodesAfter;
    } rows[] = {
        {BarcodeSymbology::QrCode, "ADDRESS 1", 1},
        {BarcodeSymbology::QrCode, "ADDRESS 1", 1},
        {BarcodeSymbology::DataMatrix, "ADDRESS 1", 2}, // another symbology, another symbol
        {BarcodeSymbology::QrCode, "ADDRESS 2", 3},
        {BarcodeSymbology::Ean13, "40063813339A", 4}, // does not encode, and is not tried again
        {BarcodeSymbology::Ean13, "40063813339A", 4},
        {BarcodeSymbology::QrCode, "ADDRESS 1", 4},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        const BarcodeSymbol kept = cache.symbol(row.symbology, row.text);
        EXPECT_EQ(cache.encodes(), row.encodesAfter);
        // Comparing placements checks that a held symbol, even the failed EAN-13 one, draws the
        // same as a fresh encode of the same pair.
        EXPECT_EQ(kept.placedIn(box), BarcodeSymbol::encode(row.symbology, row.text).placedIn(box));
    }
    // Four distinct pairs were asked for, and the failed one is held like the rest.
    EXPECT_EQ(cache.size(), 4);
}

TEST(BarcodeSymbolCache, HoldsAtMostItsCapacityDroppingTheSymbolUsedLongestAgo) {
    BarcodeSymbolCache cache(3);
    for (int i = 1; i <= 100; ++i)
        cache.symbol(BarcodeSymbology::Code128, QString::number(i));
    EXPECT_EQ(cache.size(), 3);
    // With capacity 3, each of the 100 distinct texts is a miss, and only the last three stay
    // held.
    EXPECT_EQ(cache.encodes(), 100);
    cache.symbol(BarcodeSymbology::Code128, "100"); // held
    EXPECT_EQ(cache.encodes(), 100);
    cache.symbol(BarcodeSymbology::Code128, "1"); // dropped long ago
    // Text "1" was dropped long before, so asking for it again encodes a 101st time.
    EXPECT_EQ(cache.encodes(), 101);
    EXPECT_FALSE(cache.symbol(BarcodeSymbology::Code128, "1").isEmpty());
}
