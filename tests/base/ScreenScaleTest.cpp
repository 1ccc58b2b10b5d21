// The screen's twips per pixel, worked out in one place: 1440 over the screen's logical dots per
// inch, and 15 (96 dots per inch) where there is no screen to ask.
#include "base/ScreenScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

TEST(ScreenScale, WithoutAScreenAPixelHoldsFifteenTwips) {
    EXPECT_EQ(ScreenScale::of(nullptr), (ScreenScale{15, 15}));
    EXPECT_EQ(ScreenScale(), (ScreenScale{15, 15}));
}

TEST(ScreenScale, AScreenGivesFourteenHundredFortyTwipsOverItsDotsPerInch) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const ScreenScale scale = ScreenScale::of(screen);
    EXPECT_DOUBLE_EQ(scale.x, 1440 / screen->logicalDotsPerInchX());
    EXPECT_DOUBLE_EQ(scale.y, 1440 / screen->logicalDotsPerInchY());
}
