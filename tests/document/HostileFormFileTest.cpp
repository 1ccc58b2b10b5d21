// Form files that are no form files: FIFOs, endless devices, folders and lines too long for any
// form are refused at once, the design left empty and the file as it was.
#include "document/Design.h"
#include "document/FormFileReader.h"

#include "FifoRescue.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

constexpr qsizetype mebibyte = 1024 * 1024;

// The bytes of a regular file; nothing for a FIFO or a device, which reading would not end.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) ? file.readAll()
                                                                      : QByteArray();
}

} // namespace

TEST(HostileFormFile, IsRefusedAtOnceLeavingTheDesignEmptyAndTheFileAsItWas) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.frm");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const FifoRescue rescue(fifo);
    const auto writeFile = [&dir](const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QByteArray longLine(mebibyte + 1, 'x');
    struct Row {
        const char* what;
        QString path;
    };
    const Row rows[] = {
        {"a FIFO", fifo},
        {"an endless device", QStringLiteral("/dev/zero")},
        {"a folder", dir.path()},
        {"a first line over a mebibyte", writeFile("one-line.frm", longLine)},
        {"a later line over a mebibyte",
         writeFile("late.frm", "FORMAT2\r\nTrue\r\nFalse\r\n99\r\n" + longLine + "\r\n")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const QByteArray before = contentsOf(row.path);
        Design design;
        design.SheetFormat.LeftMargin = 7;
        design.createObject(ObjectKind::Text);
        EXPECT_EQ(FormFileReader::read(row.path, design), FormFileReader::Result::Incompatible);
        EXPECT_TRUE(design.isEmpty());
        EXPECT_EQ(design.SheetFormat.LeftMargin, 7) << "the head of a refused file is not kept";
        EXPECT_EQ(contentsOf(row.path), before);
    }
    EXPECT_FALSE(rescue.rescued()) << "nothing waited for a writer of the FIFO";
}

TEST(HostileFormFile, ALineOfAMebibyteStillReads) {
    QTemporaryDir dir;
    QFile file(dir.filePath("long-tag.frm"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("FORMAT2\r\n" + QByteArray(mebibyte, 'x') + "\r\n");
    file.close();
    Design design;
    EXPECT_EQ(FormFileReader::read(file.fileName(), design), FormFileReader::Result::Read);
}
