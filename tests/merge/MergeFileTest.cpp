// Import files written from rows of cells and read back, by the print run and into rows.
#include "merge/MergeFields.h"
#include "merge/MergeFileReader.h"
#include "merge/MergeFileWriter.h"
#include "merge/MergeRecordReader.h"

#include "FifoRescue.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The grid has nine columns. readRows is given this count, and fields after the ninth are dropped.
constexpr qsizetype fieldCount = 9;

// Pads the cells to nine with empty strings, or cuts them to nine.
QStringList row(const QStringList& first) {
    QStringList cells = first;
    cells.resize(fieldCount);
    return cells;
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    // A failed open gives a marker text instead of empty bytes, so a missing file cannot match an
    // expected empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// The records as the print run reads them, each split into its first nine fields.
QList<QStringList> printRunRecords(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    MergeRecordReader reader(file);
    QList<QStringList> records;
    ImportFieldArray fields;
    while (!reader.atEnd()) {
        // SplitMergeRecord fills the array from index 1, so the nine cells are copied from indexes
        // 1 to 9.
        SplitMergeRecord(reader.ReadMergeRecord(), fields);
        records << QStringList(fields.begin() + 1, fields.begin() + 1 + fieldCount);
    }
    EXPECT_EQ(reader.error(), "");
    return records;
}

QList<QStringList> rowsOf(const QByteArray& bytes) {
    // QBuffer takes a non-const QByteArray pointer, so the bytes are copied first.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QString error;
    const auto rows = MergeFileReader::readRows(buffer, fieldCount, &error);
    // readRows gives nullopt on failure. The reason then goes into the test message, and an empty
    // list is compared instead.
    EXPECT_TRUE(rows.has_value()) << error.toStdString();
    return rows.value_or(QList<QStringList>());
}

} // namespace

TEST(MergeFileWriter, WritesEachRowWithTextAsOneRecordOfQuotedFieldsAndEndsWithAnEmptyLine) {
    QTemporaryDir dir;
    const QString path = dir.filePath("list.txt");
    // The two empty rows must be left out of the file. Every field of a row with text is quoted,
    // empty ones too, the CR LF inside a cell is kept, and one empty line ends the file.
    const QList<QStringList> rows = {row({"Jo", "12 Main St\r\nApt 4", "", "NY"}), row({}),
                                     row({"Al"}), row({})};
    ASSERT_TRUE(MergeFileWriter::save(path, rows));
    EXPECT_EQ(bytesOf(path),
              "\"Jo\",\"12 Main St\r\nApt 4\",\"\",\"NY\",\"\",\"\",\"\",\"\",\"\"\r\n"
              "\"Al\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
              "\r\n");
    // Both readers must give the two rows with text and nothing for the empty rows.
    const QList<QStringList> records = {rows[0], rows[2]};
    EXPECT_EQ(printRunRecords(path), records);
    EXPECT_EQ(rowsOf(bytesOf(path)), records);
}

TEST(MergeFileWriter, AnEmptyGridWritesOnlyTheFinalLineEnd) {
    EXPECT_EQ(MergeFileWriter::text({row({}), row({})}), "\r\n");
}

// readsBack must predict exactly whether a cell survives the print run's reader. Rows read by
// readRows must agree with the print run for every case.
TEST(MergeFileWriter, WarnsOfExactlyTheCellsThatDoNotReadBack) {
    struct Case {
        const char* name;
        QString cell;
    };
    const Case cases[] = {
        {"plain", "Jo"},
        {"comma", "Smith, Jo"},
        {"two lines", "12 Main St\r\nApt 4"},
        {"an empty line inside", "a\r\n\r\nb"},
        {"ends in a line break", "a\r\n"},
        {"a double quote inside", "the \"Old\" Mill"},
        {"ends in a double quote", "the \"Old Mill\""},
        {"only a double quote", "\""},
        {"starts with a double quote", "\"Old Mill"},
        {"double quote and comma", "the \"Old\", Mill"},
        {"double quote at a line's end", "the \"Old\"\r\nMill"},
        {"double quote before a lone line feed", "\"Old\"\nMill"},
        {"starts with a line break", "\r\nMill"},
        {"Windows-1252 letters", QString::fromUtf8("Müller, Köln")},
        {"beyond Windows-1252", QString::fromUtf8("Łódź ★")},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        // In the first, a middle and the last column, with text on both sides where there is room.
        for (const qsizetype column : {0, 4, 8}) {
            SCOPED_TRACE(QStringLiteral("%1 in column %2").arg(c.name).arg(column).toStdString());
            // The filler cells put text on both sides of the cell under test, and the row "next"
            // that follows shows whether its record ends where it should.
            QStringList cells = row({"before", "x", "x", "x", "x", "x", "x", "x", "after"});
            cells[column] = c.cell;
            const QList<QStringList> rows = {cells, row({"next"})};
            // The same path is reused for each case, so each save replaces the file written by the
            // one before.
            const QString path = dir.filePath("cells.txt");
            ASSERT_TRUE(MergeFileWriter::save(path, rows));
            const bool readsBack = printRunRecords(path) == rows;
            EXPECT_EQ(rowsOf(bytesOf(path)) == rows, readsBack);
            EXPECT_EQ(MergeFileWriter::readsBack(c.cell), readsBack);
        }
    }
}

