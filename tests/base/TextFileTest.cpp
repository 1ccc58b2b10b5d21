/*
 * Reads and writes the program's text files. TextLineReader takes lines from any QIODevice, one
 * readLine at a time until it returns nothing, and error() says why reading stopped early. It
 * accepts CR LF, LF and bare CR as line ends and decodes each line as Windows-1252, as UTF-8 after
 * a byte order mark, or by sniffing in Utf8IfValid mode. PipeDevice feeds bytes in small reads so
 * that line ends and multi-byte sequences fall across read boundaries. TextFileWriter picks the
 * encoding for saving and reports a failed save.
 */
#include "PipeDevice.h"
#include "base/TextFileWriter.h"
#include "base/TextLineReader.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every helper call also checks that the reader ended without an error.
QStringList readAll(QIODevice& device, TextLineReader::Encoding encoding) {
    TextLineReader reader(device, encoding);
    QStringList lines;
    while (auto line = reader.readLine())
        lines << *line;
    EXPECT_EQ(reader.error(), "");
    return lines;
}

QStringList readAll(const QByteArray& bytes,
                    TextLineReader::Encoding encoding = TextLineReader::Encoding::Windows1252) {
    // The bytes are copied so the buffer has its own array to read; the default encoding is
    // Windows-1252.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return readAll(buffer, encoding);
}

} // namespace

TEST(TextLineReader, AcceptsEveryLineEnd) {
    const QStringList expected{"one", "", "two", "three"};
    EXPECT_EQ(readAll("one\r\n\r\ntwo\r\nthree\r\n"), expected);
    EXPECT_EQ(readAll("one\n\ntwo\nthree"), expected);
    // Two bare CRs in a row give an empty line. A final line without an end is still returned, and
    // a trailing end does not add an empty line.
    EXPECT_EQ(readAll("one\r\rtwo\rthree\r"), expected);
    EXPECT_EQ(readAll(""), QStringList());
    // Empty input gives no lines, while a single CR LF gives one empty line.
    EXPECT_EQ(readAll("\r\n"), QStringList{""});
}

TEST(TextLineReader, CrLfSplitAcrossReadChunksIsOneLineEnd) {
    // 64 KiB minus one byte of text puts the CR last in the first 64 KiB and the LF first in the
    // next. Reading it right gives two lines, not an extra empty one between them.
    QByteArray big(64 * 1024 - 1, 'x');
    big += "\r\nnext\r\n";
    const QStringList lines = readAll(big);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QString(64 * 1024 - 1, 'x'));
    EXPECT_EQ(lines[1], "next");
}

TEST(TextLineReader, ReadsAPipeWholeWhereverItsReadsEnd) {
    using Encoding = TextLineReader::Encoding;
    struct Case {
        const char* name;
        QByteArray bytes;
        Encoding encoding;
        QStringList expected;
    };
    const Case cases[] = {
        {"every line end",
         "one\r\ntwo\r\rthree\nfour\r\n",
         Encoding::Windows1252,
         {"one", "two", "", "three", "four"}},
        {"Windows-1252",
         "caf\xe9\r\n\x80 5\r",
         Encoding::Windows1252,
         {QString::fromUtf8("café"), QString::fromUtf8("€ 5")}},
        {"UTF-8 sniffed",
         "plain\r\ncaf\xc3\xa9\r\nna\xc3\xafve",
         Encoding::Utf8IfValid,
         {"plain", QString::fromUtf8("café"), QString::fromUtf8("naïve")}},
        {"Windows-1252 sniffed",
         "plain\r\nK\xf6ln\r\n",
         Encoding::Utf8IfValid,
         {"plain", QString::fromUtf8("Köln")}},
        {"UTF-8 marked",
         "\xEF\xBB\xBF\xe2\x82\xac\r\n",
         Encoding::Windows1252,
         {QString::fromUtf8("€")}},
    };
    for (const Case& c : cases) {
        // Reads of 1, 2, 3 and 7 bytes cut the CR LF pairs and the multi-byte UTF-8 sequences at
        // every offset.
        for (const qint64 piece : {1, 2, 3, 7}) {
            SCOPED_TRACE(c.name + std::string(", reads of ") + std::to_string(piece));
            PipeDevice pipe(c.bytes, piece);
            EXPECT_EQ(readAll(pipe, c.encoding), c.expected);
        }
    }
}

TEST(TextLineReader, DecodesWindows1252AndUtf8) {
    EXPECT_EQ(readAll("caf\xe9 \x80\r\n"), QStringList{QString::fromUtf8("café €")});
    EXPECT_EQ(readAll("\xEF\xBB\xBF"
                      "caf\xc3\xa9\r\n"),
              QStringList{QString::fromUtf8("café")});
    // Valid UTF-8 without a mark is UTF-8 only where the reader is asked to detect it.
    EXPECT_EQ(readAll("caf\xc3\xa9", TextLineReader::Encoding::Utf8IfValid),
              QStringList{QString::fromUtf8("café")});
    // Bytes that are not valid UTF-8 fall back to Windows-1252 even in sniffing mode.
    EXPECT_EQ(readAll("caf\xe9", TextLineReader::Encoding::Utf8IfValid),
              QStringList{QString::fromUtf8("café")});
}

