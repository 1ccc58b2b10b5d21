// A form opened in the designer finds the pictures that travelled with it and names, once, the
// pictures it cannot find; saving keeps the paths the form file stores.
#include "DesignerFixture.h"
#include "base/AppSettings.h"
#include "document/Design.h"
#include "document/FormFileWriter.h"

#include <QDir>
#include <QImage>

namespace {

// Writes forms whose image objects store absolute paths under an "old" folder that holds no
// pictures, opens them with the File Open command and checks where the designer then finds each
// picture. The pictures are real 8 by 8 PNG files made under the program folder. After saving, the
// form file is also compared byte for byte with what was written.
class TravellingPicturesTest : public DesignerFixture {
protected:
    void SetUp() override {
        DesignerFixture::SetUp();
        start();
    }

    QString path(const QString& relative) const { return programFolder.filePath(relative); }

    // Parent folders are made first, since saving the image does not create them.
    void picture(const QString& relative) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path(relative)).path()));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(path(relative), "PNG"));
    }

    // A form in `folder` whose images store the absolute paths of `pictures` under "old".
    QString writeForm(const QString& folder, const QStringList& pictures) {
        Design stored;
        for (const QString& name : pictures) {
            ImagePart& image =
                *stored.Graphicsbox.at(stored.createObject(ObjectKind::Image)->index);
            // Picture and Tag both start as the old path; after opening, only Picture is expected
            // to change.
            image.Picture = image.Tag = path("old/" + name);
        }
        EXPECT_TRUE(QDir().mkpath(path(folder)));
        const QString form = path(folder + "/card.frm");
        EXPECT_TRUE(FormFileWriter::save(form, stored));
        return form;
    }

    void openForm(const QString& form) {
        // The answer is queued first because fileopen asks for the file while it runs.
        prompts.answerFile(form);
        find("fileopen")->trigger();
    }

    static QByteArray contents(const QString& file) {
        QFile read(file);
        return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
    }
};

} // namespace

TEST_F(TravellingPicturesTest, PicturesBesideTheMovedFormAreShownAndSavingKeepsTheStoredPaths) {
    picture("moved/logo.png");
    picture("moved/pics/photo.png");
    const QString form = writeForm("moved", {"logo.png", "pics/photo.png"});
    const QByteArray stored = contents(form);
    openForm(form);
    // No message: both pictures were found beside the moved form, at their paths below "old".
    EXPECT_EQ(prompts.messages(), QStringList{});
    EXPECT_EQ(design().Graphicsbox.at(1)->Picture, path("moved/logo.png"));
    EXPECT_EQ(design().Graphicsbox.at(2)->Picture, path("moved/pics/photo.png"));
    EXPECT_EQ(design().Graphicsbox.at(1)->Tag, path("old/logo.png"));
    EXPECT_FALSE(document().changesPending()) << "finding the pictures is no change";
    // Marking the design changed makes the save write the file, so equal bytes show that the old
    // paths were written back rather than the found ones.
    document().markChanged();
    find("mnuSave")->trigger();
    EXPECT_EQ(contents(form), stored);
}

TEST_F(TravellingPicturesTest, PicturesFoundNowhereAreNamedOnceOnOpen) {
    picture("chosen/logo.png");
    AppSettings().rememberFolder(AppSettings::Folder::Pictures, path("chosen/logo.png"));
    const QString form = writeForm("moved", {"logo.png", "photo.png", "pics/badge.png"});
    openForm(form);
    // Two of the three pictures are missing, so a single message counts them and lists their
    // stored paths in form order.
    EXPECT_EQ(prompts.messages(),
              QStringList{"2 pictures were not found: " + path("old/photo.png") + ", " +
                          path("old/pics/badge.png")});
    EXPECT_EQ(prompts.shown.back().icon, Prompts::Icon::Exclamation);
    EXPECT_EQ(design().Graphicsbox.at(1)->Picture, path("chosen/logo.png"))
        << "the folder pictures were chosen from before is searched too";
}
