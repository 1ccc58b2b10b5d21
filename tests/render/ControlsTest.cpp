// The image and rotated-text controls without a window: loading, turning and painting.
#include "document/RotatedPart.h"
#include "render/ImageControl.h"
#include "render/RotatedTextControl.h"

#include "FifoRescue.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A picture whose left half is red and right half blue.
QImage twoColourImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // The temporary QPainter is destroyed at the semicolon, so the red fill is finished before the
    // image is returned; for an odd width the red half is the narrower one.
    QPainter(&image).fillRect(0, 0, width / 2, height, Qt::red);
    return image;
}

QImage whiteCanvas() {
    QImage canvas(200, 100, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    return canvas;
}

// The bounding box of every pixel that is not white.
QRect inkBox(const QImage& image) {
    // An empty QRect united with a 1x1 rectangle gives that rectangle, so the box grows from
    // nothing; an all-white image gives an empty box.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Each test gets a fresh temporary folder and control; save writes a picture there and fails the
// test if the write fails.
class ImageControlTest : public ::testing::Test {
protected:
    QString save(const QImage& image, const char* name) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
    QTemporaryDir dir;
    ImageControl control;
};

TEST_F(ImageControlTest, RasterKindsLoadWithTheirSize) {
    // One control loads each format in turn, so every load must replace the size and flags left by
    // the one before.
    for (const char* name : {"a.png", "a.jpg", "a.bmp", "a.tif"}) {
        SCOPED_TRACE(name);
        control.setPicture(save(twoColourImage(40, 30), name));
        EXPECT_EQ(control.errCode(), 0);
        EXPECT_EQ(control.imageFlags(), ImageControl::rasterImage);
        EXPECT_EQ(control.imageWidth(), 40);
        EXPECT_EQ(control.imageHeight(), 30);
    }
}

TEST_F(ImageControlTest, GifLoads) {
    // TEST_DATA_DIR is joined by string-literal concatenation, so it must be a quoted path; for
    // this GIF the control is expected to report resolution 0.
    control.setPicture(QStringLiteral(TEST_DATA_DIR "/red.gif"));
    EXPECT_EQ(control.imageFlags(), ImageControl::rasterImage);
    EXPECT_EQ(control.imageWidth(), 1);
    EXPECT_EQ(control.resolution(), 0);
}

TEST_F(ImageControlTest, ResolutionAsTheFileStatesIt) {
    QImage image = twoColourImage(10, 10);
    // 11811 dots per metre times 0.0254 metres per inch is 299.9994, and 300 is expected, so the
    // conversion must not truncate.
    image.setDotsPerMeterX(11811); // 300 dpi
    image.setDotsPerMeterY(11811);
    control.setPicture(save(image, "300.png"));
    EXPECT_EQ(control.resolution(), 300);
}

TEST_F(ImageControlTest, SvgIsVectorPicture) {
    const QString path = dir.filePath("box.svg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The rectangle fills the whole 50 by 20 drawing, so every non-white pixel on the canvas comes
    // from it.
    file.write("<svg xmlns='http://www.w3.org/2000/svg' width='50' height='20'>"
               "<rect width='50' height='20' fill='red'/></svg>");
    file.close();
    control.setPicture(path);
    EXPECT_EQ(control.imageFlags(), ImageControl::vectorImage);
    EXPECT_EQ(control.imageWidth(), 50);
    EXPECT_EQ(control.resolution(), 0);
    QImage canvas = whiteCanvas();
    QPainter painter(&canvas);
    control.draw(painter, QRectF(10, 10, 100, 50));
    painter.end();
    // A 50:20 drawing stretched into 100 by 50 inks exactly that rectangle, so the aspect ratio is
    // not kept.
    EXPECT_EQ(inkBox(canvas), QRect(10, 10, 100, 50));
}

TEST_F(ImageControlTest, UnreadableFilesLeaveNoPicture) {
    // A good picture is loaded first, so each failing name must also clear the image it left.
    control.setPicture(save(twoColourImage(4, 4), "ok.png"));
    for (const QString& path : {dir.filePath("missing.png"), QStringLiteral("*Import*[2]")}) {
        // The missing file and the name that is not a path both fail, yet picture() still returns
        // the name exactly as given.
        control.setPicture(path);
        EXPECT_NE(control.errCode(), 0);
        EXPECT_FALSE(control.hasImage());
        EXPECT_EQ(control.picture(), path);
    }
    // An empty name is no error: the code is 0 and the control holds no image.
    control.setPicture({});
    EXPECT_EQ(control.errCode(), 0);
    EXPECT_EQ(control.imageFlags(), ImageControl::noImage);
}

TEST_F(ImageControlTest, OnlyRegularFilesAreRead) {
    const QString fifo = dir.filePath("pipe.png");
    // Opening a FIFO for reading blocks until a writer appears; the test takes rescue.rescued() as
    // the sign that the control waited.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const FifoRescue rescue(fifo);
    // A FIFO, an endless device and a folder are all refused without reading, so the control must
    // check for a regular file first.
    for (const QString& path : {fifo, QStringLiteral("/dev/zero"), dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        control.setPicture(path);
        EXPECT_FALSE(rescue.rescued()) << "the control waited for a writer";
        EXPECT_NE(control.errCode(), 0);
        EXPECT_FALSE(control.hasImage());
        EXPECT_EQ(control.picture(), path);
    }
    // A link to a picture is read as the picture.
    const QString link = dir.filePath("link.png");
    // The symbolic link is followed, so the regular-file check applies to the picture it points
    // at.
    ASSERT_TRUE(QFile::link(save(twoColourImage(4, 4), "real.png"), link));
    control.setPicture(link);
    EXPECT_EQ(control.imageFlags(), ImageControl::rasterImage);
}

TEST_F(ImageControlTest, RotateTurnsClockwiseAndSwapsSize) {
    control.setPicture(save(twoColourImage(40, 20), "turn.png"));
    // Turning 90 degrees clockwise moves the left edge to the top, so the 40 by 20 picture becomes
    // 20 by 40.
    control.rotate(90);
    EXPECT_EQ(control.imageWidth(), 20);
    EXPECT_EQ(control.imageHeight(), 40);
    // The canvas is left unfilled, so the colour checks rely on the draw covering all 20 by 40
    // pixels.
    QImage canvas(20, 40, QImage::Format_RGB32);
    QPainter painter(&canvas);
    control.draw(painter, QRectF(0, 0, 20, 40));
    painter.end();
    // The red left half is now on top.
    EXPECT_EQ(canvas.pixelColor(10, 5), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(10, 35), QColor(Qt::blue));
}

TEST_F(ImageControlTest, DrawStretchesIntoRectangle) {
    control.setPicture(save(twoColourImage(4, 4), "small.png"));
    QImage canvas = whiteCanvas();
    QPainter painter(&canvas);
    // The 4 by 4 picture is drawn into 160 by 80 at (20, 10); its red half covers x 20 to 99, so x
    // 40 is red and x 160 is blue.
    control.draw(painter, QRectF(20, 10, 160, 80));
    painter.end();
    EXPECT_EQ(inkBox(canvas), QRect(20, 10, 160, 80));
    EXPECT_EQ(canvas.pixelColor(40, 50), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(160, 50), QColor(Qt::blue));
}

// Paints a caption at the angle into a rectangle given in twips on a canvas at 15 twips a pixel.
QImage paintRotated(const RotatedPart& control, const QRectF& twips) {
    // 300 pixels at 15 twips each cover 4500 twips either way.
    QImage canvas(300, 300, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    // Scaling first lets paint take its rectangle in twips: 300 twips becomes 20 pixels and 450
    // becomes 30.
    painter.scale(1.0 / 15, 1.0 / 15);
    RotatedTextControl::paint(control, painter, twips);
    return canvas;
}

TEST(RotatedTextControlTest, TextRunsAlongItsAngleInsideTheRectangle) {
    RotatedPart control;
    control.Caption = "Rotated caption";
    control.BackStyle = 0;
    // The box below is built in twips from this size, so textSize gives twips.
    const QSizeF text = RotatedTextControl::textSize(control);
    for (const int angle : {0, 90, 180, 270}) {
        SCOPED_TRACE(angle);
        control.Angle = angle;
        const bool upright = angle % 180 == 0;
        // At 90 and 270 degrees the caption runs vertically, so the box swaps its width and
        // height.
        const QSizeF size = upright ? text : text.transposed();
        const QRectF twips(QPointF(300, 450), size);
        const QRect ink = inkBox(paintRotated(control, twips));
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_EQ(ink.width() > ink.height(), upright);
        // The ink must lie inside the box converted to pixels, (20, 30) plus the size divided by
        // 15, with a one-pixel margin on every side.
        EXPECT_TRUE(QRectF(20 - 1, 30 - 1, size.width() / 15 + 2, size.height() / 15 + 2)
                        .contains(QRectF(ink)));
    }
}

TEST(RotatedTextControlTest, OpaqueBackgroundFillsRectangle) {
    RotatedPart control;
    control.Caption = "x";
    control.BackStyle = 1;
    // Colours are read with red in the low byte, so 0x00FF00 is green and 0x0000FF is red.
    control.BackColor = 0x00FF00; // green
    control.ForeColor = 0x0000FF; // red
    const QImage canvas = paintRotated(control, QRectF(1500, 1500, 1500, 750));
    // 1500 twips over 15 is 100 pixels and 750 is 50, so an opaque background inks exactly (100,
    // 100, 100, 50).
    EXPECT_EQ(inkBox(canvas), QRect(100, 100, 100, 50));
    // (195, 145) lies near the bottom-right corner, away from the one-letter caption, so it shows
    // only the background.
    EXPECT_EQ(canvas.pixelColor(195, 145), QColor(Qt::green));
}

TEST(RotatedTextControlTest, TextLongerThanItsBoxStopsAtItsEdgeEvenWithoutClipping) {
    // An SVG painter cannot clip, so only the characters that fit may be drawn.
    RotatedPart control;
    // Sixty W characters are far wider than the 1720-twip box used below.
    control.Caption = QString(60, u'W');
    const QFontMetricsF metrics(RotatedTextControl::font(control));
    for (const int angle : {0, 90}) {
        SCOPED_TRACE(angle);
        control.Angle = angle;
        QBuffer svg;
        svg.open(QIODevice::WriteOnly);
        QSvgGenerator generator;
        generator.setOutputDevice(&svg);
        generator.setSize(QSize(5000, 5000));
        QPainter painter(&generator);
        // At 90 degrees the box is transposed, so the caption runs along the 1720 side at both
        // angles.
        const QSizeF box(1720, 375);
        RotatedTextControl::paint(control, painter,
                                  QRectF(QPointF(0, 0), angle == 0 ? box : box.transposed()));
        painter.end();
        // The SVG generator writes drawn text as the content of a text element, so the capture
        // holds exactly the characters that were painted.
        const QRegularExpressionMatch text =
            QRegularExpression(">(W+)</text>").match(QString::fromUtf8(svg.data()));
        ASSERT_TRUE(text.hasMatch());
        const QString drawn = text.captured(1);
        // The drawn run must fit the box and one more W must not, so the cut falls at the last
        // whole character that fits.
        EXPECT_LE(metrics.horizontalAdvance(drawn), box.width());
        EXPECT_GT(metrics.horizontalAdvance(drawn + u'W'), box.width());
    }
}

} // namespace