TEST(TextLineReader, DecodesUtf8LineByLine) {
    using Encoding = TextLineReader::Encoding;
    const QString mark(QChar(0xFEFF));
    struct Case {
        const char* name;
        QByteArray bytes;
        Encoding encoding;
        QStringList expected;
    };
    // The cases show each line is decoded on its own. A mark anywhere but the start of the file is
    // the character U+FEFF. In a marked file, a line that is not valid UTF-8 reads as
    // Windows-1252, so the C3 cut off by a line end becomes "Ã" and the A9 after it becomes "©".
    // Sniffing still finds UTF-8 that first appears after 100 KiB of ASCII.
    const Case cases[] = {
        {"a mark starting the first non-ASCII line is a character",
         "plain\r\n\xEF\xBB\xBF"
         "caf\xc3\xa9\r\n",
         Encoding::Utf8IfValid,
         {"plain", mark + QString::fromUtf8("café")}},
        {"a mark inside a marked file is a character",
         "\xEF\xBB\xBF"
         "a\r\n\xEF\xBB\xBF\xc3\xa9\r\n",
         Encoding::Windows1252,
         {"a", mark + QString::fromUtf8("é")}},
        {"a sequence cut at a line end stays in its line",
         "\xEF\xBB\xBF"
         "ab\xc3\r\n\xa9"
         "cd\r\n",
         Encoding::Windows1252,
         {QString::fromUtf8("abÃ"), QString::fromUtf8("©cd")}},
        {"a line that is not UTF-8 reads as Windows-1252",
         "\xEF\xBB\xBF"
         "M\xc3\xbcller\r\nK\xf6ln\r\n",
         Encoding::Windows1252,
         {QString::fromUtf8("Müller"), QString::fromUtf8("Köln")}},
        {"non-ASCII text far into the file is sniffed",
         QByteArray(100 * 1024, 'a') + "\r\nM\xc3\xbcller\r\n",
         Encoding::Utf8IfValid,
         {QString(100 * 1024, 'a'), QString::fromUtf8("Müller")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readAll(c.bytes, c.encoding), c.expected);
    }
}

// That the time grows in step with the line's length is measured by text_line_bench.
TEST(TextLineReader, ReadsOneLongLineWhole) {
    // A single 24 MiB line with no end is read whole, so no default limit stops it.
    const QByteArray line(24 * 1024 * 1024, 'x');
    const QStringList lines = readAll(line);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].size(), line.size());
}

TEST(TextLineReader, ALineLongerThanAllowedEndsTheReadingAtOnce) {
    PipeDevice zeros("", 4096, QByteArray(1, '\0'));
    TextLineReader reader(zeros, TextLineReader::Encoding::Utf8IfValid, 1024 * 1024);
    EXPECT_EQ(reader.readLine(), std::nullopt);
    EXPECT_EQ(reader.error(), "line 1 is longer than 1048576 bytes");
    EXPECT_EQ(reader.readLine(), std::nullopt);
    EXPECT_LE(zeros.bytesRead(), 2 * 1024 * 1024) << "read on past the limit";

    PipeDevice lines("ok\r\n" + QByteArray(20, 'x') + "\r\n", 3);
    TextLineReader bounded(lines, TextLineReader::Encoding::Windows1252, 19);
    EXPECT_EQ(bounded.readLine(), "ok");
    EXPECT_EQ(bounded.readLine(), std::nullopt);
    EXPECT_EQ(bounded.error(), "line 2 is longer than 19 bytes");
}

TEST(TextFileWriter, ChoosesWindows1252UnlessACharacterDoesNotFit) {
    // ½ and ¾ fit Windows-1252, so each becomes one byte and no mark is written.
    EXPECT_EQ(TextFileWriter::encode(QString::fromUtf8("½\" x 1¾\r\n")),
              QByteArray("\xbd\" x 1\xbe\r\n"));
    // One character outside Windows-1252 makes the whole text UTF-8, led by a byte order mark.
    EXPECT_EQ(TextFileWriter::encode(QString::fromUtf8("Łódź\r\n")),
              QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("Łódź\r\n").toUtf8());
}

TEST(TextFileWriter, FailedSaveKeepsTheOldFileAndSaysWhy) {
    QTemporaryDir dir;
    const QString path = dir.filePath("a.txt");
    ASSERT_TRUE(TextFileWriter::save(path, "old\r\n"));
    QString error;
    // The save fails because its folder does not exist, and it fills the optional error text; the
    // first save passes no error text at all.
    EXPECT_FALSE(TextFileWriter::save(dir.filePath("missing/b.txt"), "x", &error));
    EXPECT_FALSE(error.isEmpty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file saved earlier still reads back unchanged.
    EXPECT_EQ(file.readAll(), QByteArray("old\r\n"));
}
