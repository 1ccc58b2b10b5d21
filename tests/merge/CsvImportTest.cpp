// Spreadsheet CSV import: separators, quoting, encodings, chunk boundaries and length limits;
// telling a header line from data; and the records a run prints.
#include "merge/CsvRecordReader.h"
#include "merge/ImportHeader.h"
#include "merge/MergeFields.h"
#include "merge/RecordSelection.h"

#include <QBuffer>
#include <QStringEncoder>
#include <gtest/gtest.h>

namespace {

// Runs a CsvRecordReader over an in-memory buffer, calling readFields until atEnd. The separator
// is read before any record, so the reader must already know it once it is constructed. The error
// is read after the loop, so it gives the reason reading stopped, or an empty string when the
// whole input was read.
QList<QStringList> readAll(const QByteArray& bytes, QChar* separator = nullptr,
                           QString* error = nullptr) {
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    CsvRecordReader reader(device);
    if (separator)
        *separator = reader.separator();
    QList<QStringList> records;
    while (!reader.atEnd())
        records << reader.readFields();
    if (error)
        *error = reader.error();
    return records;
}

// The records every file in the first test must yield: a header, a field holding a doubled quote
// and a line break, and a record with an empty field. The line break is expected as CR LF even for
// the LF-only and CR-only files, so the reader turns a break inside a quoted field into CR LF.
const QList<QStringList> addresses = {
    {"name", "street", "city", "zip"},
    {"Ann O\"Neill", "1 Main St\r\nApt 2", "Springfield", "01234"},
    {"Bob", "", "Shelbyville", "98765"},
};

} // namespace

TEST(CsvImport, CommaSemicolonAndTabFilesReadAlike) {
    // The cases differ in separator, line end (CR LF, LF, CR), whether the last line ends, and
    // blank lines ("\r\r" in the tab file). All must give the same records, so blank lines are
    // dropped and the detected separator must match the file's.
    const struct {
        const char* name;
        QByteArray bytes;
        QChar separator;
    } cases[] = {
        {"comma",
         "name,street,city,zip\r\n\"Ann O\"\"Neill\",\"1 Main St\r\nApt 2\",Springfield,"
         "01234\r\nBob,,Shelbyville,98765\r\n",
         u','},
        {"semicolon, LF",
         "name;street;city;zip\n\"Ann O\"\"Neill\";\"1 Main St\nApt 2\";"
         "Springfield;01234\nBob;;Shelbyville;98765",
         u';'},
        {"tab, CR, empty lines",
         "name\tstreet\tcity\tzip\r\r\"Ann O\"\"Neill\"\t\"1 Main St\rApt "
         "2\"\tSpringfield\t01234\rBob\t\tShelbyville\t98765\r\r",
         u'\t'},
        // A comma inside a quoted field of a semicolon file is text.
        {"semicolon, commas quoted",
         "name;street;city;zip\r\n\"Ann O\"\"Neill\";\"1 Main "
         "St\r\nApt 2\";Springfield;01234\r\n\"Bob\";\"\";"
         "\"Shelbyville\";\"98765\"\r\n",
         u';'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QChar separator;
        QString error;
        // Besides the records, an empty error string shows that nothing stopped the reading early.
        EXPECT_EQ(readAll(c.bytes, &separator, &error), addresses);
        EXPECT_EQ(separator, c.separator);
        EXPECT_EQ(error, QString());
    }
}

TEST(CsvImport, EncodingsByMarkOrByValidity) {
    const QString text = QStringLiteral("café,Zürich\r\n€5,naïve\r\n");
    const QList<QStringList> expected = {{"café", "Zürich"}, {"€5", "naïve"}};
    // WriteBom makes encode put the byte order mark first, so these two cases are told apart by
    // the mark and not by guessing.
    QStringEncoder utf16le(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    QStringEncoder utf16be(QStringConverter::Utf16BE, QStringConverter::Flag::WriteBom);
    QStringEncoder windows1252("windows-1252");
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8", text.toUtf8()},
        {"UTF-8 with mark", "\xEF\xBB\xBF" + text.toUtf8()},
        {"UTF-16LE with mark", utf16le.encode(text)},
        {"UTF-16BE with mark", utf16be.encode(text)},
        {"Windows-1252", windows1252.encode(text)},
    };
    // The unmarked UTF-8 and Windows-1252 cases carry the same characters, so the reader must
    // choose the encoding from whether the bytes are valid UTF-8.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readAll(c.bytes), expected);
    }
}

