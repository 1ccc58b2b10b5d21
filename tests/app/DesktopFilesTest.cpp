// The desktop's file type for form files: file dialogs and file managers name *.frm ours even
// where another installed type claims the same extension.
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(DesktopFilesTest, FormFilesAreOursWhereAnotherTypeClaimsTheirExtension) {
    // A shared-mime-info folder with our type and another that claims *.frm, as an IFF picture
    // type does on some desktops.
    QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkpath("mime/packages"));
    ASSERT_TRUE(QFile::copy(RESOURCES_DIR "/desktop/pressfolio.xml",
                            data.filePath("mime/packages/pressfolio.xml")));
    QFile other(data.filePath("mime/packages/iff.xml"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("<?xml version='1.0' encoding='UTF-8'?>\n"
                "<mime-info xmlns='http://www.freedesktop.org/standards/shared-mime-info'>\n"
                "  <mime-type type='application/x-iff'>\n"
                "    <comment>IFF file</comment>\n"
                "    <glob pattern='*.frm'/>\n"
                "    <glob pattern='*.iff'/>\n"
                "  </mime-type>\n"
                "</mime-info>\n");
    other.close();
    // Read before the database's first use in this process.
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    qputenv("XDG_DATA_DIRS", data.path().toLocal8Bit());

    const QMimeDatabase database;
    ASSERT_TRUE(database.mimeTypeForName("application/x-iff").isValid());
    const QMimeType type = database.mimeTypeForFile("cards.frm", QMimeDatabase::MatchExtension);
    EXPECT_EQ(type.name(), "application/x-pressfolio-form");
    EXPECT_EQ(type.comment(), "Pressfolio form");
    const QList<QMimeType> all = database.mimeTypesForFileName("cards.frm");
    ASSERT_FALSE(all.isEmpty());
    EXPECT_EQ(all.first().name(), "application/x-pressfolio-form");
}