// The rows mix quoted and unquoted fields. Short rows are padded with empty cells, the tenth field
// ("10") is dropped, and the final empty line gives no row.
TEST(MergeFileReader, FillsTheFirstCellsOfARowAndLeavesOutFieldsAfterTheNinth) {
    const QList<QStringList> rows =
        rowsOf("\"a\",\"b\",\"c\"\r\nJo,Main St\r\n\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\","
               "\"9\",\"10\"\r\n\r\n");
    const QList<QStringList> expected = {row({"a", "b", "c"}), row({"Jo", "Main St"}),
                                         row({"1", "2", "3", "4", "5", "6", "7", "8", "9"})};
    EXPECT_EQ(rows, expected);
}

TEST(MergeFileReader, AFileThatCannotBeReadGivesNoRowsAndTheReason) {
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(MergeFileReader::readRows(dir.filePath("missing.txt"), fieldCount, &error));
    EXPECT_FALSE(error.isEmpty());
    // The second record opens a quoted field that never closes. Lines are added until the file is
    // longer than longestMergeText bytes, so the record must run past the limit, and the message
    // states the limit as a number.
    QByteArray endless = "\"a\"\r\n\"b\",\"open\r\n";
    while (endless.size() <= longestMergeText)
        endless += "more text that never closes its field\r\n";
    QBuffer buffer(&endless);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_FALSE(MergeFileReader::readRows(buffer, fieldCount, &error));
    EXPECT_EQ(error, "record 2 is longer than 1048576 characters");
}

TEST(MergeFileReader, ImportFilesThatAreNoRegularFilesAreRefusedAtOnce) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The watch stands ready to free any open that would block on the FIFO.
    const FifoRescue rescue(fifo);
    // A FIFO, a character device and a directory must all be refused with the same reason.
    for (const QString& path : {fifo, QStringLiteral("/dev/zero"), dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        QString error;
        EXPECT_FALSE(MergeFileReader::readRows(path, fieldCount, &error));
        EXPECT_EQ(error, "it is not a regular file");
    }
    // Opening a FIFO to read without O_NONBLOCK waits for a writer. An unused watch shows readRows
    // refused the path without trying such an open.
    EXPECT_FALSE(rescue.rescued()) << "nothing waited for a writer of the FIFO";
}

// The watch that the FIFO tests rely on: it frees a reader stuck opening the FIFO, and a reader
// that only looks at the FIFO without waiting is no reason to.
TEST(FifoRescueWatch, FreesAReaderStuckOpeningTheFifoAndNoOtherReader) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    {
        const FifoRescue rescue(fifo);
        // A read-only open with O_NONBLOCK returns at once without a writer. 200 such looks must
        // not count as a reader needing to be freed.
        for (int look = 0; look < 200; ++look) {
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
            ASSERT_GE(fd, 0);
            ::close(fd);
        }
        EXPECT_FALSE(rescue.rescued());
    }
    const FifoRescue rescue(fifo);
    QFile stuck(fifo);
    ASSERT_TRUE(stuck.open(QIODevice::ReadOnly)); // waits until the watch frees it
    // rescued is true only because this open did wait and the watch had to free it.
    EXPECT_TRUE(rescue.rescued());
}
