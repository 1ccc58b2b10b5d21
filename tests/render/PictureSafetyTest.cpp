// Pictures from hostile or oversized files: a drawing reaches no file but its own, and a photo
// larger than printing needs loads scaled down at its own size in pixels instead of vanishing.
#include "render/ImageCache.h"
#include "render/ImageControl.h"

#include "FifoRescue.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A drawing 40 x 20 pixels: a red square on the left, on the right an <image> naming `href`.
QByteArray drawingNaming(const QString& href, const char* attribute = "xlink:href") {
    // %1 takes the attribute name, so the same drawing tests both xlink:href and plain href; the
    // red square covers x 0 to 19 and the image x 20 to 39.
    return QStringLiteral("<?xml version='1.0' encoding='UTF-8'?>\n"
                          "<svg xmlns='http://www.w3.org/2000/svg' "
                          "xmlns:xlink='http://www.w3.org/1999/xlink' width='40' height='20'>"
                          "<rect width='20' height='20' fill='red'/>"
                          "<image x='20' y='0' width='20' height='20' %1='%2'/></svg>")
        .arg(QLatin1String(attribute), href)
        .toUtf8();
}

QByteArray pngOf(Qt::GlobalColor colour) {
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

// Base64 output is ASCII, so reading it as Latin-1 keeps it unchanged.
QString dataUrl(const char* type, const QByteArray& bytes) {
    return QStringLiteral("data:%1;base64,%2")
        .arg(QLatin1String(type), QString::fromLatin1(bytes.toBase64()));
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives empty bytes, which never equal a written drawing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The colours at the middle of the left and the right half of the picture drawn 40 x 20.
std::pair<QColor, QColor> halvesOf(const ImageControl& picture) {
    QImage shown(40, 20, QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter painter(&shown);
    picture.draw(painter, QRectF(0, 0, 40, 20));
    painter.end();
    // (10, 10) falls in the red square and (30, 10) in the image's area, so white on the right
    // means the named picture was not drawn.
    return {shown.pixelColor(10, 10), shown.pixelColor(30, 10)};
}

// Lowers the image reader's memory allowance for a picture for one test.
class AllocationLimit {
public:
    // The allocation limit applies to the whole process; kept_ is initialised before the
    // constructor body runs, so it holds the earlier limit that the destructor restores.
    explicit AllocationLimit(int megabytes) { QImageReader::setAllocationLimit(megabytes); }
    ~AllocationLimit() { QImageReader::setAllocationLimit(kept_); }

private:
    const int kept_ = QImageReader::allocationLimit();
};

class PictureSafetyTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(PictureSafetyTest, ADrawingLoadsWithoutTheFilesItsImagesName) {
    const QString self = path("self.svg");
    // Reading a FIFO blocks until a writer appears, so a loader that opened it would hang here.
    const QString fifo = path("pipe.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const FifoRescue rescue(fifo);
    write(path("photo.png"), pngOf(Qt::blue));
    // Another drawing that names the first one back.
    write(path("other.svg"), drawingNaming(self));
    const QString embeddedDrawing = dataUrl("image/svg+xml", drawingNaming(self));
    struct Row {
        const char* what;
        QString href;
        const char* attribute;
    };
    const Row rows[] = {
        {"itself by its name", "self.svg", "xlink:href"},
        {"itself by its path", self, "xlink:href"},
        {"itself as a file URL", "file://" + self, "xlink:href"},
        {"itself by the plain attribute", self, "href"},
        {"a drawing naming it back", path("other.svg"), "xlink:href"},
        {"a drawing embedded as data", embeddedDrawing, "xlink:href"},
        {"a FIFO", fifo, "xlink:href"},
        {"an endless device", "/dev/zero", "xlink:href"},
        {"a photo in another file", path("photo.png"), "xlink:href"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QByteArray written = drawingNaming(row.href, row.attribute);
        // self.svg is rewritten for each row, so every row loads a drawing that differs only in
        // its href.
        write(self, written);
        ImageControl control;
        control.setPicture(self);
        ImageCache cache;
        // A control loaded directly and one obtained from an ImageCache must behave alike.
        for (const ImageControl* picture :
             {static_cast<const ImageControl*>(&control), &cache.picture(self)}) {
            EXPECT_EQ(picture->errCode(), 0);
            ASSERT_EQ(picture->imageFlags(), ImageControl::vectorImage);
            EXPECT_EQ(picture->imageWidth(), 40);
            const auto [left, right] = halvesOf(*picture);
            EXPECT_EQ(left, QColor(Qt::red)) << "the drawing's own shapes are drawn";
            // The right half stays white for every row, whether the href names a loop, a device, a
            // FIFO or a good photo.
            EXPECT_EQ(right, QColor(Qt::white)) << "the named file is not";
        }
        // Loading must leave the file byte for byte as written.
        EXPECT_EQ(contentsOf(self), written);
    }
    EXPECT_FALSE(rescue.rescued()) << "nothing waited for a writer of the FIFO";
}

TEST_F(PictureSafetyTest, ADrawingKeepsThePhotosEmbeddedInIt) {
    // A photo held in a data URL is part of the drawing itself, so it is drawn and the right half
    // shows blue.
    write(path("embedded.svg"), drawingNaming(dataUrl("image/png", pngOf(Qt::blue))));
    ImageControl control;
    control.setPicture(path("embedded.svg"));
    ASSERT_EQ(control.imageFlags(), ImageControl::vectorImage);
    EXPECT_EQ(halvesOf(control), std::make_pair(QColor(Qt::red), QColor(Qt::blue)));
}

TEST_F(PictureSafetyTest, AMalformedOrCompressedDrawingSaysWhy) {
    // One text is SVG cut off mid-element; the other holds the bytes of a compressed stream rather
    // than SVG text.
    for (const QByteArray& text : {QByteArray("<svg xmlns='http://www.w3.org/2000/svg'><rect"),
                                   QByteArray("\x1f\x8b\x08\x00 compressed")}) {
        write(path("bad.svg"), text);
        ImageControl control;
        control.setPicture(path("bad.svg"));
        EXPECT_NE(control.errCode(), 0);
        EXPECT_FALSE(control.hasImage());
        // Each failure must come with a non-empty reason, not just a non-zero code.
        EXPECT_FALSE(control.errorText().isEmpty());
    }
}

// A 48-megapixel photo holds more than the image reader allows a picture by default.
TEST_F(PictureSafetyTest, APhotoOfFortyEightMegapixelsLoadsScaledAtItsOwnSize) {
    const QString photo = path("phone.png");
    {
        QImage image(8000, 6000, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(photo));
    }
    ImageCache cache;
    const ImageControl& control = cache.picture(photo);
    EXPECT_EQ(control.errCode(), 0) << control.errorText().toStdString();
    ASSERT_EQ(control.imageFlags(), ImageControl::rasterImage);
    // The reported size is the file's own pixel size, even when the picture is held scaled down.
    EXPECT_EQ(control.imageWidth(), 8000);
    EXPECT_EQ(control.imageHeight(), 6000);
    // The colour checks that pixels were read, not just the size.
    EXPECT_EQ(halvesOf(control).second, QColor(Qt::darkGreen));
}

TEST_F(PictureSafetyTest, APictureOverTheMemoryAllowanceLoadsScaledOrSaysItIsTooLarge) {
    // 1000 x 600 pixels x 4 bytes is 2,400,000 bytes, over the one-megabyte limit.
    const AllocationLimit limit(1); // a megabyte: a 1000 x 600 picture holds 2.4
    struct Row {
        const char* name;
        bool loads; // formats that cannot be read scaled down say so instead
    };
    // The PNG and JPEG files are expected to load scaled down, while the BMP is expected to be
    // refused.
    for (const Row& row : {Row{"wide.png", true}, Row{"wide.jpg", true}, Row{"wide.bmp", false}}) {
        SCOPED_TRACE(row.name);
        QImage image(1000, 600, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(path(row.name)));
        ImageControl control;
        control.setPicture(path(row.name));
        if (row.loads) {
            EXPECT_EQ(control.errCode(), 0);
            EXPECT_EQ(control.imageWidth(), 1000);
            EXPECT_EQ(control.imageHeight(), 600);
            // Turning swaps the reported size, which stays in the file's own pixels.
            control.rotate(90);
            EXPECT_EQ(control.imageWidth(), 600);
            EXPECT_EQ(control.imageHeight(), 1000);
        } else {
            EXPECT_FALSE(control.hasImage());
            EXPECT_EQ(control.errorText(), "the picture is too large (1000 x 600 pixels)");
            // errorText has no final full stop; failureMessage adds the path in front and a full
            // stop at the end.
            EXPECT_EQ(ImageControl::failureMessage(path(row.name), control.errorText()),
                      "The picture " + path(row.name) +
                          " cannot be loaded: the picture is too large (1000 x 600 pixels).");
        }
    }
}
