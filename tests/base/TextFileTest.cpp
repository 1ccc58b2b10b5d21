#include "base/TextFileWriter.h"
#include "base/TextLineReader.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList readAll(const QByteArray& bytes,
                    TextLineReader::Encoding encoding = TextLineReader::Encoding::Windows1252) {
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    TextLineReader reader(buffer, encoding);
    QStringList lines;
    while (auto line = reader.readLine())
        lines << *line;
    return lines;
}

} // namespace

TEST(TextLineReader, AcceptsEveryLineEnd) {
    const QStringList expected{"one", "", "two", "three"};
    EXPECT_EQ(readAll("one\r\n\r\ntwo\r\nthree\r\n"), expected);
    EXPECT_EQ(readAll("one\n\ntwo\nthree"), expected);
    EXPECT_EQ(readAll("one\r\rtwo\rthree\r"), expected);
    EXPECT_EQ(readAll(""), QStringList());
    EXPECT_EQ(readAll("\r\n"), QStringList{""});
}

TEST(TextLineReader, CrLfSplitAcrossReadChunksIsOneLineEnd) {
    QByteArray big(64 * 1024 - 1, 'x');
    big += "\r\nnext\r\n";
    const QStringList lines = readAll(big);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1], "next");
}

TEST(TextLineReader, DecodesWindows1252AndUtf8) {
    EXPECT_EQ(readAll("caf\xe9 \x80\r\n"), QStringList{QString::fromUtf8("café €")});
    EXPECT_EQ(readAll("\xEF\xBB\xBF" "caf\xc3\xa9\r\n"), QStringList{QString::fromUtf8("café")});
    // Valid UTF-8 without a mark is UTF-8 only where the reader is asked to detect it.
    EXPECT_EQ(readAll("caf\xc3\xa9", TextLineReader::Encoding::Utf8IfValid),
              QStringList{QString::fromUtf8("café")});
    EXPECT_EQ(readAll("caf\xe9", TextLineReader::Encoding::Utf8IfValid),
              QStringList{QString::fromUtf8("café")});
}

TEST(TextFileWriter, ChoosesWindows1252UnlessACharacterDoesNotFit) {
    EXPECT_EQ(TextFileWriter::encode(QString::fromUtf8("½\" x 1¾\r\n")),
              QByteArray("\xbd\" x 1\xbe\r\n"));
    EXPECT_EQ(TextFileWriter::encode(QString::fromUtf8("Łódź\r\n")),
              QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("Łódź\r\n").toUtf8());
}

TEST(TextFileWriter, FailedSaveKeepsTheOldFileAndSaysWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    ASSERT_TRUE(TextFileWriter::save(path, "old\r\n"));
    QString error;
    EXPECT_FALSE(TextFileWriter::save(dir.filePath("missing/b.txt"), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old\r\n"));
}
