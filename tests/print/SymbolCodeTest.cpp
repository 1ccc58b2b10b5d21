// The symbologies libzint encodes: printed to PDF, rendered and scanned back to their value;
// texts a symbology cannot take draw nothing; symbols fill their object's box.
#include "print/SymbolCode.h"
#include "print/PdfSurface.h"
#include "print/RecordingSurface.h"

#include "PdfInspection.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using PdfInspection::runTool;

// The box is in twips. The scanner is an external tool that is run with the options, with the
// image path appended after them.
struct ScanCase {
    BarcodeSymbology symbology;
    QString text;
    QSizeF box;
    QString scanned; // what a scanner reads: the check digit added where it was left out
    QString scanner;
    QStringList options;
};

// Lets googletest name each parameter row by symbology and text in its output.
void PrintTo(const ScanCase& row, std::ostream* out) {
    *out << BarcodeSymbologies::displayName(row.symbology).toStdString() << " "
         << row.text.toStdString();
}

class SymbolScan : public ::testing::TestWithParam<ScanCase> {};

} // namespace

TEST_P(SymbolScan, PrintedToPdfScansBackToItsValue) {
    const ScanCase& row = GetParam();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("code.pdf");
    {
        PdfSurface surface(pdf, QPageSize(QSizeF(4, 3), QPageSize::Inch));
        // Offsets of -360 put the symbol a quarter inch in from the paper's top left corner.
        // FillStyle and DrawStyle are set to other values first, so the test shows that
        // PrintSymbolCode chooses its own.
        surface.ScaleLeft = -360;
        surface.ScaleTop = -360;
        surface.FillStyle = 1;
        surface.DrawStyle = 0;
        ASSERT_TRUE(PrintSymbolCode(surface, row.symbology, row.text, row.box));
        // Ends as it found the pen: the next object sets what it needs.
        EXPECT_EQ(surface.DrawStyle, 5);
        surface.endDoc();
        ASSERT_TRUE(surface.error().isEmpty());
    }
    // Renders the PDF at 300 dots an inch in grey into a single file, code.png, which the scanner
    // then reads.
    runTool("pdftoppm", {"-r", "300", "-gray", "-png", "-singlefile", pdf, dir.filePath("code")});
    const QByteArray scanned =
        runTool(row.scanner, row.options + QStringList{dir.filePath("code.png")});
    EXPECT_EQ(QString::fromUtf8(scanned).trimmed(), row.scanned);
}

// The scanner must read the full value. The twelve-digit EAN-13 text reads back with its check
// digit 1 added, and the thirteen-digit text with that check digit reads the same. The
// eleven-digit UPC-A text reads back with 2 added. Each zbarimg row disables every decoder and
// enables only the ones listed.
INSTANTIATE_TEST_SUITE_P(
    EachSymbology, SymbolScan,
    ::testing::Values(ScanCase{BarcodeSymbology::Code128,
                               "Pressfolio-128 lower",
                               {2880, 720},
                               "Pressfolio-128 lower",
                               "zbarimg",
                               {"--quiet", "--raw", "-Sdisable", "-Scode128.enable"}},
                      ScanCase{BarcodeSymbology::Ean13,
                               "400638133393",
                               {1800, 720},
                               "4006381333931",
                               "zbarimg",
                               {"--quiet", "--raw", "-Sdisable", "-Sean13.enable"}},
                      ScanCase{BarcodeSymbology::Ean13,
                               "4006381333931",
                               {1800, 720},
                               "4006381333931",
                               "zbarimg",
                               {"--quiet", "--raw", "-Sdisable", "-Sean13.enable"}},
                      ScanCase{
                          BarcodeSymbology::UpcA,
                          "03600029145",
                          {1800, 720},
                          "036000291452",
                          "zbarimg",
                          {"--quiet", "--raw", "-Sdisable", "-Sean13.enable", "-Supca.enable"}},
                      ScanCase{BarcodeSymbology::QrCode,
                               "https://pressfolio.example/card?id=42",
                               {1440, 1440},
                               "https://pressfolio.example/card?id=42",
                               "zbarimg",
                               {"--quiet", "--raw", "-Sdisable", "-Sqrcode.enable"}},
                      ScanCase{BarcodeSymbology::DataMatrix,
                               "Data Matrix 2024",
                               {1080, 1440},
                               "Data Matrix 2024",
                               "dmtxread",
                               {"--stop-after=1"}}));

