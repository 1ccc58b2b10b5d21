// The canvas on a screen of two device pixels to the pixel (run with QT_SCALE_FACTOR=2): a
// screenshot of it holds grid lines one device pixel wide, each at the device pixel of its twips,
// at several zooms, while a twip keeps its size in pixels; objects are drawn at the device's
// pixels, not enlarged from a picture of half the resolution.
#include "DesignerFixture.h"
#include "editor/Canvas.h"
#include "editor/CanvasZoom.h"
#include "editor/EditorSelection.h"

#include <QAction>
#include <QImage>
#include <QPixmap>
#include <set>

namespace {

class HighDensityCanvas : public DesignerFixture {
protected:
    static bool inked(const QImage& image, int x, int y) {
        return image.pixelColor(x, y) != QColor(Qt::white);
    }
};

class HighDensityGrid : public HighDensityCanvas, public ::testing::WithParamInterface<double> {};

// The device pixels of the grid lines that lie within `extent` device pixels.
std::set<int> gridDevicePixels(double labelSide, int step, double twipsPerDevicePixel, int extent) {
    std::set<int> pixels;
    for (int twips = step; twips <= labelSide; twips += step) {
        const int pixel = qRound(twips / twipsPerDevicePixel);
        if (pixel < extent)
            pixels.insert(pixel);
    }
    return pixels;
}

} // namespace

TEST_P(HighDensityGrid, GridLinesAreOneDevicePixelWideAtTheirTwips) {
    const double zoom = GetParam();
    start();
    find("mnubuscards")->trigger(); // 5040 x 2880 twips, grid step 360
    ASSERT_EQ(state().GridSize, 360);
    Canvas* canvas = editor->canvas();
    ASSERT_EQ(canvas->devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
    // One twip is still one twip: the screen's pixels hold 15 twips at 96 dots per inch.
    ASSERT_EQ(canvas->screenTwipsPerPixelX(), 15);
    editor->zoom()->zoomAround(zoom, QPointF(0, 0));
    ASSERT_EQ(canvas->zoom(), zoom);

    const QImage shot = canvas->grab().toImage();
    ASSERT_EQ(shot.devicePixelRatio(), 2.0);
    ASSERT_EQ(shot.size(), canvas->size() * 2) << "drawn at the device's pixels, not scaled up";
    const double twipsPerDevicePixel = canvas->twipsPerPixelX() / 2;

    // Along a row between the first two level lines, clear of the ruler numbers: every inked
    // pixel is an upright grid line, and every line is there.
    const int row = qRound(540 / twipsPerDevicePixel);
    ASSERT_LT(row, shot.height());
    std::set<int> across;
    for (int x = 0; x < shot.width(); ++x)
        if (inked(shot, x, row))
            across.insert(x);
    const std::set<int> upright = gridDevicePixels(5040, 360, twipsPerDevicePixel, shot.width());
    ASSERT_FALSE(upright.empty());
    EXPECT_EQ(across, upright);

    // Down a column between the first two upright lines: the level lines.
    const int column = qRound(540 / twipsPerDevicePixel);
    ASSERT_LT(column, shot.width());
    std::set<int> down;
    for (int y = 0; y < shot.height(); ++y)
        if (inked(shot, column, y))
            down.insert(y);
    EXPECT_EQ(down, gridDevicePixels(2880, 360, twipsPerDevicePixel, shot.height()));
}

INSTANTIATE_TEST_SUITE_P(Zooms, HighDensityGrid, ::testing::Values(0.5, 1.0, 2.0),
                         [](const auto& info) {
                             return "Zoom" + std::to_string(qRound(info.param * 100));
                         });

TEST_F(HighDensityCanvas, TextIsDrawnAtTheDevicesPixels) {
    start();
    find("mnubuscards")->trigger();
    find("mnusnapsize(14)")->trigger(); // no grid lines: only the text inks its box
    find("addobjectmenu")->trigger();   // "Text Placeholder" in Arial 12
    Canvas* canvas = editor->canvas();
    const QRect box = canvas->toPixels(design().box(*editor->selection()->selectedObject()));
    const QImage shot = canvas->grab().toImage();
    ASSERT_EQ(shot.devicePixelRatio(), 2.0);
    // A picture enlarged from half the resolution is made of uniform 2 x 2 blocks; glyph edges
    // drawn at the device's pixels are not.
    int finerBlocks = 0;
    for (int y = box.top(); y < box.bottom(); ++y)
        for (int x = box.left(); x < box.right(); ++x) {
            const QRgb corner = shot.pixel(2 * x, 2 * y);
            if (shot.pixel(2 * x + 1, 2 * y) != corner || shot.pixel(2 * x, 2 * y + 1) != corner ||
                shot.pixel(2 * x + 1, 2 * y + 1) != corner)
                ++finerBlocks;
        }
    EXPECT_GT(finerBlocks, 20);
}
