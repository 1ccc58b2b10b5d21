// Reading DEFAULT.fmt at start-up, on its own and through the starting designer.
#include "DesignerFixture.h"
#include "editor/Canvas.h"
#include "formats/FormatTemplate.h"

#include <QBuffer>

namespace {

// Wraps a copy of the bytes in a read-only QBuffer, so readDefault reads from memory rather than a
// file. It returns whatever readDefault left in the format it was given: a default-constructed one
// unless the caller seeds it.
SheetFormat readFrom(QByteArray bytes, SheetFormat format = {}) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    FormatTemplate::readDefault(buffer, format);
    return format;
}

// Seven is a value that no test file here writes, so a field that still reads 7 afterwards is one
// that readDefault did not touch.
SheetFormat marked() {
    SheetFormat f;
    f.LeftMargin = f.TopMargin = f.LabelWidth = f.LabelHeight = 7;
    f.RowCount = f.ColumnCount = 7;
    return f;
}

} // namespace

// The file has twelve lines, and a non-zero crop mark and two non-zero gaps follow the eight
// fields asserted first. Those three still read 0, so only the format fields are taken from this
// file.
TEST(DefaultTemplate, ReadsTheFirstEightLinesOnly) {
    const SheetFormat f = readFrom(
        "True\r\nFalse\r\n1080\r\n720\r\n5040\r\n2880\r\n5\r\n2\r\n1\r\n240\r\n120\r\n\r\n");
    EXPECT_TRUE(f.InchesFlag);
    EXPECT_FALSE(f.MillimetersFlag);
    EXPECT_EQ(f.LeftMargin, 1080);
    EXPECT_EQ(f.LabelHeight, 2880);
    EXPECT_EQ(f.RowCount, 5);
    EXPECT_EQ(f.ColumnCount, 2);
    EXPECT_EQ(f.CropMarks, 0);
    EXPECT_EQ(f.ColumnGap, 0);
    EXPECT_EQ(f.RowGap, 0);
}

TEST(DefaultTemplate, BadFilesReadWithoutStopping) {
    // Empty and short files leave the fields they do not reach.
    EXPECT_EQ(readFrom("", marked()).LabelWidth, 7);
    // Three lines set the two flags and LeftMargin to 365.76; reading then runs out, and TopMargin
    // keeps the 7 it was seeded with instead of being reset.
    const SheetFormat shortFile = readFrom("False\nTrue\n365.76\n", marked());
    EXPECT_TRUE(shortFile.MillimetersFlag);
    EXPECT_FLOAT_EQ(shortFile.LeftMargin, 365.76f);
    EXPECT_EQ(shortFile.TopMargin, 7);
    // Lines of text read as 0; counts are rounded; numbers lead their lines.
    const SheetFormat text = readFrom("yes\rno\rabc\r12 twips\r5040.4\r2880\r2.5\r3.5\r", marked());
    // Neither "yes" nor "no" counts as true, so both flags end up false.
    EXPECT_FALSE(text.InchesFlag);
    EXPECT_FALSE(text.MillimetersFlag);
    EXPECT_EQ(text.LeftMargin, 0);
    EXPECT_EQ(text.TopMargin, 12);
    // Halves round to even: "2.5" gives RowCount 2 and "3.5" gives ColumnCount 4.
    EXPECT_EQ(text.RowCount, 2);
    EXPECT_EQ(text.ColumnCount, 4);
    // Binary garbage and values out of range do not crash or overflow.
    QByteArray binary(4096, '\0');
    // The pattern spreads NUL, CR and LF bytes through the buffer. Only the absence of a crash is
    // checked here.
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<char>((i * 37) & 0xFF);
    readFrom(binary, marked());
    // 1e300 cannot be held by a float and 99999999 cannot be held by a qint16, so both LeftMargin
    // and RowCount keep 7.
    const SheetFormat huge = readFrom("True\nFalse\n1e300\n1\n1\n1\n99999999\n-1e9\n", marked());
    EXPECT_EQ(huge.LeftMargin, 7);
    EXPECT_EQ(huge.RowCount, 7);
}

