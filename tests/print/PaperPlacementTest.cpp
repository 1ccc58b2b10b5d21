// Where labels land on the paper: at the sheet format's margins from the paper's edges, on every
// device, whatever its printable area.
#include "PdfInspection.h"
#include "RunFixture.h"
#include "print/CalibrationSheet.h"
#include "print/PdfSurface.h"
#include "print/PngSurface.h"
#include "print/SvgSurface.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <functional>
#include <memory>

using namespace PdfInspection;

namespace {

// Sheet formats are measured in twips, 1440 to the inch. A twip length times dpi divided by this
// gives pixels: 720 twips at 100 dpi is 50 pixels.
constexpr double twipsPerInch = 1440;

// The common 30-up address stock: 2 5/8 x 1 inch labels in 3 columns and 10 rows on Letter,
// 0.156 inch from the left edge and half an inch from the top, 2.75 inches apart across.
void addressStock(SheetFormat& format) {
    format.InchesFlag = true;
    format.MillimetersFlag = false;
    format.LabelWidth = 2.625 * twipsPerInch;
    format.LabelHeight = twipsPerInch;
    format.ColumnCount = 3;
    format.RowCount = 10;
    // 0.156 × 1440 is 224.64 twips, which is not a whole number. Later checks therefore compare
    // against the float of this product, or allow a tolerance.
    format.LeftMargin = 0.156 * twipsPerInch;
    format.TopMargin = 0.5 * twipsPerInch;
    // The gap is the pitch less the label width: 2.75 − 2.625 inches = 0.125 inch = 180 twips.
    // Column c therefore starts 3960 × c twips right of the margin. With no row gap, rows follow
    // one another at a one-inch pitch.
    format.ColumnGap = (2.75 - 2.625) * twipsPerInch;
    format.RowGap = 0;
}

// A page rendered as an image at `dpi`, from a file back end's output.
using PageRender = std::function<QImage(const QString& output, int dpi)>;

// Pairs a surface factory with a renderer that reads the surface's output back as a grayscale page
// image. This lets one loop check every file format with the same pixel measurements.
struct FileBackEnd {
    const char* output;
    // The factory gets the output path and dpi. Only the PNG factory uses dpi; the PDF and SVG
    // surfaces ignore it.
    std::function<std::unique_ptr<PrinterSurface>(const QString&, int dpi)> make;
    PageRender render;
};

const FileBackEnd fileBackEnds[] = {
    {"page.pdf",
     [](const QString& path, int) {
         return std::make_unique<PdfSurface>(path, QPageSize(QPageSize::Letter));
     },
     [](const QString& path, int dpi) { return firstPage(path, dpi); }},
    {"page.svg",
     [](const QString& path, int) {
         return std::make_unique<SvgSurface>(path, QPageSize(QPageSize::Letter));
     },
     [](const QString& path, int dpi) {
         // A Letter page at dpi pixels an inch (850 × 1100 at 100 dpi), filled white so that only
         // what the SVG paints counts as ink. render() scales the SVG document to fill this image.
         QImage page(8.5 * dpi, 11 * dpi, QImage::Format_Grayscale8);
         page.fill(Qt::white);
         // The SVG and PNG surfaces write one file per page, named from the output path. Page 1 is
         // the one read back.
         QSvgRenderer svg(PageFileSurface::pageFileName(path, 1));
         QPainter painter(&page);
         svg.render(&painter);
         return page;
     }},
    {"page.png",
     [](const QString& path, int dpi) {
         return std::make_unique<PngSurface>(path, QPageSize(QPageSize::Letter), dpi);
     },
     [](const QString& path, int) {
         return QImage(PageFileSurface::pageFileName(path, 1))
             .convertToFormat(QImage::Format_Grayscale8);
     }},
};

class PaperPlacementTest : public RunFixture {
protected:
    // A solid black half-inch square at the corner of every label.
    void addCornerSquare() {
        // createObject returns an entry whose index selects the new part in Shapebox. The square
        // is 720 twips, half an inch, at the label's origin.
        ShapePart& square = *design.Shapebox.at(design.createObject(ObjectKind::Square)->index);
        square.Left = 0;
        square.Top = 0;
        square.Width = 720;
        square.Height = 720;
        square.FillStyle = 0;
        square.FillColor = 0;
        square.BorderStyle = 0;
    }

    // All output files go in this temporary directory, which is removed along with the fixture.
    QTemporaryDir dir;
};

} // namespace