TEST(CsvImport, QuotesAndLineEndsSplitAcrossReadChunksReadWhole) {
    // The reader takes 64 KiB at a time: put a doubled quote, then a CR LF, on the boundary.
    for (const qsizetype before : {65534, 65535, 65536}) {
        SCOPED_TRACE(before);
        // Byte 0 is the opening quote and the padding fills bytes 1 to before-1, so the doubled
        // quote sits at bytes before and before+1. With before = 65535 the first quote of the pair
        // ends the first 64 KiB chunk and the second opens the next one.
        const QByteArray padding(before - 1, 'a');
        const QByteArray bytes = "\"" + padding + "\"\"x\"\r\nnext,one\r\n";
        const QList<QStringList> records = readAll(bytes);
        ASSERT_EQ(records.size(), 2);
        // The doubled quote reads as one quote, so the single field is the padding followed by "x,
        // with no quote at either end.
        EXPECT_EQ(records[0], QStringList{QString::fromLatin1(padding + "\"x")});
        EXPECT_EQ(records[1], (QStringList{"next", "one"}));
    }
}

TEST(CsvImport, ARecordBeyondTheLongestMergeTextEndsTheReadingWithAReason) {
    QString error;
    const QList<QStringList> records =
        readAll("first\r\n\"" + QByteArray(longestMergeText + 10, 'x'), nullptr, &error);
    EXPECT_EQ(records, QList<QStringList>{{"first"}});
    EXPECT_EQ(error, QStringLiteral("record 2 is longer than %1 characters").arg(longestMergeText));
}

TEST(CsvImport, AHeaderIsTextThatDiffersFromTheSecondRecord) {
    // second is nullopt when the file holds only one record. A lone record counts as a header. A
    // first record with a number (12.5), an empty cell, or a value that the second record repeats
    // in the same column ("state") does not. An empty record does not either.
    const struct {
        QStringList first;
        std::optional<QStringList> second;
        bool header;
    } cases[] = {
        {{"name", "street", "city", "zip"},
         QStringList{"Ann", "1 Main St", "Springfield", "01234"},
         true},
        {{"name"}, std::nullopt, true},
        {{"Ann", "1 Main St", "Springfield", "01234"},
         QStringList{"Bob", "2 Elm", "Town", "5"},
         false},
        {{"code", "12.5"}, QStringList{"A", "1"}, false},
        {{"name", ""}, QStringList{"Ann", "x"}, false},
        {{"city", "state"}, QStringList{"Paris", "state"}, false},
        {{}, std::nullopt, false},
    };
    for (const auto& c : cases) {
        // The joined first record names the failing case in the test output.
        SCOPED_TRACE(c.first.join(u',').toStdString());
        EXPECT_EQ(ImportHeader::likely(c.first, c.second), c.header);
    }
}

TEST(RecordSelectionText, RangesAndNumbersChooseTheirRecordsAndBadTextIsNamed) {
    // Spaces around the text and after commas are allowed. The range 7-9 lies inside 5-12, so the
    // choice is 5 to 12 plus 20, which is 8 + 1 = 9 records out of 1 to 30.
    const std::optional<RecordSelection> chosen = RecordSelection::parse(u" 5-12, 20,7-9 ");
    ASSERT_TRUE(chosen);
    int count = 0;
    for (qint64 record = 1; record <= 30; ++record)
        count += chosen->contains(record) ? 1 : 0;
    EXPECT_EQ(count, 9);
    EXPECT_FALSE(chosen->contains(4));
    EXPECT_TRUE(chosen->contains(12));
    EXPECT_FALSE(chosen->contains(13));
    EXPECT_TRUE(chosen->contains(20));
    // pastLast is true only for numbers above the highest chosen record. Here that is 21 and on,
    // never 20 itself.
    EXPECT_FALSE(chosen->pastLast(20));
    EXPECT_TRUE(chosen->pastLast(21));
    // text() gives the choice back with ", " between items and without the range 7-9, which adds
    // nothing.
    EXPECT_EQ(chosen->text(), "5-12, 20");

    // Empty text chooses every record, so contains holds for any number and pastLast is never
    // true.
    const std::optional<RecordSelection> every = RecordSelection::parse(u"");
    ASSERT_TRUE(every);
    EXPECT_TRUE(every->all());
    EXPECT_TRUE(every->contains(1000000));
    EXPECT_FALSE(every->pastLast(1000000));

    // The inputs are zero, a reversed range, an open range, letters, an empty item, a negative
    // number and a decimal. Each is refused, and the error must show the example form "5-12,20".
    for (const char16_t* bad : {u"0", u"12-5", u"5-", u"a", u"5,,6", u"-3", u"1.5"}) {
        QString error;
        EXPECT_FALSE(RecordSelection::parse(bad, &error))
            << QStringView(bad).toString().toStdString();
        EXPECT_TRUE(error.contains("5-12,20")) << error.toStdString();
    }
}
