// Pictures on printed labels: a photo larger than the image reader allows a picture prints
// scaled down, and a picture that cannot be loaded is named once a run, never dropped unsaid.
#include "RunFixture.h"

#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

namespace {

class PicturePrintTest : public RunFixture {
protected:
    PicturePrintTest() { QImageReader::setAllocationLimit(1); } // a 1000 x 600 picture holds 2.4 MB
    ~PicturePrintTest() override { QImageReader::setAllocationLimit(kept_); }

    QString writePicture(const char* name) {
        QImage picture(1000, 600, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        const QString path = dir.filePath(QLatin1String(name));
        EXPECT_TRUE(picture.save(path));
        return path;
    }

    void addPicture(const QString& path) {
        ImagePart& image = *design.Graphicsbox.at(design.createObject(ObjectKind::Image)->index);
        image.Picture = image.Tag = path;
        image.Width = 720;
        image.Height = 432;
    }

    QTemporaryDir dir;

private:
    const int kept_ = QImageReader::allocationLimit();
};

} // namespace

TEST_F(PicturePrintTest, APictureOverTheAllowancePrintsOnEveryLabel) {
    addPicture(writePicture("photo.png"));
    EXPECT_EQ(run(), PrintRun::Outcome::Printed);
    EXPECT_EQ(surface.callsOf("paint").size(), 30u);
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(PicturePrintTest, APictureThatCannotBeLoadedIsNamedOnceARun) {
    const QString bitmap = writePicture("photo.bmp");
    addPicture(bitmap);
    addPicture(dir.filePath("moved.png"));
    view.sheetCount = "2";
    EXPECT_EQ(run(), PrintRun::Outcome::Printed);
    EXPECT_EQ(surface.pagesBegun(), 2);
    EXPECT_TRUE(surface.callsOf("paint").empty());
    EXPECT_EQ(prompts.messages(),
              QStringList{"The picture " + bitmap +
                          " cannot be loaded: the picture is too large (1000 x 600 pixels). "
                          "Labels were printed without it."});
}