TEST_F(PaperPlacementTest, LabelsLandAtTheirMarginsFromThePaperEdgesOnEveryFileBackEnd) {
    // With one label on the sheet, the corner square is the only ink on the page, so inkBox bounds
    // exactly that square.
    design.SheetFormat.RowCount = 1;
    design.SheetFormat.ColumnCount = 1;
    addCornerSquare();
    const int dpi = 100;
    const struct {
        float left;
        float top;
    } margins[] = {{0.156f * 1440, 720}, {0, 0}, {100, 200}, {360, 360}, {360, 720}, {1440, 500}};
    for (const FileBackEnd& backEnd : fileBackEnds)
        for (const auto& margin : margins) {
            SCOPED_TRACE(std::string(backEnd.output) + " " + std::to_string(margin.left) + " " +
                         std::to_string(margin.top));
            design.SheetFormat.LeftMargin = margin.left;
            design.SheetFormat.TopMargin = margin.top;
            const QString output = dir.filePath(backEnd.output);
            {
                // The surface lives only in this block, so it is destroyed before render reads its
                // file back. An ASSERT failure here ends the whole test, not just this case.
                const auto surface = backEnd.make(output, dpi);
                ASSERT_EQ(PrintRun(design, state, view, prompts).run(*surface),
                          PrintRun::Outcome::Printed);
                EXPECT_EQ(surface->error(), "");
            }
            const QRect ink = inkBox(backEnd.render(output, dpi));
            // Expected pixel = margin × dpi / 1440. For example, a 1440-twip left margin gives 100
            // pixels and a 500-twip top gives 34.7 pixels, with one pixel allowed either way for
            // rounding.
            EXPECT_NEAR(ink.left(), margin.left * dpi / twipsPerInch, 1);
            EXPECT_NEAR(ink.top(), margin.top * dpi / twipsPerInch, 1);
            // dpi / 2 is integer division: 50 pixels, the 720-twip square.
            EXPECT_NEAR(ink.width(), dpi / 2, 1);
            EXPECT_NEAR(ink.height(), dpi / 2, 1);
        }
    // None of the file back ends raises the unprintable-border warning, even at a zero margin.
    EXPECT_TRUE(prompts.messages().isEmpty()) << "files print on the whole paper";
}

TEST_F(PaperPlacementTest, The30UpAddressStocksLabelsLandOnTheirDieCutsInThePdf) {
    addressStock(design.SheetFormat);
    view.cropMarks = true;
    addText("*Numbering* 1");
    const QString pdf = dir.filePath("addresses.pdf");
    {
        PdfSurface surface(pdf, QPageSize(QPageSize::Letter));
        ASSERT_EQ(PrintRun(design, state, view, prompts).run(surface), PrintRun::Outcome::Printed);
    }
    const SheetFormat& f = design.SheetFormat;
    // 508 dots an inch: twenty pixels a millimetre, so a pixel either way is 0.05 mm.
    const int dpi = 508;
    const double pixelsPerTwip = dpi / twipsPerInch;
    const double pointsPerTwip = 72 / twipsPerInch;
    const QImage page = firstPage(pdf, dpi);
    const double arm = 1.5 * 20; // a millimetre and a half along each crop mark
    for (int r = 1; r <= 30; ++r) {
        SCOPED_TRACE(r);
        const int column = (r - 1) % 3;
        const int row = (r - 1) / 3;
        // The die-cut's corners, measured on the paper.
        const QPointF cut(f.LeftMargin + column * 2.75 * twipsPerInch,
                          f.TopMargin + row * twipsPerInch);
        const QPointF topLeft = cut * pixelsPerTwip;
        const QPointF bottomRight = (cut + QPointF(f.LabelWidth, f.LabelHeight)) * pixelsPerTwip;
        // A point 1.5 mm along each arm from a corner must be dark, so the marks follow the
        // die-cut's edges out from its corners. The marks' 120-twip arms are about 2.1 mm long, so
        // these points lie on them.
        EXPECT_TRUE(darkNear(page, topLeft + QPointF(arm, 0)));
        EXPECT_TRUE(darkNear(page, topLeft + QPointF(0, arm)));
        EXPECT_TRUE(darkNear(page, bottomRight - QPointF(arm, 0)));
        EXPECT_TRUE(darkNear(page, bottomRight - QPointF(0, arm)));
        // A fifth of a millimetre off the cut the paper is white.
        EXPECT_FALSE(darkNear(page, topLeft + QPointF(-4, arm)));
        EXPECT_FALSE(darkNear(page, topLeft + QPointF(arm, -4)));
        // The label's text starts at the cut's left edge.
        const QRectF word = wordBox(pdf, QString::number(r));
        ASSERT_FALSE(word.isNull());
        // Points are twips × 72 / 1440; label 1's cut at 224.64 twips is at 11.232 points. The
        // tolerance is 0.1 mm, about 0.28 points.
        EXPECT_NEAR(word.left(), cut.x() * pointsPerTwip, 0.1 * 72 / 25.4);
    }
    EXPECT_TRUE(prompts.messages().isEmpty());
}

