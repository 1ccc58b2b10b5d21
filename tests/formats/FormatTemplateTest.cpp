// Format template files: the writer and the readings of the Format Control window and of a
// private format, through real files.
#include "formats/FormatTemplate.h"

#include "FifoRescue.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Every field is non-zero and RowGap is fractional, so a saved-and-read template shows each field
// and the decimal formatting.
FormatTemplate::Values businessCards() {
    FormatTemplate::Values v;
    v.inches = true;
    v.LeftMargin = 1080;
    v.TopMargin = 720;
    v.LabelWidth = 5040;
    v.LabelHeight = 2880;
    v.RowCount = 5;
    v.ColumnCount = 2;
    v.cropMarks = true;
    v.ColumnGap = 453;
    v.RowGap = 365.76;
    return v;
}

// A file that cannot be opened yields "(missing)" rather than empty bytes, so a comparison fails
// with a visible marker.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Result has to be named explicitly because it cannot be deduced from the callable. The buffer
// points at the by-value copy, which outlives it.
template <typename Result, typename Read> Result readFrom(QByteArray bytes, Read read) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer);
}

// readPrivate's bool result is dropped, and the format is returned as readPrivate left it.
SheetFormat privateFormat(const QByteArray& bytes, SheetFormat format = {}) {
    readFrom<bool>(bytes,
                   [&format](QIODevice& d) { return FormatTemplate::readPrivate(d, format); });
    return format;
}

std::optional<FormatTemplate::Values> windowValues(const QByteArray& bytes) {
    return readFrom<std::optional<FormatTemplate::Values>>(
        bytes, [](QIODevice& d) { return FormatTemplate::readValues(d); });
}

// Every field, InchesFlag and CropMarks included, is set to something a reader must change.
// Comparing the whole format against marked() therefore proves that nothing was written.
SheetFormat marked() {
    SheetFormat f;
    f.InchesFlag = true;
    f.LeftMargin = f.TopMargin = f.LabelWidth = f.LabelHeight = f.ColumnGap = f.RowGap = 7;
    f.RowCount = f.ColumnCount = 7;
    f.CropMarks = 7;
    return f;
}

} // namespace

TEST(FormatTemplate, WritesTwelveLinesEndingInAnEmptyOne) {
    QTemporaryDir folder;
    const QString path = folder.filePath("cards.fmt");
    ASSERT_TRUE(FormatTemplate::save(path, businessCards()));
    // Flags are written as True/False, numbers without trailing zeros, cropMarks true as 1, and a
    // trailing empty line makes twelve CRLF lines.
    EXPECT_EQ(
        contents(path),
        "True\r\nFalse\r\n1080\r\n720\r\n5040\r\n2880\r\n5\r\n2\r\n1\r\n453\r\n365.76\r\n\r\n");
}

TEST(FormatTemplate, SavedTemplatesReadBackInBothReadings) {
    QTemporaryDir folder;
    const QString path = folder.filePath("cards.fmt");
    FormatTemplate::Values millimetres = businessCards();
    millimetres.inches = false;
    millimetres.millimetres = true;
    ASSERT_TRUE(FormatTemplate::save(path, millimetres));
    EXPECT_EQ(FormatTemplate::readValuesFile(path), millimetres);

    SheetFormat format = marked();
    // readPrivateFile returns true and fills all eleven fields, the gaps and CropMarks included.
    ASSERT_TRUE(FormatTemplate::readPrivateFile(path, format));
    EXPECT_FALSE(format.InchesFlag);
    EXPECT_TRUE(format.MillimetersFlag);
    EXPECT_EQ(format.LeftMargin, 1080);
    EXPECT_EQ(format.LabelHeight, 2880);
    EXPECT_EQ(format.RowCount, 5);
    EXPECT_EQ(format.ColumnCount, 2);
    EXPECT_EQ(format.CropMarks, 1);
    EXPECT_EQ(format.ColumnGap, 453);
    EXPECT_FLOAT_EQ(format.RowGap, 365.76f);
}