TEST(DefaultTemplate, NumbersTheirFieldsCannotHoldLeaveThemAsTheyWere) {
    const struct {
        const char* rows;
        qint16 rowCount;
        const char* left;
        float leftMargin;
    } cases[] = {
        {"1e30", 7, "1e300", 7},       {"-1e30", 7, "-1e300", 7},
        {"32767.5", 7, "3e38", 3e38f}, {"-32768.5", -32768, "-3e38", -3e38f},
        {"32767", 32767, "1e-300", 0},
    };
    // Each case puts c.left on the LeftMargin line and c.rows on the RowCount line. "32767.5"
    // rounds to even, 32768, which overflows qint16 and leaves 7. "-32768.5" rounds to -32768,
    // which fits. "3e38" fits in a float, and "1e-300" underflows to 0, which is accepted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        const SheetFormat f = readFrom(QByteArray("True\r\nFalse\r\n") + c.left +
                                           "\r\n1\r\n1\r\n1\r\n" + c.rows + "\r\n2\r\n",
                                       marked());
        EXPECT_EQ(f.RowCount, c.rowCount);
        EXPECT_EQ(f.LeftMargin, c.leftMargin);
        // A ColumnCount of 2 shows that reading goes on past a value that was refused.
        EXPECT_EQ(f.ColumnCount, 2);
    }
}

namespace {
class StartUp : public DesignerFixture {};
} // namespace

// No DEFAULT.fmt is written, so start-up under a metric locale sizes the label to the canvas less
// 120 twips each way, sets 720 margins and a 1x1 grid, and marks millimetres.
TEST_F(StartUp, WithoutDefaultTemplateTheLabelFillsTheCanvas) {
    start(QLocale::MetricSystem);
    const SheetFormat& f = design().SheetFormat;
    const QRectF canvas = editor->canvas()->geometryTwips();
    EXPECT_EQ(f.LabelWidth, canvas.width() - 120);
    EXPECT_EQ(f.LabelHeight, canvas.height() - 120);
    EXPECT_EQ(f.LeftMargin, 720);
    EXPECT_EQ(f.TopMargin, 720);
    EXPECT_EQ(f.RowCount, 1);
    EXPECT_EQ(f.ColumnCount, 1);
    EXPECT_EQ(f.ColumnGap, 0);
    EXPECT_TRUE(f.MillimetersFlag);
    EXPECT_EQ(state().GridSize, 288);
    EXPECT_EQ(editor->windowTitle(), "Form Editor");
}

TEST_F(StartUp, DefaultTemplateGivesTheFormatButNotGapsOrCropMarks) {
    // The template is written before start(), so it is the start-up read that picks it up. Its
    // crop mark of 1 and its column gap of 240 are expected not to arrive in the design.
    writeProgramFile(
        "DEFAULT.fmt",
        "True\r\nFalse\r\n1080\r\n720\r\n5040\r\n2880\r\n5\r\n2\r\n1\r\n240\r\n0\r\n\r\n");
    start(QLocale::MetricSystem);
    const SheetFormat& f = design().SheetFormat;
    // The file's inches flag wins over the metric locale for the format, but not for the grid step
    // asserted next.
    EXPECT_TRUE(f.InchesFlag);
    EXPECT_EQ(state().GridSize, 288); // the grid keeps the locale's step
    EXPECT_EQ(f.LabelWidth, 5040);
    EXPECT_EQ(f.CropMarks, 0);
    EXPECT_EQ(f.ColumnGap, 0);
    EXPECT_EQ(editor->windowTitle(), "Form Editor");
    EXPECT_EQ(editor->canvas()->grid().lines.size(), 17u + 10u);
}
