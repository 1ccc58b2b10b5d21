/*
 * Checks the printer surfaces. A recording surface keeps each drawing call so that text placement,
 * line handling and metrics can be checked, and PDF, SVG and PNG surfaces write real files.
 * drawTwoPages drives the same call sequence through any surface. Each file surface lives in its
 * own block or owning pointer, so it is closed before its output is read. Errors come back through
 * error() as "Cannot write" with the file's name and the system's message, and a PNG page that is
 * too large is refused before any file exists.
 */
#include "print/PageFileSurface.h"
#include "print/PdfSurface.h"
#include "print/PngSurface.h"
#include "print/RecordingSurface.h"
#include "print/SvgSurface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Gives an empty array when the file cannot be opened, so a missing file fails the content checks
// that follow.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Draws a text and a box on page one and a text on page two, then calls newPage with nothing after
// it, then endDoc. The tests count on that last, empty page never being begun.
void drawTwoPages(PrinterSurface& surface) {
    surface.printLine("Page one");
    surface.FillStyle = 0;
    surface.box({0, 1000}, {1440, 2440}, Qt::black);
    surface.newPage();
    surface.printLine("Page two");
    surface.newPage();
    surface.endDoc();
}

} // namespace

TEST(PrinterSurface, PrintReturnsToTheOriginsLeftEdgeAtEachLineEnd) {
    RecordingSurface surface;
    // Negative scale offsets move the origin in from the paper's corner: with -500 and -700,
    // drawing position (0, 0) is recorded at (500, 700), and each new line starts back at x 500,
    // not at the paper's edge.
    surface.ScaleLeft = -500;
    surface.ScaleTop = -700;
    surface.print("one\r\ntwo");
    const double line = surface.lineHeight();
    const auto texts = surface.callsOf("text");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].rect.topLeft(), QPointF(500, 700));
    EXPECT_EQ(texts[1].rect.topLeft(), QPointF(500, 700 + line));
    EXPECT_DOUBLE_EQ(surface.CurrentX, surface.textWidth("two"));
    surface.endLine();
    EXPECT_EQ(surface.CurrentX, 0);
    EXPECT_DOUBLE_EQ(surface.CurrentY, 2 * line);
    // The width of several lines is the width of the widest one, and the height is the line count
    // times lineHeight.
    EXPECT_DOUBLE_EQ(surface.textWidth("a\r\nwide line\r\nb"), surface.textWidth("wide line"));
    EXPECT_DOUBLE_EQ(surface.textHeight("a\r\nb"), 2 * line);
}

TEST(PrinterSurface, TextMeasuresInTwipsOfTheFontSize) {
    RecordingSurface surface;
    surface.FontName = "Arial";
    surface.FontSize = 9;
    const double small = surface.textWidth("Hello World");
    surface.FontSize = 18;
    EXPECT_NEAR(surface.textWidth("Hello World"), 2 * small, small * 0.02);
    // 18-point type is a quarter inch high, give or take the font's line gap.
    EXPECT_GT(surface.lineHeight(), 360);
    EXPECT_LT(surface.lineHeight(), 480);
}

TEST(PrinterSurface, AnEmptyPageAfterTheLastNewPageIsNotSent) {
    RecordingSurface surface;
    drawTwoPages(surface);
    // newPage is called twice, but only two pages are begun and ended. A surface that only
    // receives endDoc begins no page at all.
    EXPECT_EQ(surface.pagesBegun(), 2);
    EXPECT_EQ(surface.callsOf("endPage").size(), 2u);
    EXPECT_TRUE(surface.ended());
    RecordingSurface unused;
    unused.endDoc();
    EXPECT_EQ(unused.pagesBegun(), 0);
}

TEST(PrinterSurface, PdfHoldsOnePagePerSheetWithRealText) {
    QTemporaryDir dir;
    const QString path = dir.filePath("out.pdf");
    {
        PdfSurface surface(path, QPageSize(QPageSize::Letter));
        EXPECT_DOUBLE_EQ(surface.paperWidth(), 12240);
        EXPECT_DOUBLE_EQ(surface.paperHeight(), 15840);
        drawTwoPages(surface);
        EXPECT_TRUE(surface.error().isEmpty());
    }
    const QByteArray pdf = contentsOf(path);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    // The three separators after "/Type /Page" keep "/Type /Pages" from being counted.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "),
              2);
    EXPECT_TRUE(pdf.contains("/FontFile")) << "text is embedded as text with its font";
}

