// A form's pictures are found where they travelled with it, and the stored names stay.
#include "render/PictureLocator.h"

#include "document/Design.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class PictureLocatorTest : public ::testing::Test {
protected:
    // Maps a name relative to the temporary folder to a full path.
    QString path(const QString& relative) const { return dir.filePath(relative); }

    void put(const QString& relative) {
        // put makes any missing folders first; the file holds text rather than a picture, so
        // locating depends on the file being there and not on what it contains.
        ASSERT_TRUE(QDir(dir.path()).mkpath(QFileInfo(path(relative)).path()));
        QFile file(path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("picture");
    }

    QTemporaryDir dir;
};

} // namespace

// The cases try the stored path as it is, then its trailing folders below the form's folder, with
// backslash names split as well, then the chosen folders; a picture in a folder not given, or
// under another name, is not found.
TEST_F(PictureLocatorTest, LooksAtTheStoredPathThenBesideTheFormThenInTheChosenFolders) {
    const struct {
        const char* stored; // "@" stands for the test's folder
        const char* placed; // where the picture is, below the test's folder
        const char* found;  // where it is found, below the test's folder; "" for nowhere
    } cases[] = {
        {"@/old/logo.png", "old/logo.png", "old/logo.png"},
        {"@/old/logo.png", "new/logo.png", "new/logo.png"},
        {"@/old/pics/logo.png", "new/pics/logo.png", "new/pics/logo.png"},
        {"/home/ann/forms/pics/2024/logo.png", "new/pics/2024/logo.png", "new/pics/2024/logo.png"},
        {"C:\\Forms\\Pics\\logo.bmp", "new/Pics/logo.bmp", "new/Pics/logo.bmp"},
        {"C:\\Forms\\logo.bmp", "new/logo.bmp", "new/logo.bmp"},
        {"pics/logo.png", "new/pics/logo.png", "new/pics/logo.png"},
        {"@/old/logo.png", "chosen/logo.png", "chosen/logo.png"},
        {"@/old/logo.png", "elsewhere/logo.png", ""},
        {"@/old/logo.png", "new/other.png", ""},
    };
    // Each case rebuilds the folder at its end, so a picture placed for one case cannot be found
    // by the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ASSERT_TRUE(dir.isValid());
        // '@' is replaced at run time because the temporary folder's path is not known beforehand.
        const QString stored = QString::fromUtf8(c.stored).replace(u'@', dir.path());
        put(c.placed);
        // The form sits in "new", and "chosen" is the one extra folder searched.
        const PictureLocator pictures(path("new/card.frm"), {path("chosen")});
        EXPECT_EQ(pictures.locate(stored), *c.found ? path(c.found) : QString());
        // removeRecursively deletes the folder itself, so mkpath creates it again before the next
        // put.
        ASSERT_TRUE(QDir(dir.path()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(dir.path()));
    }
}

TEST_F(PictureLocatorTest, ResolvingKeepsTheStoredNamesAndNamesEachMissingPictureOnce) {
    put("new/logo.png");
    Design design;
    // Tag keeps a copy of each name, so the checks can show that resolving rewrites only Picture.
    const auto addImage = [&design](const QString& name) {
        // The five images land at indices 1 to 5, as the checks below read them.
        ImagePart& image = *design.Graphicsbox.at(design.createObject(ObjectKind::Image)->index);
        image.Picture = name;
        image.Tag = name;
    };
    const QString moved = path("old/logo.png");
    addImage(moved);
    addImage("/gone/photo.jpg");
    addImage("/gone/photo.jpg");
    addImage("*Import*[3]");
    addImage("");
    // resolve rewrites Picture where a file is found and returns the names not found; the
    // duplicate is listed once, and the non-path name and the empty name are not listed.
    const QStringList missing = PictureLocator(path("new/card.frm")).resolve(design);
    EXPECT_EQ(missing, QStringList{"/gone/photo.jpg"});
    EXPECT_EQ(design.Graphicsbox.at(1)->Picture, path("new/logo.png"));
    EXPECT_EQ(design.Graphicsbox.at(1)->Tag, moved);
    EXPECT_EQ(design.Graphicsbox.at(2)->Picture, "/gone/photo.jpg");
    EXPECT_EQ(design.Graphicsbox.at(4)->Picture, "*Import*[3]");
    // The message gives the count, makes the noun and verb agree with it, and lists the names in
    // the order given.
    EXPECT_EQ(PictureLocator::missingMessage({"/a/logo.png", "/b/photo.jpg"}),
              "2 pictures were not found: /a/logo.png, /b/photo.jpg");
    EXPECT_EQ(PictureLocator::missingMessage({"/a/logo.png"}),
              "1 picture was not found: /a/logo.png");
}
