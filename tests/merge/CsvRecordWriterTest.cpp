// Spreadsheet CSV writing: quoting, and files read and written back in their own layout keep
// their bytes; a write that cannot be made leaves the old file.
#include "merge/CsvRecordWriter.h"
#include "merge/CsvRecordReader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Layout = CsvRecordWriter::Layout;

// Reads the bytes as the Merge File Editor does and writes them back.
QByteArray readAndWrittenBack(const QByteArray& bytes, Layout* seen = nullptr) {
    // Reads the device as a layout and as records, then writes the records back in that layout.
    // Layout::of is taken first, and its separator is then replaced by the one the reader
    // detected.
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    Layout layout = Layout::of(device);
    CsvRecordReader reader(device);
    layout.separator = reader.separator();
    QList<QStringList> records;
    while (!reader.atEnd())
        records << reader.readFields();
    if (seen)
        *seen = layout;
    // text() lays the records out with the layout's separator and line end. encode turns that text
    // into bytes of the layout's encoding, so a round trip can be compared byte for byte.
    return CsvRecordWriter::encode(CsvRecordWriter::text(records, layout), layout.encoding);
}

} // namespace

// A cell is quoted only when it holds the layout's separator, a double quote, a CR or an LF, and
// quotes inside are doubled. Empty cells and leading or trailing spaces stay bare. A comma in a
// semicolon layout needs no quotes.
TEST(CsvRecordWriter, QuotesOnlyFieldsWithTheSeparatorAQuoteOrALineBreak) {
    const struct {
        QString cell;
        QChar separator;
        QString written;
    } rows[] = {
        {"plain", u',', "plain"},
        {"", u',', ""},
        {"a,b", u',', "\"a,b\""},
        {"a,b", u';', "a,b"},
        {"a;b", u';', "\"a;b\""},
        {"a\tb", u'\t', "\"a\tb\""},
        {"say \"hi\"", u',', "\"say \"\"hi\"\"\""},
        {"\"", u',', "\"\"\"\""},
        {"two\r\nlines", u',', "\"two\r\nlines\""},
        {"cr\ronly", u';', "\"cr\ronly\""},
        {" spaces kept ", u',', " spaces kept "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.cell.toStdString());
        Layout layout;
        layout.separator = row.separator;
        EXPECT_EQ(CsvRecordWriter::field(row.cell, layout), row.written);
    }
    // A line break inside a field is written as the layout's line end, so CR LF in the cell
    // becomes LF here.
    Layout lineFeeds;
    lineFeeds.lineEnd = QStringLiteral("\n");
    EXPECT_EQ(CsvRecordWriter::field("two\r\nlines", lineFeeds), "\"two\nlines\"");
    // Every record ends with the line end, the last one too, and an empty last cell leaves a
    // trailing separator ("c,").
    EXPECT_EQ(CsvRecordWriter::text({{"a", "b"}, {"c", ""}}, lineFeeds), "a,b\nc,\n");
    // With endsWithLineEnd false, only the final line end is left off.
    lineFeeds.endsWithLineEnd = false;
    EXPECT_EQ(CsvRecordWriter::text({{"a", "b"}, {"c", ""}}, lineFeeds), "a,b\nc,");
}

TEST(CsvRecordWriter, FilesReadAndWrittenBackKeepTheirBytes) {
    // Each file must come back byte for byte, and the layout it was read as must match: separator,
    // line end, encoding and mark. The UTF-16 byte strings pass their length of 12 because they
    // contain zero bytes, which would end a plain C string.
    const struct {
        const char* name;
        QByteArray bytes;
        QChar separator;
        QString lineEnd;
        Layout::Encoding encoding;
    } files[] = {
        {"comma, CR LF", "name,note\r\n\"Ann \"\"A\"\"\",\"x\r\ny\"\r\nBob,\r\n", u',', "\r\n",
         Layout::Encoding::Utf8},
        {"semicolon, LF, no last line end", "name;note\n\"a;b\";\"x\ny\"\nc;d", u';', "\n",
         Layout::Encoding::Utf8},
        {"tab, CR", "name\tnote\r\"x\ry\"\t\"q\"\"\"\r", u'\t', "\r", Layout::Encoding::Utf8},
        {"UTF-8 with a mark", "\xEF\xBB\xBFname,city\r\nAnn,Z\xC3\xBCrich\r\n", u',', "\r\n",
         Layout::Encoding::Utf8WithMark},
        {"Windows-1252", "name;city\r\nAnn;Z\xFCrich\r\n", u';', "\r\n",
         Layout::Encoding::Windows1252},
        {"UTF-16 LE", QByteArray("\xFF\xFEn\0,\0\xFC\0\r\0\n\0", 12), u',', "\r\n",
         Layout::Encoding::Utf16LE},
        {"UTF-16 BE", QByteArray("\xFE\xFF\0n\0,\0\xFC\0\r\0\n", 12), u',', "\r\n",
         Layout::Encoding::Utf16BE},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        Layout seen;
        EXPECT_EQ(readAndWrittenBack(file.bytes, &seen), file.bytes);
        EXPECT_EQ(seen.separator, file.separator);
        EXPECT_EQ(seen.lineEnd, file.lineEnd);
        EXPECT_EQ(seen.encoding, file.encoding);
    }
}

// Text the code page can hold stays one byte per character. Text it cannot hold turns the whole
// output into UTF-8 with the mark, not just the failing characters.
TEST(CsvRecordWriter, TextTheCodePageCannotHoldTurnsTheFileIntoMarkedUtf8) {
    EXPECT_EQ(CsvRecordWriter::encode(QStringLiteral("Z\u00fcrich"), Layout::Encoding::Windows1252),
              "Z\xFCrich");
    EXPECT_EQ(
        CsvRecordWriter::encode(QStringLiteral("\u4e1c\u4eac"), Layout::Encoding::Windows1252),
        "\xEF\xBB\xBF\xE4\xB8\x9C\xE4\xBA\xAC");
    EXPECT_EQ(CsvRecordWriter::encode(QStringLiteral("\u20ac"), Layout::Encoding::System), "\x80");
}

// The folder "missing" does not exist, so save must fail, give a reason and create no file.
TEST(CsvRecordWriter, AWriteThatCannotBeMadeSaysWhyAndLeavesNoFile) {
    QTemporaryDir folder;
    const QString path = folder.filePath("missing/list.csv");
    QString error;
    EXPECT_FALSE(CsvRecordWriter::save(path, {{"a"}}, Layout(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path));

    // A default Layout writes commas and CR LF, and a space alone does not cause quoting.
    const QString written = folder.filePath("list.csv");
    ASSERT_TRUE(CsvRecordWriter::save(written, {{"a", "b c"}}, Layout(), &error));
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "a,b c\r\n");
}