TEST(PrinterSurface, NoFileIsWrittenWhenNothingWasDrawn) {
    QTemporaryDir dir;
    {
        PdfSurface pdf(dir.filePath("none.pdf"), QPageSize(QPageSize::A4));
        // A4 is 297 mm high: 297 / 25.4 × 1440 ≈ 16838 twips.
        EXPECT_NEAR(pdf.paperHeight(), 297 / 25.4 * 1440, 0.5);
        PngSurface png(dir.filePath("none.png"), QPageSize(QPageSize::A4));
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(PrinterSurface, SvgAndPngWriteOneFilePerPage) {
    QTemporaryDir dir;
    {
        SvgSurface svg(dir.filePath("sheet.svg"), QPageSize(QPageSize::Letter));
        drawTwoPages(svg);
        PngSurface png(dir.filePath("sheet.png"), QPageSize(QPageSize::Letter), 100);
        drawTwoPages(png);
    }
    EXPECT_TRUE(contentsOf(dir.filePath("sheet-1.svg")).contains("Page one"));
    EXPECT_TRUE(contentsOf(dir.filePath("sheet-2.svg")).contains("Page two"));
    EXPECT_FALSE(QFile::exists(dir.filePath("sheet-3.svg")));
    const QImage first(dir.filePath("sheet-1.png"));
    // Letter paper at 100 dots an inch is 8.5 × 100 = 850 by 11 × 100 = 1100 pixels.
    ASSERT_EQ(first.size(), QSize(850, 1100));
    // A file prints on the whole paper, its page coordinates are the paper's: the box of page
    // one lies at (0, 1000) to (1440, 2440) twips, that is (0, 69) to (100, 169) pixels at 100
    // dots an inch.
    EXPECT_EQ(first.pixelColor(5, 75), QColor(Qt::black));
    EXPECT_EQ(first.pixelColor(95, 165), QColor(Qt::black));
    EXPECT_EQ(first.pixelColor(50, 60), QColor(Qt::white));
    EXPECT_EQ(first.pixelColor(105, 100), QColor(Qt::white));
    EXPECT_TRUE(QFile::exists(dir.filePath("sheet-2.png")));
    // The page number goes before the last suffix of the file name only. A dot in a folder name
    // does not count, and a name without a suffix gets the number at its end.
    EXPECT_EQ(PageFileSurface::pageFileName("/a/b.c/out", 3), "/a/b.c/out-3");
    EXPECT_EQ(PageFileSurface::pageFileName("x.tar.png", 1), "x.tar-1.png");
    // The pattern takes page numbers from 1 without leading zeros, with the same base name and
    // suffix, and rejects the unnumbered name.
    const QRegularExpression pages = PageFileSurface::pageFileNames("/a/x.tar.png");
    for (const char* name : {"x.tar-1.png", "x.tar-12.png"})
        EXPECT_TRUE(pages.match(name).hasMatch()) << name;
    for (const char* name : {"x.tar-0.png", "x.tar-01.png", "x.tar-1.svg", "x-1.png", "x.tar.png"})
        EXPECT_FALSE(pages.match(name).hasMatch()) << name;
}

namespace {

// A file back end writing to `path`, and the file its first page goes to.
struct FileBackEnd {
    // The name passed to make, and the file the first page lands in: the PDF itself, or "-1"
    // inserted for back ends that write one file per page.
    const char* output;
    const char* firstFile;
    std::function<std::unique_ptr<PrinterSurface>(const QString&)> make;
};

const FileBackEnd fileBackEnds[] = {
    {"out.pdf", "out.pdf",
     [](const QString& path) {
         return std::make_unique<PdfSurface>(path, QPageSize(QPageSize::Letter));
     }},
    {"out.svg", "out-1.svg",
     [](const QString& path) {
         return std::make_unique<SvgSurface>(path, QPageSize(QPageSize::Letter));
     }},
    {"out.png", "out-1.png",
     [](const QString& path) {
         return std::make_unique<PngSurface>(path, QPageSize(QPageSize::Letter), 50);
     }},
};

} // namespace

TEST(PrinterSurface, AFileThatCannotBeWrittenIsReportedInTheSystemsWords) {
    for (const FileBackEnd& backEnd : fileBackEnds) {
        SCOPED_TRACE(backEnd.output);
        const auto surface = backEnd.make(QStringLiteral("/nonexistent-folder/") + backEnd.output);
        drawTwoPages(*surface);
        EXPECT_EQ(surface->error().toStdString(), std::string("Cannot write /nonexistent-folder/") +
                                                      backEnd.firstFile +
                                                      ": No such file or directory");
    }
}

TEST(PrinterSurface, AFullDeviceIsReportedInTheSystemsWords) {
    for (const FileBackEnd& backEnd : fileBackEnds) {
        SCOPED_TRACE(backEnd.output);
        QTemporaryDir dir;
        // The first page's file is made a link to /dev/full, so it opens but every write fails
        // with "No space left on device".
        ASSERT_TRUE(QFile::link("/dev/full", dir.filePath(backEnd.firstFile)));
        const auto surface = backEnd.make(dir.filePath(backEnd.output));
        drawTwoPages(*surface);
        EXPECT_EQ(surface->error().toStdString(),
                  "Cannot write " + dir.filePath(backEnd.firstFile).toStdString() +
                      ": No space left on device");
        // Written through, never replaced by a file of its own.
        EXPECT_FALSE(QFileInfo("/dev/full").isFile());
    }
}

TEST(PrinterSurface, APngPageOverThePixelBudgetIsRefusedBeforeItIsMade) {
    // A 60-inch square page at 1200 dots an inch is 72000 pixels a side, about 5184 megapixels.
    // Letter at 1200 is 10200 × 13200, about 135 megapixels, which is under the 400 limit.
    const QPageSize huge(QSizeF(60, 60), QPageSize::Inch, "huge", QPageSize::ExactMatch);
    EXPECT_EQ(PngSurface::overBudget(QPageSize(QPageSize::Letter), 1200), std::nullopt);
    const QString refusal = "A PNG page of 72000 x 72000 pixels is over the limit of 400 "
                            "megapixels; choose a lower resolution or smaller paper.";
    EXPECT_EQ(PngSurface::overBudget(huge, 1200), refusal);
    QTemporaryDir dir;
    {
        PngSurface png(dir.filePath("huge.png"), huge, 1200);
        drawTwoPages(png);
        EXPECT_EQ(png.error(), refusal);
    }
    // The refused page leaves no file behind.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}
