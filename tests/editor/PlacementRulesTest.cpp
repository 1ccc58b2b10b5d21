// The placing arithmetic: handle places, resize outlines, snapping, nudging and line carriers,
// against the worked values users rely on.
#include "editor/PlacementRules.h"

#include <gtest/gtest.h>

using namespace PlacementRules;

// Worked values for a 720 by 720 box at (300, 100): a corner handle's top-left lies 96 before the
// box corner (204, 4), and an edge handle's lies 48 before the edge middle (660 - 48 = 612, 460 -
// 48 = 412). Handle 3's top-left is the box's bottom-right corner (1020, 820).
TEST(PlacementRulesTest, HandlesLieOutsideTheBoxEdgeMiddlesAndCorners) {
    const std::array<QRectF, 8> handles = handleRects(QRectF(300, 100, 720, 720));
    EXPECT_EQ(handles[7].topLeft(), QPointF(204, 4));
    EXPECT_EQ(handles[0].topLeft(), QPointF(612, 4));
    EXPECT_EQ(handles[3].topLeft(), QPointF(1020, 820));
    EXPECT_EQ(handles[6].topLeft(), QPointF(204, 412));
    for (const QRectF& handle : handles)
        EXPECT_FALSE(handle.intersects(QRectF(300, 100, 720, 720)));
}

TEST(PlacementRulesTest, OutlinesFollowTheDraggedHandle) {
    // A 720 x 720 box at (300, 90) is pixels (20, 6)-(68, 54) at 15 twips a pixel.
    const QRectF box(300, 90, 720, 720);
    const QRect band = rubberBandOf(box, 15, 15);
    struct Row {
        int handle;
        QPointF pointer;
        double aspect;
        QRect expected; // left, top, right, bottom as coordinates
    };
    const auto coords = [](int l, int t, int r, int b) {
        QRect rect;
        rect.setCoords(l, t, r, b);
        return rect;
    };
    // Pointer x and y are in twips, divided by 15 for pixels. 1320 gives right 88 and 1200 gives
    // bottom 80. A left or top pointer of 54 or -6 has 96 added first (150 / 15 = 10, 90 / 15 =
    // 6). With aspect 1, handle 7 makes the width 68 - 10 = 58, so the top becomes 54 - 58 = -4.
    const Row rows[] = {
        {2, {1320, 400}, 1, coords(20, 6, 88, 54)},  // the right side follows the pointer
        {4, {600, 1200}, 1, coords(20, 6, 68, 80)},  // the bottom follows
        {6, {54, 400}, 1, coords(10, 6, 68, 54)},    // the left side a handle right of it
        {0, {600, -6}, 1, coords(20, 6, 68, 54)},    // the top a handle below it
        {3, {1740, 0}, 0.5, coords(20, 6, 116, 54)}, // width 96 px: height 48 px, top fixed
        {7, {54, 0}, 1, coords(10, -4, 68, 54)},     // the bottom right corner stays
        {1, {1320, 0}, 1, coords(20, -14, 88, 54)},  // the bottom left corner stays
        {5, {54, 0}, 1, coords(10, 6, 68, 64)},      // the top right corner stays
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.handle);
        EXPECT_EQ(resizedRubberBand(row.handle, band, row.pointer, row.aspect, 15, 15),
                  row.expected);
    }
    // Back to twips: left 20 * 15 = 300, width (88 - 20) * 15 = 1020, height (54 - 6) * 15 = 720.
    EXPECT_EQ(boxOfRubberBand(coords(20, 6, 88, 54), 15, 15), QRectF(300, 90, 1020, 720));
    EXPECT_EQ(boxOfRubberBand(coords(70, 6, 68, 54), 15, 15), std::nullopt)
        << "an edge dragged past the opposite edge is refused";
    // An edge dragged onto the opposite one keeps one pixel, at any twips per pixel.
    EXPECT_EQ(boxOfRubberBand(coords(20, 6, 20, 54), 15, 15), QRectF(300, 90, 15, 720));
    // At 7.5 twips a pixel: left 40 * 7.5 = 300, top 12 * 7.5 = 90, width 136 * 7.5 = 1020, and
    // the zero height becomes one pixel of 7.5.
    EXPECT_EQ(boxOfRubberBand(coords(40, 12, 176, 12), 7.5, 7.5), QRectF(300, 90, 1020, 7.5));
}

