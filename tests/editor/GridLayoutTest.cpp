/*
 * Tests GridLayout::compute, which turns a label's width, height and grid step in twips into grid
 * lines and ruler numbers. Upright lines fall at each whole step across, the label's edges are
 * added as lines, and numbers appear only for the quarter-inch and 288-twip steps shown here.
 * Other steps, zero or negative steps, and absurd sizes give bounded results with no numbers. The
 * helpers sort the output: upright lines by starting at y 0 with equal x ends, numbers by their
 * text.
 */
#include "editor/GridLayout.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// A line is upright when both ends share x; requiring y1 == 0 keeps only those that run from the
// top.
std::vector<double> verticalXs(const GridLayout& grid) {
    std::vector<double> xs;
    for (const QLineF& line : grid.lines)
        if (line.x1() == line.x2() && line.y1() == 0)
            xs.push_back(line.x1());
    return xs;
}

QStringList numberTexts(const GridLayout& grid) {
    QStringList texts;
    for (const auto& n : grid.numbers)
        texts << n.text;
    return texts;
}

} // namespace

// 5040 / 360 = 14 upright lines from 360 to the right edge and 2880 / 360 = 8 level lines, 22 in
// all, with the bottom edge last. Numbers stand at each 1440 twips, shifted 180 back: three across
// and two down.
TEST(GridLayout, BusinessCardAtAQuarterInch) {
    const GridLayout grid = GridLayout::compute(5040, 2880, 360);
    const std::vector<double> xs = verticalXs(grid);
    ASSERT_EQ(xs.size(), 14u);
    EXPECT_EQ(xs.front(), 360);
    EXPECT_EQ(xs.back(), 5040); // the right edge is the last line
    EXPECT_EQ(grid.lines.size(), 14u + 8u);
    EXPECT_EQ(grid.lines.back(), QLineF(0, 2880, 5040, 2880));
    EXPECT_EQ(numberTexts(grid), (QStringList{" 1", " 2", " 3", " 1", " 2"}));
    EXPECT_EQ(grid.numbers[0].topLeft, QPointF(1440 - 180, 0));
    EXPECT_EQ(grid.numbers[2].topLeft, QPointF(4320 - 180, 0));
    EXPECT_EQ(grid.numbers[4].topLeft, QPointF(0, 2880 - 180));
}

// 17 whole 288-twip steps fit in 5040 (17 × 288 = 4896), and eight numbers run across the top.
TEST(GridLayout, BusinessCardAtHalfACentimetre) {
    const GridLayout grid = GridLayout::compute(5040, 2880, 288);
    const std::vector<double> xs = verticalXs(grid);
    ASSERT_EQ(xs.size(), 17u);
    EXPECT_EQ(xs.back(), 4896);
    QStringList across;
    for (const auto& n : grid.numbers)
        if (n.topLeft.y() == 0)
            across << n.text;
    EXPECT_EQ(across, (QStringList{" 1", " 2", " 3", " 4", " 5", " 6", " 7", " 8"}));
}

// Step 90 gives 5040 / 90 = 56 and 2880 / 90 = 32 lines; 432 gives 11 and 6. Steps 12, 71, 0 and
// −360 give only the bottom and right edges, and none of these steps has numbers.
TEST(GridLayout, StepsWithoutNumbersAndStepsThatDrawOnlyTheEdges) {
    const struct {
        int step;
        size_t lines;
    } cases[] = {{90, 56 + 32}, {432, 11 + 6}, {12, 2}, {71, 2}, {0, 2}, {-360, 2}};
    for (const auto& c : cases) {
        const GridLayout grid = GridLayout::compute(5040, 2880, c.step);
        EXPECT_EQ(grid.lines.size(), c.lines) << c.step;
        EXPECT_TRUE(grid.numbers.empty()) << c.step;
    }
    const GridLayout edges = GridLayout::compute(5040, 2880, 12);
    EXPECT_EQ(edges.lines[0], QLineF(0, 2880, 5040, 2880));
    EXPECT_EQ(edges.lines[1], QLineF(5040, 0, 5040, 2880));
}

// Negative sizes draw nothing, and a size of 1e30 twips is capped at no more than 30000 lines.
TEST(GridLayout, AbsurdLabelSizesStayBounded) {
    EXPECT_TRUE(GridLayout::compute(-5000, -100, 360).lines.empty());
    EXPECT_LE(GridLayout::compute(1e30, 1e30, 72).lines.size(), 30000u);
}