TEST(SymbolCode, TextsTheSymbologyCannotTakeDrawNothing) {
    const struct {
        BarcodeSymbology symbology;
        QString text;
        bool valid; // blank texts are not invalid: nothing to print
    } rows[] = {
        {BarcodeSymbology::Ean13, "4006381333932", false}, // wrong check digit
        {BarcodeSymbology::Ean13, "40063813339A", false},
        {BarcodeSymbology::Ean13, "EAN", false},
        {BarcodeSymbology::Ean13, "40063813339", false}, // one digit short
        {BarcodeSymbology::Ean13, "40063813339311", false},
        {BarcodeSymbology::UpcA, "036000291453", false},
        {BarcodeSymbology::UpcA, "0360002914X", false},
        {BarcodeSymbology::Code128, QStringLiteral(u"Snow \u2603"), false}, // outside Latin-1
        {BarcodeSymbology::QrCode, QString(8000, u'9'), false}, // too long for any version
        {BarcodeSymbology::DataMatrix, "  ", true},
        {BarcodeSymbology::Ean13, "", true},
    };
    // Every row must leave the recorded calls empty. The return value is false for texts the
    // symbology rejects and true for blank texts, which print nothing.
    for (const auto& row : rows) {
        RecordingSurface surface;
        EXPECT_EQ(PrintSymbolCode(surface, row.symbology, row.text, {1800, 720}), row.valid)
            << row.text.toStdString();
        EXPECT_TRUE(surface.calls.empty()) << row.text.toStdString();
    }
}

TEST(SymbolCode, ALinearCodeFillsItsBoxAndAMatrixCodeKeepsSquareModules) {
    const struct {
        BarcodeSymbology symbology;
        QString text;
        QSizeF box;
        QSizeF drawn; // the extent of the bars
    } rows[] = {
        {BarcodeSymbology::Code128, "ABC", {3000, 500}, {3000, 500}},
        {BarcodeSymbology::Ean13, "4006381333931", {2000, 900}, {2000, 900}},
        // Version 1: 21 x 21 modules, as large as the narrower side allows.
        {BarcodeSymbology::QrCode, "1", {2100, 1050}, {1050, 1050}},
        {BarcodeSymbology::DataMatrix, "1", {500, 1000}, {500, 500}},
    };
    // Linear codes are stretched to the whole box. Matrix codes stay square at the narrower side:
    // QR version 1 has 21 modules, so in a 2100 × 1050 box each module is 1050 / 21 = 50 twips and
    // the symbol is 1050 square.
    for (const auto& row : rows) {
        RecordingSurface surface;
        surface.ScaleLeft = -1000;
        // With the origin moved, the bars must start at (1000, 2000), so the symbol's top left
        // corner lies on the origin.
        surface.ScaleTop = -2000;
        ASSERT_TRUE(PrintSymbolCode(surface, row.symbology, row.text, row.box));
        QRectF drawn;
        for (const RecordingSurface::Call& call : surface.callsOf("box")) {
            EXPECT_EQ(call.fillStyle, 0);
            EXPECT_EQ(call.fillColour, QColor(Qt::black));
            EXPECT_EQ(call.drawStyle, 5);
            // The union of the normalised rectangles gives the bars' overall extent even if a
            // rectangle was recorded with its corners swapped.
            drawn |= call.rect.normalized();
        }
        EXPECT_NEAR(drawn.left(), 1000, 0.01) << row.text.toStdString();
        EXPECT_NEAR(drawn.top(), 2000, 0.01) << row.text.toStdString();
        EXPECT_NEAR(drawn.width(), row.drawn.width(), 0.01) << row.text.toStdString();
        EXPECT_NEAR(drawn.height(), row.drawn.height(), 0.01) << row.text.toStdString();
    }
}