TEST(PlacementRulesTest, CornerAndSizeSnapsMoveToTheGridLineAtOrBefore) {
    struct Row {
        QRectF box;
        int grid;
        bool sized;
        QRectF expected;
    };
    // (500, 700) on a 360 grid drops to (360, 360). On the 12 grid, 305 and 101 drop to 300 and
    // 96. A sized snap turns 1000 by 700 into 720 by 360, but leaves a 300 by 300 size smaller
    // than one step as it is.
    const Row rows[] = {
        {{300, 100, 50, 20}, 360, false, {300, 100, 50, 20}}, // not beyond one step: stays
        {{500, 700, 50, 20}, 360, false, {360, 360, 50, 20}},
        {{305, 101, 50, 20}, 12, false, {300, 96, 50, 20}}, // the grid "Disabled"
        {{400, 400, 1000, 700}, 360, true, {360, 360, 720, 360}},
        {{400, 400, 300, 300}, 360, true, {360, 360, 300, 300}},
    };
    for (const Row& row : rows) {
        const auto snap = row.sized ? snapSizeAndCorner : snapCorner;
        const std::optional<QRectF> once = snap(row.box, row.grid);
        ASSERT_TRUE(once);
        EXPECT_EQ(*once, row.expected);
        EXPECT_EQ(snap(*once, row.grid), once) << "snapping twice is snapping once";
    }
    // A grid of 0 gives no result rather than a snapped box.
    EXPECT_EQ(snapCorner({500, 700, 1, 1}, 0), std::nullopt);
}

TEST(PlacementRulesTest, LineEndsSnapDownUnlessWithinAFifthOfTheNextLine) {
    // A fifth of 360 is 72. 300 is 60 short of 360, so it rises to 360, and 1370 is 70 short of
    // 1440, so it rises too. 1280 is 160 short of 1440, so it drops to 1080.
    const double worked[][2] = {{50, 0},      {200, 0},     {300, 360},
                                {1280, 1080}, {1370, 1440}, {720, 720}};
    for (const auto& [from, to] : worked) {
        const std::optional<QLineF> snapped = snapLineEnds(QLineF(from, from, from, 0), 360);
        ASSERT_TRUE(snapped);
        EXPECT_EQ(snapped->x1(), to) << from;
    }
    const QLineF line = *snapLineEnds(QLineF(200, 200, 1280, 200), 360);
    EXPECT_EQ(line, QLineF(0, 0, 1080, 0));
    EXPECT_EQ(snapLineEnds(line, 360), line);
    // The level line at y 0 gets a carrier 192 high centred on it, from -96 to 96.
    EXPECT_EQ(carrierAroundLine(QRectF(200, 100, 1080, 200), line), QRectF(0, -96, 1080, 192));
}

// Every expectation equals (value + direction * step) / step, cut toward zero, times step. For
// example, 305 - 12 = 293 gives 24 * 12 = 288, 300 - 360 = -60 gives 0, and -30 - 12 = -42 gives
// -3 * 12 = -36.
TEST(PlacementRulesTest, NudgesLandOnMultiplesOfTheStep) {
    EXPECT_EQ(nudge(300, +1, 12), 312);
    EXPECT_EQ(nudge(300, +1, 360), 360);
    EXPECT_EQ(nudge(300, -1, 360), 0);
    EXPECT_EQ(nudge(305, -1, 12), 288);
    EXPECT_EQ(nudge(305, +1, 12), 312);
    EXPECT_EQ(nudge(200, +1, 12), 204);
    EXPECT_EQ(nudge(5, -1, 12), 0) << "the quotient is cut toward zero";
    EXPECT_EQ(nudge(-30, -1, 12), -36);
}

TEST(PlacementRulesTest, TheCarrierCoversTheLineAndIsAtLeast192Across) {
    // Both sides of this line's bounding rectangle (1080 and 600) are at least 192, so the carrier
    // is that rectangle itself.
    EXPECT_EQ(carrierAroundLine({200, 100, 1080, 200}, {200, 200, 1280, 800}),
              QRectF(200, 200, 1080, 600));
    EXPECT_EQ(carrierAroundLine({200, 100, 1080, 200}, {1280, 800, 200, 850}),
              QRectF(200, 704, 1080, 192))
        << "nearly level: 192 high, centred on the first end";
    // Only 50 across, so the width becomes 192 centred on the first end's x: 500 - 96 = 404.
    EXPECT_EQ(carrierAroundLine({200, 100, 1080, 200}, {500, 200, 550, 900}),
              QRectF(404, 200, 192, 700));
}

TEST(PlacementRulesTest, APlacementStepsDownAndRightToTheFirstFreeSpot) {
    EXPECT_EQ(placementStep(360), 360);
    EXPECT_EQ(placementStep(72), 72);
    EXPECT_EQ(placementStep(12), 120) << "the grid switched off";
    EXPECT_EQ(freeSpot({300, 100}, {}, 360), QPointF(300, 100));
    // The spot steps by (360, 360) from (300, 100) until no placed corner equals it. The order of
    // the list does not matter, as the third case has (660, 460) first and still ends at (1380,
    // 1180).
    EXPECT_EQ(freeSpot({300, 100}, {{300, 100}, {1020, 820}}, 360), QPointF(660, 460));
    EXPECT_EQ(freeSpot({300, 100}, {{660, 460}, {300, 100}, {1020, 820}}, 360),
              QPointF(1380, 1180));
    EXPECT_EQ(freeSpot({300, 100}, {{300, 101}}, 360), QPointF(300, 100))
        << "only an exact cover counts";
}