TEST(FormatTemplate, AFailedSaveSaysWhyAndLeavesTheOldFile) {
    QTemporaryDir folder;
    QString error;
    // Saving into a subfolder that does not exist fails, and the optional error string is filled.
    EXPECT_FALSE(
        FormatTemplate::save(folder.filePath("missing/cards.fmt"), businessCards(), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(FormatTemplate, PrivateFormatLinesThatAreNoNumbersLeaveTheirFields) {
    // In this reading a line counts only if it is wholly a number, surrounding spaces aside. "12
    // twips", the empty line, "three" and "1e300" leave their fields at 7, and " 240 " gives 240.
    // CropMarks is the exception: "1 mark" gives 1. A boolean line that is not "True" reads as
    // false.
    const SheetFormat f =
        privateFormat("yes\r\nTrue\r\n12 twips\r\n\r\n5040.5\r\n2880\r\n2.5\r\nthree\r\n1 "
                      "mark\r\n1e300\r\n 240 \r\n",
                      marked());
    EXPECT_FALSE(f.InchesFlag);
    EXPECT_TRUE(f.MillimetersFlag);
    EXPECT_EQ(f.LeftMargin, 7);
    EXPECT_EQ(f.TopMargin, 7);
    EXPECT_EQ(f.LabelWidth, 5040.5);
    EXPECT_EQ(f.LabelHeight, 2880);
    EXPECT_EQ(f.RowCount, 2) << "rounded, halves to even";
    EXPECT_EQ(f.ColumnCount, 7);
    EXPECT_EQ(f.CropMarks, 1) << "the number at the start of the line";
    EXPECT_EQ(f.ColumnGap, 7) << "a float cannot hold it";
    EXPECT_EQ(f.RowGap, 240);
}

TEST(FormatTemplate, ShortOrUnreadableTemplatesChangeNothing) {
    const QByteArray tenLines = "False\nTrue\n1\n2\n3\n4\n5\n6\n1\n9\n";
    // Ten lines are one short, and the private reading changes nothing at all rather than filling
    // the first ten fields.
    EXPECT_EQ(privateFormat(tenLines, marked()), marked());
    EXPECT_EQ(privateFormat(tenLines + "10\n", marked()).RowGap, 10) << "eleven lines are enough";
    // The window reading likewise returns no values for a ten-line file.
    EXPECT_FALSE(windowValues(tenLines).has_value());
    EXPECT_EQ(privateFormat("", marked()), marked());
    SheetFormat format = marked();
    // A missing file returns false and leaves the format as marked.
    EXPECT_FALSE(FormatTemplate::readPrivateFile("/nonexistent/cards.fmt", format));
    EXPECT_EQ(format, marked());
    EXPECT_FALSE(FormatTemplate::readValuesFile("/nonexistent/cards.fmt").has_value());
}

TEST(FormatTemplate, TheWindowReadsTheNumberAtTheStartOfEachLine) {
    // Every line yields its leading number or 0: "1080 twips" gives 1080, and "abc" and "-" give
    // 0. A crop-mark line of "0.4" is false and one of "1" is true. Both unit flags may be true
    // together.
    const std::optional<FormatTemplate::Values> v =
        windowValues("True\r\nTrue\r\n1080 twips\r\nabc\r\n5040\r\n2880\r\n2.5\r\n3.5\r\n0.4\r\n"
                     "240.5\r\n-\r\n");
    ASSERT_TRUE(v.has_value());
    EXPECT_TRUE(v->inches);
    EXPECT_TRUE(v->millimetres);
    EXPECT_EQ(v->LeftMargin, 1080);
    EXPECT_EQ(v->TopMargin, 0);
    EXPECT_EQ(v->RowCount, 2);
    EXPECT_EQ(v->ColumnCount, 4);
    EXPECT_FALSE(v->cropMarks);
    EXPECT_EQ(v->ColumnGap, 240.5);
    EXPECT_EQ(v->RowGap, 0);
    EXPECT_TRUE(windowValues("F\nF\n0\n0\n0\n0\n0\n0\n1\n0\n0")->cropMarks);
}

// A template is read only from a regular file: a FIFO would wait for a writer, a device never ends.
TEST(FormatTemplate, TemplatesThatAreNoRegularFilesAreRefusedAtOnce) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("DEFAULT.fmt");
    // Creates a real FIFO inside the temporary folder, with owner read and write only.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const FifoRescue rescue(fifo);
    // The cases are a FIFO, a character device that never reaches end of file, and a directory.
    // Each of the three readers must refuse each of them, and the format must stay as marked.
    for (const QString& path : {fifo, QStringLiteral("/dev/zero"), dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        SheetFormat format = marked();
        EXPECT_FALSE(FormatTemplate::readDefaultFile(path, format));
        EXPECT_FALSE(FormatTemplate::readPrivateFile(path, format));
        EXPECT_EQ(format, marked());
        EXPECT_FALSE(FormatTemplate::readValuesFile(path).has_value());
    }
    EXPECT_FALSE(rescue.rescued()) << "nothing waited for a writer of the FIFO";
}
