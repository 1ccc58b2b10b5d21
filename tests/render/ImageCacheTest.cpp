// Pictures are read once and read again only when their file changes.
#include "render/ImageCache.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Writes a one-colour BMP: pictures of one size are files of one length.
void writePicture(const QString& path, Qt::GlobalColor colour) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(path, "BMP"));
}

void setModified(const QString& path, const QDateTime& time) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

QColor colourOf(const ImageControl& picture) {
    QImage shown(4, 4, QImage::Format_RGB32);
    shown.fill(Qt::white);
    QPainter painter(&shown);
    picture.draw(painter, QRectF(0, 0, 4, 4));
    return shown.pixelColor(2, 2);
}

} // namespace

TEST(ImageCacheTest, AFileIsReadOnceUntilItChanges) {
    QTemporaryDir dir;
    const QString path = dir.filePath("logo.bmp");
    const QDateTime written = QDateTime::currentDateTime().addSecs(-60);
    writePicture(path, Qt::red);
    setModified(path, written);
    ImageCache cache;
    const ImageControl& first = cache.picture(path);
    EXPECT_EQ(colourOf(first), QColor(Qt::red));

    // Other contents under the same time and length: the picture read first is shown.
    writePicture(path, Qt::blue);
    setModified(path, written);
    EXPECT_EQ(&cache.picture(path), &first);
    EXPECT_EQ(colourOf(cache.picture(path)), QColor(Qt::red));

    setModified(path, written.addSecs(1));
    EXPECT_EQ(colourOf(cache.picture(path)), QColor(Qt::blue));
    EXPECT_EQ(colourOf(first), QColor(Qt::blue)) << "earlier references show the new picture";
}

TEST(ImageCacheTest, NamesWithoutAPictureGiveAnEmptyControl) {
    QTemporaryDir dir;
    ImageCache cache;
    for (const QString& path :
         {QString(), QStringLiteral("*Import*[2]"), dir.filePath("missing.png"), dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_FALSE(cache.picture(path).hasImage());
        EXPECT_EQ(cache.picture(path).picture(), path);
    }
    // A file that appears later is read when it is there.
    const QString late = dir.filePath("missing.png");
    writePicture(late, Qt::green);
    EXPECT_TRUE(cache.picture(late).hasImage());
}
