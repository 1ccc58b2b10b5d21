// Form files: the byte layout, round trips and the reading rules, through buffers and files.
#include "document/Design.h"
#include "document/FormFileReader.h"
#include "document/FormFileWriter.h"
#include "document/LabelAutoSize.h"
#include "formats/PaperSizes.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Reads a test data file by name. A failed open records a failure and leaves the test with
// whatever readAll returns.
QByteArray fixture(const QString& name) {
    QFile file(QStringLiteral(TEST_DATA_DIR "/") + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

// Sets the sheet format to the values in the head of hello.frm, so a design built on it can be
// compared with that fixture byte for byte.
void useBusinessCard(SheetFormat& format) {
    format.InchesFlag = true;
    format.MillimetersFlag = false;
    format.LeftMargin = 1080;
    format.TopMargin = 720;
    format.LabelWidth = 5040;
    format.LabelHeight = 2880;
    format.RowCount = 5;
    format.ColumnCount = 2;
    format.ColumnGap = 0;
    format.RowGap = 0;
}

// Each test gets a fresh design and moves it through in-memory buffers, so no file is touched
// unless a test asks for one.
class FormFileTest : public ::testing::Test {
protected:
    QByteArray written() {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(FormFileWriter::write(buffer, design));
        return buffer.data();
    }

    FormFileReader::Result readBytes(const QByteArray& bytes) {
        // The bytes are copied because QBuffer needs a modifiable array.
        QByteArray data = bytes;
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        return FormFileReader::read(buffer, design);
    }

    // A file of the business-card head followed by the given lines (joined with CR LF).
    FormFileReader::Result readBody(const QString& body) {
        // The head is everything in hello.frm before its first label marker, so tests can vary
        // only the sections after it.
        const QByteArray head = fixture("hello.frm").left(fixture("hello.frm").indexOf("*TEXT*"));
        return readBytes(head + body.toLatin1());
    }

    // When the index holds no label, a failure is recorded and a shared default part is returned,
    // so the caller still has a reference to inspect.
    LabelPart& label(qint16 index) {
        LabelPart* part = design.Textbox.at(index);
        EXPECT_TRUE(part) << "no label at " << index;
        static LabelPart none;
        return part ? *part : none;
    }

    Design design;
};

TEST_F(FormFileTest, SampleDesignIsWrittenByteForByte) {
    useBusinessCard(design.SheetFormat);
    // Only values that differ from a new label's are set; the writer must produce the rest exactly
    // as the fixture holds them.
    LabelPart& hello = *design.Textbox.createAt(1);
    hello.Caption = "Hello";
    hello.FontSize = 12;
    hello.Left = 300;
    hello.Top = 100;
    hello.Width = 450;
    hello.Height = 285;
    hello.AutoSize = true;
    hello.Tag = "text";
    hello.DragMode = 1;
    EXPECT_EQ(written(), fixture("hello.frm"));
}

TEST_F(FormFileTest, SampleReadsBackWithSizeFollowingCaption) {
    design.SheetFormat.CropMarks = 1;
    ASSERT_EQ(readBytes(fixture("hello.frm")), FormFileReader::Result::Read);
    const SheetFormat& format = design.SheetFormat;
    EXPECT_TRUE(format.InchesFlag);
    EXPECT_FALSE(format.MillimetersFlag);
    EXPECT_EQ(format.LeftMargin, 1080);
    EXPECT_EQ(format.TopMargin, 720);
    EXPECT_EQ(format.LabelWidth, 5040);
    EXPECT_EQ(format.LabelHeight, 2880);
    EXPECT_EQ(format.RowCount, 5);
    EXPECT_EQ(format.ColumnCount, 2);
    EXPECT_EQ(format.CropMarks, 1);
    EXPECT_EQ(design.ObjectCount, 1);
    const LabelPart& hello = label(1);
    EXPECT_EQ(hello.Caption, "Hello");
    EXPECT_EQ(hello.FontName, "Arial");
    EXPECT_EQ(hello.FontSize, 12);
    EXPECT_EQ(hello.ForeColor, OleColor::windowText);
    EXPECT_EQ(hello.Left, 300);
    EXPECT_EQ(hello.Top, 100);
    EXPECT_TRUE(hello.AutoSize);
    EXPECT_EQ(hello.LinkItem, "0");
    EXPECT_EQ(hello.Tag, "text");
    EXPECT_EQ(hello.DragMode, 1);
    // The file stores 450 by 285 for this label, yet with AutoSize on, the size read is the one
    // LabelAutoSize computes from the caption.
    const QSizeF fitted = LabelAutoSize::captionSize(hello);
    EXPECT_EQ(hello.Width, fitted.width());
    EXPECT_EQ(hello.Height, fitted.height());
    EXPECT_GT(hello.Width, 300);
}

TEST_F(FormFileTest, EmptyDesignIsHeadAndOneEmptyLine) {
    useBusinessCard(design.SheetFormat);
    const QByteArray bytes = written();
    // An empty design writes the head, which is 13 lines, and one empty line, for 14 line ends in
    // all.
    EXPECT_EQ(bytes, fixture("hello.frm").left(fixture("hello.frm").indexOf("*TEXT*")) + "\r\n");
    EXPECT_EQ(bytes.count("\r\n"), 14);
}

// Every kind with values away from the templates, holes in every space.
void buildRichDesign(Design& design) {
    SheetFormat& format = design.SheetFormat;
    format.MillimetersFlag = true;
    format.LeftMargin = 1152.5f;
    format.TopMargin = 0.25f;
    format.LabelWidth = 11520;
    format.LabelHeight = 15120;
    format.RowCount = 1;
    format.ColumnCount = 1;
    format.ColumnGap = 57.6f;
    format.RowGap = -3;

    // Images are placed only at 2 and 4, leaving holes at 1 and 3 below the counter.
    ImagePart& image = *design.Graphicsbox.createAt(2);
    image.Picture = "*Import*[3]";
    image.Tag = "*Import*[3]";
    image.Left = 10.5f;
    image.Top = 20;
    image.Width = 1440;
    image.Height = 720.25f;
    // A picture path that does not exist must still be written back unchanged after reading.
    design.Graphicsbox.createAt(4)->Tag = "/no/such/picture.png";
    design.Graphicsbox.at(4)->Picture = "/no/such/picture.png";
    design.Graphicsbox.at(4)->DragMode = 1;

    // Texts, barcodes, Postnet codes, lines and shapes all draw their index from the one object
    // counter, so these three take 1 to 3 and later objects continue from 4.
    for (int i = 0; i < 3; ++i)
        design.createObject(ObjectKind::Text);
    design.removeObject({Collection::Textbox, 1});
    LabelPart& text = *design.Textbox.at(2);
    text.Caption = "\r\nFirst line empty\r\n\r\nand \u03a9hm, na\u00efve";
    text.FontName = "Times New Roman";
    text.FontSize = 9.75f;
    text.FontBold = text.FontItalic = text.FontUnderline = true;
    text.ForeColor = 0x0000FF;
    text.BorderStyle = 1;
    text.Alignment = 2;
    text.BackStyle = 1;
    text.BackColor = 0xC0FFC0;
    // Reading gives an autosized label the size its caption needs, so fitting it now lets the
    // first write match the write after reading.
    LabelAutoSize::fit(text);
    design.Textbox.at(3)->AutoSize = false;
    design.Textbox.at(3)->Caption = "*Numbering* 100";
    design.Textbox.at(3)->DragMode = 0;

    design.createObject(ObjectKind::Barcode); // 4
    design.createObject(ObjectKind::Postnet); // 5
    design.createObject(ObjectKind::Line);    // 6
    // A line or shape also has a label at its own index, as the link codes set below and the lock
    // checked on label 7 show.
    LinePart& line = *design.Linebox.at(6);
    line.BorderStyle = 3;
    line.BorderColor = 0x123456;
    line.BorderWidth = 6;
    line.X2 = 4000.125f;
    design.createObject(ObjectKind::Square); // 7
    design.createObject(ObjectKind::Circle); // 8, removed below
    design.createObject(ObjectKind::Circle); // 9
    // Removing through the label at 8 also removes the circle's shape, which the round trip
    // checks.
    design.removeObject({Collection::Textbox, 8});
    ShapePart& circle = *design.Shapebox.at(9);
    circle.FillStyle = 7;
    circle.BorderStyle = 6;
    circle.FillColor = 0x00FF00;
    circle.BorderColor = 0xFF0000;
    circle.BorderWidth = 20;
    design.setLocked({Collection::Shapebox, 7}, true);
    // A label read from a file holds its link code as the number read, "0" for the empty code.
    for (const qint16 index : {2, 3, 6, 7, 9})
        design.Textbox.at(index)->LinkItem = "0";

    // Rotated texts count in their own space, starting again from 1.
    design.createObject(ObjectKind::RotatedText); // 1, removed below
    design.createObject(ObjectKind::RotatedText); // 2
    design.removeObject({Collection::Rotextbox, 1});
    RotatedPart& rotated = *design.Rotextbox.at(2);
    rotated.Caption = " Up the side ";
    rotated.Angle = 90;
    rotated.FontName = "Courier New";
    rotated.FontSize = 14;
    rotated.FontBold = true;
    rotated.ForeColor = 0x808080;
    rotated.BackStyle = 0;
    rotated.BackColor = 0x00FFFF;
    rotated.Width = 330;
}

TEST_F(FormFileTest, RichDesignRoundTripsByteForByte) {
    buildRichDesign(design);
    const QByteArray first = written();
    ASSERT_TRUE(first.startsWith("\xEF\xBB\xBF")); // omega needs UTF-8 here
    ASSERT_EQ(readBytes(first), FormFileReader::Result::Read);
    EXPECT_EQ(written(), first);
    // Each counter reads back as the highest index written, not as the number of elements left.
    EXPECT_EQ(design.GraphicsCount, 4);
    EXPECT_EQ(design.ObjectCount, 9);
    EXPECT_EQ(design.RotatedCount, 2);
    EXPECT_FALSE(design.Textbox.contains(1));
    EXPECT_FALSE(design.Textbox.contains(8));
    EXPECT_FALSE(design.Shapebox.contains(8));
    EXPECT_EQ(label(2).Caption, "\r\nFirst line empty\r\n\r\nand \u03a9hm, na\u00efve");
    // The line's label reads back with the tag "line", and the lock set on shape 7 is seen on
    // label 7.
    EXPECT_EQ(label(6).Tag, "line");
    EXPECT_TRUE(design.isLocked({Collection::Textbox, 7}));
    EXPECT_EQ(design.Rotextbox.at(2)->Angle, 90);
}

TEST_F(FormFileTest, EverySymbologyIsKeptOnTheReservedLineAndRoundTrips) {
    const std::pair<BarcodeSymbology, QByteArray> rows[] = {
        {BarcodeSymbology::Code39, ""},       {BarcodeSymbology::Code128, "CODE128"},
        {BarcodeSymbology::Ean13, "EAN13"},   {BarcodeSymbology::UpcA, "UPCA"},
        {BarcodeSymbology::QrCode, "QRCODE"}, {BarcodeSymbology::DataMatrix, "DATAMATRIX"},
    };
    for (const auto& [symbology, word] : rows) {
        SCOPED_TRACE(word.toStdString());
        // Clearing gives each row a new barcode at index 1, where label(1) finds it.
        design.clear();
        LabelPart& code = *design.Textbox.at(design.createObject(ObjectKind::Barcode)->index);
        code.Caption = "4006381333931";
        code.Symbology = symbology;
        // The label is copied before writing and reading replace the design's contents.
        const LabelPart made = code;
        const QByteArray first = written();
        EXPECT_TRUE(first.contains("\r\nFalse\r\n" + word + "\r\n-2147483640\r\n"));
        ASSERT_EQ(readBytes(first), FormFileReader::Result::Read);
        EXPECT_EQ(label(1).Symbology, symbology);
        EXPECT_EQ(label(1).Caption, made.Caption);
        EXPECT_EQ(written(), first);
    }
}

// Every character of this caption fits the single-byte code page, so no UTF-8 mark is written and
// each character takes one byte.
TEST_F(FormFileTest, WindowsCodePageWhenEveryCharacterFits) {
    design.createObject(ObjectKind::Text);
    label(1).Caption = "na\u00efve \u00a3";
    const QByteArray bytes = written();
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.contains("na\xEFve \xA3\r\n"));
}

TEST_F(FormFileTest, LaterObjectsLieAboveAndCarriersAboveTheirFigures) {
    buildRichDesign(design);
    ASSERT_EQ(readBytes(written()), FormFileReader::Result::Read);
    const std::vector<ElementRef> order = design.stackingOrder();
    // An element missing from the order gets the position just past the end.
    auto position = [&](ElementRef ref) {
        return std::find(order.begin(), order.end(), ref) - order.begin();
    };
    // Images lie below labels, lower indexes below higher; a line or shape lies below its own
    // label, and rotated text 2 lies above label 9.
    EXPECT_LT(position({Collection::Graphicsbox, 2}), position({Collection::Graphicsbox, 4}));
    EXPECT_LT(position({Collection::Graphicsbox, 4}), position({Collection::Textbox, 2}));
    EXPECT_LT(position({Collection::Linebox, 6}), position({Collection::Textbox, 6}));
    EXPECT_LT(position({Collection::Shapebox, 9}), position({Collection::Textbox, 9}));
    EXPECT_LT(position({Collection::Textbox, 9}), position({Collection::Rotextbox, 2}));
}

TEST_F(FormFileTest, SavesThroughFileAndReadsFromPath) {
    QTemporaryDir dir;
    const QString path = dir.filePath("card.frm");
    buildRichDesign(design);
    QString error;
    // save writes to a path and reports failure through the error string; a folder that does not
    // exist makes it fail.
    ASSERT_TRUE(FormFileWriter::save(path, design, &error)) << error.toStdString();
    const QByteArray first = written();
    EXPECT_EQ(FormFileReader::read(path, design), FormFileReader::Result::Read);
    EXPECT_EQ(written(), first);
    EXPECT_FALSE(FormFileWriter::save(dir.filePath("missing/card.frm"), design, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(FormFileTest, AFileOver64KiBWhoseCrLfStraddlesAReadReadsBackWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("long.frm");
    LabelPart& first = *design.Textbox.createAt(1);
    design.Textbox.createAt(2)->Caption = "After";
    // The first caption is sized so that its CR is the last byte of the first 64 KiB read.
    first.Caption = "x";
    // A one-letter caption finds c, the offset of the caption's first byte, which nothing before
    // the caption depends on. 65535 - c letters then fill offsets c to 65534, putting CR at 65535
    // and LF at 65536; for c = 200 that is 65335 letters.
    const qsizetype captionStart = written().indexOf("\r\nx\r\n") + 2;
    first.Caption = QString(64 * 1024 - 1 - captionStart, u'x');
    ASSERT_TRUE(FormFileWriter::save(path, design));
    const QByteArray bytes = written();
    ASSERT_EQ(bytes.mid(64 * 1024 - 1, 2), "\r\n");
    // The caption is copied so the comparison does not rely on the reference into the design
    // surviving the read.
    const QString caption = first.Caption;
    ASSERT_EQ(FormFileReader::read(path, design), FormFileReader::Result::Read);
    EXPECT_EQ(label(1).Caption, caption);
    EXPECT_EQ(label(2).Caption, "After");
}

TEST_F(FormFileTest, RejectedFilesLeaveDesignEmptyAndFormatUnchanged) {
    struct Row {
        const char* name;
        QByteArray bytes;
    };
    const Row rows[] = {
        {"empty file", ""},
        {"foreign first line", "FORMAT1\r\nTrue\r\n"},
        {"blank before marker", " FORMAT2\r\n"},
        {"template file", "1\r\n2\r\n3\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row first adds a label and an odd label width, so a rejected read is seen to empty
        // the elements and counter while leaving the sheet format as it was.
        design.createObject(ObjectKind::Text);
        design.SheetFormat.LabelWidth = 777;
        EXPECT_EQ(readBytes(row.bytes), FormFileReader::Result::Incompatible);
        EXPECT_TRUE(design.isEmpty());
        EXPECT_EQ(design.ObjectCount, 0);
        EXPECT_EQ(design.SheetFormat.LabelWidth, 777);
    }
    // A path that cannot be opened is rejected the same way and empties the design.
    design.createObject(ObjectKind::Image);
    EXPECT_EQ(FormFileReader::read(QStringLiteral("/no/such/folder/x.frm"), design),
              FormFileReader::Result::Incompatible);
    EXPECT_TRUE(design.isEmpty());
    EXPECT_EQ(design.GraphicsCount, 0);
}

TEST_F(FormFileTest, FirstLineInAnyCaseAndOtherLineEnds) {
    QByteArray bytes = fixture("hello.frm");
    bytes.replace("FORMAT2", "format2");
    const QByteArray lf = QByteArray(bytes).replace("\r\n", "\n");
    const QByteArray cr = QByteArray(bytes).replace("\r\n", "\r");
    // A lower-case marker, LF only, CR only, and a UTF-8 mark before LF lines must all read like
    // the original.
    for (const QByteArray& variant : {bytes, lf, cr, "\xEF\xBB\xBF" + lf}) {
        ASSERT_EQ(readBytes(variant), FormFileReader::Result::Read);
        EXPECT_EQ(label(1).Caption, "Hello");
        EXPECT_EQ(label(1).DragMode, 1);
        EXPECT_EQ(design.SheetFormat.LabelWidth, 5040);
    }
}

// A label section with the given caption lines and property lines P1 to P20 joined by CR LF.
QString labelSection(const QString& index, const QStringList& caption, QStringList properties) {
    QStringList lines{"*TEXT*", index};
    lines += caption;
    lines += "*PROPERTIES*";
    lines += properties;
    return lines.join("\r\n") + "\r\n";
}

// The twenty property lines hold the sample label's values; each rule row replaces one of them.
QStringList helloProperties() {
    return {"12",          "Arial", "12",  "False", "False", "False", "",
            "-2147483640", "0",     "300", "100",   "450",   "285",   "False",
            "0",           "0",     "0",   "",      "text",  "1"};
}

struct RuleRow {
    const char* name;
    int property; // 1 to 20
    QString line;
    std::function<void(const LabelPart&)> check;
};

TEST_F(FormFileTest, LabelPropertiesFollowTheirReadingRule) {
    // Where a field is whole, leading-number lines round half to even, so 2.5 gives 2 and 1.5
    // gives 2. A value outside the field's range, such as 70000 for drag mode, gives 0.
    const RuleRow rows[] = {
        // leading-number rule: the number at the start, else 0
        {"left with trailing text", 10, " 250.5 twips", [](auto& l) { EXPECT_EQ(l.Left, 250.5f); }},
        {"left without number", 10, "abc", [](auto& l) { EXPECT_EQ(l.Left, 0); }},
        {"border style half to even", 9, "2.5", [](auto& l) { EXPECT_EQ(l.BorderStyle, 2); }},
        {"alignment half to even", 17, "1.5x", [](auto& l) { EXPECT_EQ(l.Alignment, 2); }},
        {"back colour exponent", 16, "1e3", [](auto& l) { EXPECT_EQ(l.BackColor, 1000); }},
        {"link code empty", 18, "", [](auto& l) { EXPECT_EQ(l.LinkItem, "0"); }},
        {"link code number", 18, "1 ", [](auto& l) { EXPECT_EQ(l.LinkItem, "1"); }},
        {"drag mode out of range", 20, "70000", [](auto& l) { EXPECT_EQ(l.DragMode, 0); }},
        // strict rule: the whole line a number, else the template value stays
        {"font size strict", 1, "12pt", [](auto& l) { EXPECT_EQ(l.FontSize, 9); }},
        {"font size twice", 3, " 14 ", [](auto& l) { EXPECT_EQ(l.FontSize, 14); }},
        {"bold word any case", 4, "tRUE", [](auto& l) { EXPECT_TRUE(l.FontBold); }},
        {"bold as number", 4, "-1", [](auto& l) { EXPECT_TRUE(l.FontBold); }},
        {"italic not a number", 6, "yes", [](auto& l) { EXPECT_FALSE(l.FontItalic); }},
        {"fore colour strict", 8, "255 red",
         [](auto& l) { EXPECT_EQ(l.ForeColor, OleColor::windowText); }},
        {"fore colour number", 8, "255", [](auto& l) { EXPECT_EQ(l.ForeColor, 255); }},
        {"autosize number", 14, "0", [](auto& l) { EXPECT_FALSE(l.AutoSize); }},
        {"reserved line ignored", 7, "garbage", [](auto& l) { EXPECT_EQ(l.FontName, "Arial"); }},
        {"symbology in any case", 7, " QrCode ",
         [](auto& l) { EXPECT_EQ(l.Symbology, BarcodeSymbology::QrCode); }},
        {"unknown symbology is Code 39", 7, "PDF417",
         [](auto& l) { EXPECT_EQ(l.Symbology, BarcodeSymbology::Code39); }},
        {"tag as text", 19, " Text ", [](auto& l) { EXPECT_EQ(l.Tag, " Text "); }},
    };
    for (const RuleRow& row : rows) {
        SCOPED_TRACE(row.name);
        QStringList properties = helloProperties();
        // Rows number properties from 1, the list from 0.
        properties[row.property - 1] = row.line;
        if (row.property == 1)
            properties[2] = row.line;
        ASSERT_EQ(readBody(labelSection("1", {"Hi"}, properties)), FormFileReader::Result::Read);
        row.check(label(1));
    }
}

TEST_F(FormFileTest, ALabelCutOffBeforeItsLinkLineWritesWhatReadsBackAlike) {
    // Only the first 17 property lines are kept, ending after alignment, so the link, tag and
    // drag-mode lines are missing.
    const QStringList untilAlignment = helloProperties().mid(0, 17);
    ASSERT_EQ(readBody(labelSection("1", {"Hi"}, untilAlignment)), FormFileReader::Result::Read);
    EXPECT_EQ(label(1).LinkItem, "0") << "as an empty link line reads";
    // The rewritten file holds a link line the cut one lacked, so the check is that writing,
    // reading and writing again agree.
    const QByteArray first = written();
    ASSERT_EQ(readBytes(first), FormFileReader::Result::Read);
    EXPECT_EQ(written(), first);
}

TEST_F(FormFileTest, HeadAndOtherSectionsFollowTheirRules) {
    // Each section mixes numbers, numbers followed by text, non-numbers and empty lines, so the
    // checks show field by field which follow the leading-number rule and which keep the template
    // value.
    const QString body = "*SHAPE*\r\n3\r\n7 \r\n2x\r\n255\r\n\r\n4\r\n10\r\n20\r\n30\r\n40\r\n0\r\n"
                         "square\r\n"
                         "*LINE*\r\n4\r\n2\r\n-1\r\n3\r\n1.5\r\nnone\r\n3\r\n4\r\n"
                         "*ROTATE*\r\n1\r\nfirst\r\n second \r\n*PROPERTIES*\r\n10x\r\nArial\r\n"
                         "11\r\nTrue\r\n0\r\n1\r\n270 deg\r\n255x\r\n5\r\n6\r\n7\r\n8\r\n0\r\n"
                         "99\r\nrotate\r\n1\r\n"
                         "*GRAPHICS*\r\n2\r\n\r\n1.5 in\r\nx\r\n100\r\n200\r\ntagged\r\n1\r\n";
    ASSERT_EQ(readBody(body), FormFileReader::Result::Read);
    const ShapePart& shape = *design.Shapebox.at(3);
    EXPECT_EQ(shape.FillStyle, 7);
    EXPECT_EQ(shape.BorderStyle, 1); // "2x" is no number: the template value stays
    EXPECT_EQ(shape.FillColor, 255);
    EXPECT_EQ(shape.BorderColor, 0); // an empty line likewise
    EXPECT_EQ(shape.Height, 40);
    EXPECT_EQ(shape.Shape, ShapePart::rectangle);
    EXPECT_EQ(shape.Tag, "square");
    const LinePart& line = *design.Linebox.at(4);
    EXPECT_EQ(line.BorderColor, -1);
    EXPECT_EQ(line.X1, 1.5f);
    EXPECT_EQ(line.Y1, 480); // "none" keeps the template value
    // The line's index 4 is the highest object index, so the counter is 4.
    EXPECT_EQ(design.ObjectCount, 4);
    const RotatedPart& rotated = *design.Rotextbox.at(1);
    EXPECT_EQ(rotated.Caption, " second "); // a later caption line replaces an earlier one
    EXPECT_EQ(rotated.FontSize, 11);
    EXPECT_TRUE(rotated.FontBold);
    EXPECT_TRUE(rotated.FontItalic);
    // "270 deg" gives 270 by the leading rule, while "255x" on the colour line fails the strict
    // rule.
    EXPECT_EQ(rotated.Angle, 270);
    EXPECT_EQ(rotated.ForeColor, 0); // strict: the template value stays
    EXPECT_EQ(rotated.BackStyle, 0);
    EXPECT_EQ(rotated.BackColor, 99);
    EXPECT_EQ(rotated.Tag, "rotate");
    const ImagePart& image = *design.Graphicsbox.at(2);
    // "1.5 in" gives 1.5 and "x" gives 0 by the leading rule; the empty first line leaves no
    // picture.
    EXPECT_EQ(image.Left, 1.5f);
    EXPECT_EQ(image.Top, 0);
    EXPECT_EQ(image.Tag, "tagged");
    EXPECT_EQ(image.DragMode, 1);
    EXPECT_TRUE(image.Picture.isEmpty());
}

TEST_F(FormFileTest, HeadNumbersFollowLeadingRule) {
    QByteArray bytes = fixture("hello.frm");
    // "-1" reads as true, a lower-case "false" as false, "1080 twips" as 1080 and "abc" as 0.
    bytes.replace("True\r\nFalse\r\n1080\r\n720\r\n", "-1\r\nfalse\r\n1080 twips\r\nabc\r\n");
    // The row and column counts 4.5 and 2.5 round half to even, to 4 and 2.
    bytes.replace("\r\n5\r\n2\r\n", "\r\n4.5\r\n2.5\r\n");
    ASSERT_EQ(readBytes(bytes), FormFileReader::Result::Read);
    EXPECT_TRUE(design.SheetFormat.InchesFlag);
    EXPECT_FALSE(design.SheetFormat.MillimetersFlag);
    EXPECT_EQ(design.SheetFormat.LeftMargin, 1080);
    EXPECT_EQ(design.SheetFormat.TopMargin, 0);
    EXPECT_EQ(design.SheetFormat.RowCount, 4);
    EXPECT_EQ(design.SheetFormat.ColumnCount, 2);
}

TEST_F(FormFileTest, CaptionLinesAndMarkers) {
    const QStringList properties = helloProperties();
    // The extra empty line between labels 5 and 9 must not disturb the reading of label 9.
    const QString body = labelSection("2", {"", "second", "", "fourth"}, properties) +
                         labelSection("5", {"before", "  *graphics* "}, properties) + "\r\n" +
                         labelSection("9", {"last"}, properties);
    ASSERT_EQ(readBody(body), FormFileReader::Result::Read);
    EXPECT_EQ(label(2).Caption, "\r\nsecond\r\n\r\nfourth");
    // A caption line that reads like a marker is taken as one: label 5 keeps only its first
    // line, and its properties fall into an image section without an index and are passed over.
    EXPECT_EQ(label(5).Caption, "before");
    EXPECT_EQ(label(5).FontSize, 9);
    EXPECT_EQ(label(9).Caption, "last");
    // The counter is 9 from the last label, and 8 stays a hole.
    EXPECT_EQ(design.ObjectCount, 9);
    EXPECT_FALSE(design.Textbox.contains(8));
}

TEST_F(FormFileTest, IndexReadTwiceChangesTheExistingElement) {
    QStringList properties = helloProperties();
    QString body = labelSection("3", {"one"}, properties);
    // Property 10 is the left edge, so the second section moves the same label to 999.
    properties[9] = "999";
    body += labelSection("3", {"two"}, properties);
    ASSERT_EQ(readBody(body), FormFileReader::Result::Read);
    EXPECT_EQ(label(3).Caption, "two");
    EXPECT_EQ(label(3).Left, 999);
    EXPECT_EQ(design.Textbox.count(), 1);
}

TEST_F(FormFileTest, IndexesOutsideTheSpaceAreSkippedWithTheirSection) {
    const QStringList properties = helloProperties();
    // Indexes 0, 40000 and -2 lie outside 1 to 32767, and "x" is no number, so only the last
    // section makes a label.
    const QString body =
        labelSection("0", {"zero"}, properties) + labelSection("40000", {"big"}, properties) +
        labelSection("-2", {"negative"}, properties) + labelSection("x", {"none"}, properties) +
        labelSection("32767", {"last"}, properties);
    ASSERT_EQ(readBody(body), FormFileReader::Result::Read);
    EXPECT_EQ(design.Textbox.count(), 1);
    EXPECT_EQ(label(32767).Caption, "last");
    EXPECT_EQ(design.ObjectCount, 32767);
}

TEST_F(FormFileTest, LastIndexSetsCounterOverHoles) {
    const QStringList properties = helloProperties();
    ASSERT_EQ(readBody(labelSection("2", {"a"}, properties) + labelSection("7", {"b"}, properties)),
              FormFileReader::Result::Read);
    EXPECT_EQ(design.ObjectCount, 7);
    EXPECT_EQ(design.Textbox.count(), 2);
    // A new object takes the index after the counter, and the holes at 1 and 3 to 6 are not
    // refilled.
    EXPECT_EQ(design.createObject(ObjectKind::Text)->index, 8);
}

} // namespace

namespace {

// The file with a text on one of the head's empty lines (12 or 13).
QByteArray withHeadLine(QByteArray file, int line, const QByteArray& text) {
    // Finds the start of the 1-based line by stepping past the CR LF ending each earlier line,
    // then inserts there. Text without its own CR LF fills that line; text with one adds a line
    // before it.
    qsizetype at = 0;
    for (int before = 1; before < line; ++before)
        at = file.indexOf("\r\n", at) + 2;
    return file.insert(at, text);
}

QByteArray withPaperLine(const QByteArray& file, const QByteArray& paper) {
    return withHeadLine(file, 12, paper);
}

} // namespace

TEST_F(FormFileTest, AFileWrittenBeforePapersReadsWithoutOneAndSavesByteForByte) {
    const struct {
        const char* name;
        QPageSize::PageSizeId paper;
    } cases[] = {{"hello.frm", QPageSize::Letter}, {"every-kind.frm", QPageSize::A4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A Legal paper set before reading must be cleared, since these fixtures carry none;
        // printPaper then gives Letter for one and A4 for the other.
        design.SheetFormat.Paper = QPageSize(QPageSize::Legal);
        ASSERT_EQ(readBytes(fixture(c.name)), FormFileReader::Result::Read);
        EXPECT_FALSE(design.SheetFormat.Paper);
        EXPECT_EQ(design.SheetFormat.printPaper().id(), c.paper);
    }
    // Every value of every kind, written back as it was read.
    EXPECT_EQ(written(), fixture("every-kind.frm"));
}

TEST_F(FormFileTest, ThePaperRidesOnTheHeadLineEarlierReadersSkip) {
    const struct {
        QPageSize paper;
        QByteArray line;
    } cases[] = {{QPageSize(QPageSize::A4), "A4"},
                 {QPageSize(QPageSize::Letter), "Letter"},
                 {QPageSize(QPageSize::Legal), "Legal"},
                 {PaperSizes::fromTwips(3515, 5669), "3515 x 5669"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        ASSERT_EQ(readBytes(fixture("every-kind.frm")), FormFileReader::Result::Read);
        design.SheetFormat.Paper = c.paper;
        const QByteArray bytes = written();
        EXPECT_EQ(bytes, withPaperLine(fixture("every-kind.frm"), c.line));
        ASSERT_EQ(readBytes(bytes), FormFileReader::Result::Read);
        ASSERT_TRUE(design.SheetFormat.Paper);
        EXPECT_EQ(*design.SheetFormat.Paper, c.paper);
        // Everything else reads as the file without the paper.
        design.SheetFormat.Paper.reset();
        EXPECT_EQ(written(), fixture("every-kind.frm"));
    }
    // A line that names no paper is read as none.
    ASSERT_EQ(readBytes(withPaperLine(fixture("every-kind.frm"), "wallpaper")),
              FormFileReader::Result::Read);
    EXPECT_FALSE(design.SheetFormat.Paper);
}

TEST_F(FormFileTest, TheLabelShapeRidesOnTheLastHeadLineEarlierReadersSkip) {
    const struct {
        LabelOutline outline;
        QByteArray line;
    } cases[] = {{{LabelShape::Round, 0, 0}, "Round"},
                 {{LabelShape::Ellipse, 0, 0}, "Ellipse"},
                 {{LabelShape::RoundedRectangle, 90, 0}, "Rounded 90"},
                 {{LabelShape::Cd, 0, 1170}, "CD 1170"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        ASSERT_EQ(readBytes(fixture("every-kind.frm")), FormFileReader::Result::Read);
        EXPECT_EQ(design.SheetFormat.Outline, LabelOutline());
        design.SheetFormat.Outline = c.outline;
        const QByteArray bytes = written();
        EXPECT_EQ(bytes, withHeadLine(fixture("every-kind.frm"), 13, c.line));
        ASSERT_EQ(readBytes(bytes), FormFileReader::Result::Read);
        EXPECT_EQ(design.SheetFormat.Outline, c.outline);
    }
    // A line that names no shape reads as a rectangle, in any letter case as a shape.
    ASSERT_EQ(readBytes(withHeadLine(fixture("every-kind.frm"), 13, "triangle 3")),
              FormFileReader::Result::Read);
    EXPECT_EQ(design.SheetFormat.Outline, LabelOutline());
    ASSERT_EQ(readBytes(withHeadLine(fixture("every-kind.frm"), 13, " cd 499 ")),
              FormFileReader::Result::Read);
    EXPECT_EQ(design.SheetFormat.Outline, (LabelOutline{LabelShape::Cd, 0, 499}));
}

TEST_F(FormFileTest, HowATextFitsItsBoxRidesOnLinesAfterItsLastProperty) {
    ASSERT_EQ(readBytes(fixture("hello.frm")), FormFileReader::Result::Read);
    // AutoSize is switched off first, and the file written then is the base every row starts from.
    label(1).AutoSize = false;
    const QByteArray asBefore = written();
    const struct {
        bool shrink;
        bool wrap;
        float smallest;
        QByteArray lines;
    } rows[] = {
        {true, false, 6, "True\r\nFalse\r\n6\r\n"},
        {false, true, 6, "False\r\nTrue\r\n6\r\n"},
        {true, true, 7.5, "True\r\nTrue\r\n7.5\r\n"},
        // A smallest size set and fitting turned off again is kept too.
        {false, false, 4, "False\r\nFalse\r\n4\r\n"},
        // A text that does not fit its box is written as ever.
        {false, false, 6, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lines.toStdString());
        ASSERT_EQ(readBytes(asBefore), FormFileReader::Result::Read);
        label(1).ShrinkToFit = row.shrink;
        label(1).WordWrap = row.wrap;
        label(1).MinimumFontSize = row.smallest;
        const LabelPart made = label(1);
        const QByteArray bytes = written();
        QByteArray expected = asBefore;
        // The shrink, wrap and smallest-size lines follow the drag-mode line that ends the label.
        // The last row writes none of them, since all three hold their defaults.
        expected.replace("\r\ntext\r\n1\r\n", "\r\ntext\r\n1\r\n" + row.lines);
        EXPECT_EQ(bytes, expected);
        ASSERT_EQ(readBytes(bytes), FormFileReader::Result::Read);
        // The whole label must read back equal, not just the three fields.
        EXPECT_EQ(label(1), made);
    }
    // Lines that are no values leave the defaults, as the empty line after the last section does.
    ASSERT_EQ(
        readBody("*TEXT*\r\n1\r\nHi\r\n*PROPERTIES*\r\n12\r\nArial\r\n12\r\nFalse\r\nFalse\r\n"
                 "False\r\n\r\n0\r\n0\r\n300\r\n100\r\n450\r\n285\r\nFalse\r\n0\r\n0\r\n0\r\n\r\n"
                 "text\r\n1\r\nmaybe\r\n\r\nsmall\r\n"),
        FormFileReader::Result::Read);
    EXPECT_FALSE(label(1).ShrinkToFit);
    EXPECT_FALSE(label(1).WordWrap);
    EXPECT_EQ(label(1).MinimumFontSize, 6);
}

TEST_F(FormFileTest, TheDataFileRidesOnTheLineAfterTheHeadThatEarlierReadersPassOver) {
    for (const char* name : {"hello.frm", "every-kind.frm"}) {
        SCOPED_TRACE(name);
        ASSERT_EQ(readBytes(fixture(name)), FormFileReader::Result::Read);
        // Neither fixture has a data file line, so the path reads as empty.
        EXPECT_EQ(design.DataFile, "");
        const QByteArray without = written();
        design.DataFile = "/home/ann/Addresses 2026.csv";
        const QByteArray bytes = written();
        // The path goes on its own line right after the 13-line head, before the label sections.
        EXPECT_EQ(bytes, withHeadLine(without, 14, "/home/ann/Addresses 2026.csv\r\n"));
        ASSERT_EQ(readBytes(bytes), FormFileReader::Result::Read);
        EXPECT_EQ(design.DataFile, "/home/ann/Addresses 2026.csv");
        // The rest of the design reads as the file without it.
        design.DataFile.clear();
        EXPECT_EQ(written(), without);
        // A design read afterwards without a data file has none.
        design.DataFile = "/elsewhere.csv";
        ASSERT_EQ(readBytes(fixture(name)), FormFileReader::Result::Read);
        EXPECT_EQ(design.DataFile, "");
    }
}