TEST_F(PaperPlacementTest, APrinterPlacesLabelsFromItsOwnPrintableCorner) {
    addressStock(design.SheetFormat);
    addText("X");
    // Printers whose printable areas start a quarter inch and 0.17 inch in from the edges.
    for (const double border : {360.0, 245.0}) {
        SCOPED_TRACE(border);
        // 12240 × 15840 twips is Letter, 8.5 × 11 inches. The last argument is where the printable
        // area starts from the paper's edges.
        RecordingSurface printer(12240, 15840, 4.8, border);
        PrintRun(design, state, view, prompts).run(printer);
        const auto texts = printer.callsOf("text");
        ASSERT_EQ(texts.size(), 30u);
        // Recorded rectangles are relative to the printable area. Adding its corner gives the
        // place on the paper, which must equal the margins whatever the border.
        const QPointF onPaper = texts[0].rect.topLeft() + printer.printableArea().topLeft();
        EXPECT_NEAR(onPaper.x(), 0.156 * twipsPerInch, 1e-3);
        EXPECT_NEAR(onPaper.y(), 720, 1e-3);
        // Label 30 is in the third column, so its left edge is 0.156 + 2 × 2.75 = 5.656 inches
        // from the paper's edge.
        EXPECT_NEAR(texts[29].rect.left() + border, (0.156 + 5.5) * twipsPerInch, 1e-3);
    }
    // Printing adjusts for the border without writing the shifted margin back into the design.
    EXPECT_EQ(design.SheetFormat.LeftMargin, float(0.156 * twipsPerInch));
}

TEST_F(PaperPlacementTest, ALabelInThePrintersUnprintableBorderIsReportedOnce) {
    const QString warning =
        "Label %1 reaches into the border of the paper that the printer cannot print on (it "
        "prints from 0.25 in to 8.25 in across and from 0.25 in to 10.75 in down); what lies "
        "there is not printed.";
    // The default RecordingSurface prints from a quarter inch in, as the message says. At 0.156
    // inch left or 0.1 inch top, label 1 falls in the border; exactly a quarter inch does not. A
    // −10 twip offset moves the left edge to 350 twips. With 11 rows, row 11 starts at 720 + 10 ×
    // 1440 = 15120 twips, so text 400 twips down reaches 15520, past the 15480 limit. The first
    // label of that row is label 31.
    const struct {
        const char* name;
        float left;
        float top;
        int rows;
        float textTop;
        QPointF offset;
        QStringList messages;
    } cases[] = {
        {"left margin 0.156 in", 0.156f * 1440, 720, 10, 0, {}, {warning.arg(1)}},
        {"top margin 0.1 in", 360, 144, 10, 0, {}, {warning.arg(1)}},
        {"margins of a quarter inch", 360, 360, 10, 0, {}, {}},
        {"an offset moves the labels into the border", 360, 360, 10, 0, {-10, 0}, {warning.arg(1)}},
        {"the last row runs into the bottom border", 360, 720, 11, 400, {}, {warning.arg(31)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh Design for each case keeps the text objects of earlier cases off the sheet.
        Design labels;
        addressStock(labels.SheetFormat);
        labels.SheetFormat.LeftMargin = c.left;
        labels.SheetFormat.TopMargin = c.top;
        labels.SheetFormat.RowCount = c.rows;
        LabelPart& text = *labels.Textbox.at(labels.createObject(ObjectKind::Text)->index);
        text.Caption = "X";
        text.Left = 0;
        text.Top = c.textTop;
        // Two sheets, yet the expected list holds a single warning: it is given once a run, not
        // per sheet or per label.
        view.sheetCount = "2";
        RecordingSurface printer;
        printer.setPageOffset(c.offset);
        ScriptedPrompts answered;
        // Eleven rows overflow the page, so the vertical fit question is answered OK. It is then
        // removed from the messages, leaving only the border warnings to compare.
        if (c.rows > 10)
            answered.answer(Prompts::Answer::Ok); // labels may not fit (vertical)
        PrintRun(labels, state, view, answered).run(printer);
        QStringList messages = answered.messages();
        messages.removeAll("Warning! Labels may not fit on page (vertical).  OK to proceed?");
        EXPECT_EQ(messages, c.messages);
        // The border warning does not stop the run: both sheets still begin.
        EXPECT_EQ(printer.pagesBegun(), 2);
    }
}

TEST_F(PaperPlacementTest, TheCalibrationSheetsCornersAreTheDieCutsOnThePaper) {
    addressStock(design.SheetFormat);
    for (const QPointF printableCorner : {QPointF(0, 0), QPointF(360, 360), QPointF(245, 100)}) {
        SCOPED_TRACE(printableCorner.x());
        // labelCorners returns corners relative to the given printable corner. Adding the corner
        // back must land on the die-cut for each of the three corners tried.
        const std::vector<QPointF> corners =
            CalibrationSheet::labelCorners(design.SheetFormat, printableCorner);
        ASSERT_FALSE(corners.empty());
        EXPECT_NEAR(corners.front().x() + printableCorner.x(), 0.156 * twipsPerInch, 1e-3);
        EXPECT_NEAR(corners.front().y() + printableCorner.y(), 720, 1e-3);
    }
}
