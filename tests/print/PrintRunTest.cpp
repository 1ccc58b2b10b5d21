/*
 * Drives PrintRun end to end against recording surfaces. Most tests set up the fixture's design,
 * view and state, call run(), then read back the drawing calls recorded per page, the prompts
 * shown and the state the run leaves behind. The tests cover where labels land under margins and
 * start positions, crop marks, and the checks that refuse a run before anything is drawn. They
 * also cover import files that feed records until they run out, serial numbering, stops, failed
 * writes, barcode warnings and symbol caching, and resuming a run at a checkpoint. The two local
 * surfaces specialise NullSurface and RecordingSurface: one checks runs too long to record, and
 * the other fails its write at a chosen page.
 */
#include "NullSurface.h"
#include "RunFixture.h"
#include "StraddlingImportFile.h"
#include "print/PngSurface.h"
#include "render/BarcodeSymbolCache.h"

#include <QImage>
#include <QTemporaryDir>
#include <map>

namespace {

// Checks runs too long to record call by call: every label prints its record and its serial
// number, each the label's place in the run counted from 1.
class PlaceCheckingSurface : public NullSurface {
public:
    // Every label in these runs draws exactly two texts, so the label count is half the text
    // count.
    qint64 labels() const { return texts_ / 2; }
    qint64 misplaced = 0;

protected:
    void drawText(const QPointF&, const QString& text) override {
        // Texts 2k − 2 and 2k − 1 (counted from 0) belong to label k. For example, texts 4 and 5
        // give place 3, and both must read "3".
        const qint64 place = texts_++ / 2 + 1;
        misplaced += text != QString::number(place);
    }

private:
    // Counted over the whole run, across every page.
    qint64 texts_ = 0;
};

// An import file of `count` records "Name n","City n".
QString writeRecords(const QTemporaryDir& dir, int count, const QString& name = "import.txt") {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // Each record is one line ending in CR LF, with both fields quoted.
    for (int i = 1; i <= count; ++i)
        file.write(QStringLiteral("\"Name %1\",\"City %1\"\r\n").arg(i).toUtf8());
    // The Merge File Editor ends its files with an empty line.
    file.write("\r\n");
    return path;
}

// A solid red image, so a painted copy can be found on a page by its colour.
QString writeImage(const QTemporaryDir& dir) {
    const QString path = dir.filePath("logo.png");
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    EXPECT_TRUE(image.save(path));
    return path;
}

} // namespace

using PrintRunTest = RunFixture;

TEST_F(PrintRunTest, LabelsLandAtTheirPositionsWithTheMarginsShiftedForTheRun) {
    // 200 twips lies under the quarter-inch (360-twip) printable start, so labels get a negative x
    // in printable coordinates.
    design.SheetFormat.LeftMargin = 200;
    addText("X");
    EXPECT_EQ(run(), PrintRun::Outcome::Printed);
    const auto texts = surface.callsOf("text");
    ASSERT_EQ(texts.size(), 30u);
    // The printable area starts a quarter inch in: a margin under it is not clamped, the
    // labels land 200 twips from the paper's edge.
    const double x = 200 - 360;
    EXPECT_EQ(texts[0].rect.topLeft(), QPointF(x, 360));
    // 4020 twips is this format's column pitch and 1440 its row pitch. y = 360 is the 720-twip top
    // margin less the 360-twip border.
    EXPECT_EQ(texts[2].rect.topLeft(), QPointF(x + 2 * 4020, 360)); // r = C: column C, row 0
    EXPECT_EQ(texts[3].rect.topLeft(), QPointF(x, 360 + 1440));     // r = C + 1: column 1, row 1
    EXPECT_EQ(texts[29].rect.topLeft(), QPointF(x + 2 * 4020, 360 + 9 * 1440));
    // The run works on shifted margins but leaves the state's format holding the margins it
    // started with.
    EXPECT_EQ(state.SheetFormat.LeftMargin, 200) << "the run gives its margins back";
    EXPECT_EQ(state.SheetFormat.TopMargin, 720);
    EXPECT_EQ(design.SheetFormat.LeftMargin, 200);
    EXPECT_EQ(surface.pagesBegun(), 1);
    EXPECT_TRUE(surface.ended());
    EXPECT_EQ(view.status, "") << "no import file: the status is emptied";
    EXPECT_FALSE(view.busy);
}

TEST_F(PrintRunTest, CropMarksOutlineEveryLabelInTheLastTextColour) {
    view.cropMarks = true;
    design.SheetFormat.ColumnCount = 0;
    // 0x0000FF prints as red, so the value is read with red in the low byte.
    addText("Red").ForeColor = 0x0000FF;
    run();
    EXPECT_EQ(state.SheetFormat.ColumnCount, 1) << "a column count of 0 is taken as 1";
    EXPECT_EQ(state.SheetFormat.CropMarks, 1);
    EXPECT_EQ(design.SheetFormat.ColumnCount, 0) << "the run never writes the design";
    const auto lines = surface.callsOf("line");
    // Ten lines for each label, and the sheet has ten labels: a single column of ten rows, since
    // the column count of 0 is taken as 1.
    ASSERT_EQ(lines.size(), 10u * 10);
    const double x = 0, y = 360, w = 3780, h = 1440;
    // For each corner there are two 120-twip arms along the label's edges. Then come two 12-twip
    // ticks pointing outward from the middle of the top and bottom edges.
    const QRectF expected[] = {
        {QPointF(x, y), QPointF(x + 120, y)},
        {QPointF(x, y), QPointF(x, y + 120)},
        {QPointF(x + w - 120, y), QPointF(x + w, y)},
        {QPointF(x + w, y), QPointF(x + w, y + 120)},
        {QPointF(x, y + h), QPointF(x + 120, y + h)},
        {QPointF(x, y + h), QPointF(x, y + h - 120)},
        {QPointF(x + w - 120, y + h), QPointF(x + w, y + h)},
        {QPointF(x + w, y + h), QPointF(x + w, y + h - 120)},
        {QPointF(x + w / 2, y), QPointF(x + w / 2, y - 12)},
        {QPointF(x + w / 2, y + h), QPointF(x + w / 2, y + h + 12)},
    };
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].rect, expected[i]);
        EXPECT_EQ(lines[i].drawWidth, 1);
        // A label's marks are drawn before its own text, so the first label's marks use the
        // starting black.
        EXPECT_EQ(lines[i].colour, QColor(Qt::black)) << "black before any text";
    }
    EXPECT_EQ(lines[10].colour, QColor(Qt::red)) << "then the colour of the text drawn last";
    EXPECT_EQ(lines[10].rect.topLeft(), QPointF(0, 360 + 1440));
}

TEST_F(PrintRunTest, ChecksThatRefuseTheRunPrintNothing) {
    QTemporaryDir dir;
    const QString records = writeRecords(dir, 3);
    struct Case {
        const char* name;
        QString count;
        QString caption;
        QString importFile;
        QString message;
    };
    // With a count of 0 and no scripted answer, the sheet-count question goes unanswered and the
    // run is refused. The other cases pair an import placeholder with an import file wrongly: one
    // without the other, or a file that does not exist.
    const Case cases[] = {
        {"no sheet count, cancelled", "0", "X", "", "Enter number of sheets to be printed"},
        {"placeholder without file", "1", "*Import*[1]", "",
         "Please specify file name for imported text."},
        {"file without placeholder", "1", "X", records,
         "There is an import file, but no import fields are specified'"},
        {"file not found", "1", "*Import*[1]", dir.filePath("gone.txt"),
         dir.filePath("gone.txt") + " import file not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the objects and the shown prompts isolates each case, so exactly one prompt is
        // counted per case.
        design.clear();
        addText(c.caption);
        view.sheetCount = c.count;
        view.importFile = c.importFile;
        prompts.shown.clear();
        EXPECT_EQ(run(), PrintRun::Outcome::Refused);
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].text, c.message);
        EXPECT_TRUE(surface.calls.empty());
        EXPECT_EQ(surface.pagesBegun(), 0);
        EXPECT_FALSE(view.busy);
        // A refused run leaves the state's top margin at its unshifted 720.
        EXPECT_EQ(state.SheetFormat.TopMargin, 720);
    }
}

TEST_F(PrintRunTest, SheetsBeyondAnyStockAndCountsBeyondAnyRunAreRefused) {
    const QString tooManyLabels =
        "A sheet of %1 rows and %2 columns holds %3 labels, more than any label stock (at most "
        "10000).";
    const QString tooManySheets = "One run prints at most 1000000 sheets.";
    struct Case {
        const char* name;
        qint16 rows;
        qint16 columns;
        QString count;
        QString reply;
        QString message;
    };
    // 32767 × 32767 = 1073676289 and 101 × 100 = 10100 both exceed 10000 labels a sheet. The
    // answered counts, including one past the int range and 1e300, all exceed 1000000 sheets. An
    // empty count also asks the question, like a count of 0.
    const Case cases[] = {
        {"a billion labels a sheet", 32767, 32767, "1", "",
         tooManyLabels.arg(32767).arg(32767).arg(1073676289)},
        {"one row more than the largest sheet", 101, 100, "1", "",
         tooManyLabels.arg(101).arg(100).arg(10100)},
        {"an answer of 99999999999 sheets", 10, 3, "0", "99999999999", tooManySheets},
        {"an answer of 1e300 sheets", 10, 3, "", "1e300", tooManySheets},
        {"one sheet more than a run prints", 10, 3, "0", "1000001", tooManySheets},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        design.clear();
        addText("X");
        design.SheetFormat.RowCount = c.rows;
        design.SheetFormat.ColumnCount = c.columns;
        view.sheetCount = c.count;
        if (!c.reply.isEmpty())
            prompts.answerInput(c.reply);
        prompts.shown.clear();
        EXPECT_EQ(run(), PrintRun::Outcome::Refused);
        ASSERT_FALSE(prompts.shown.empty());
        // The last prompt is compared because the sheet-count question may be shown before the
        // refusal.
        EXPECT_EQ(prompts.shown.back().text, c.message);
        EXPECT_EQ(prompts.shown.back().icon, Prompts::Icon::Exclamation);
        EXPECT_TRUE(surface.calls.empty());
        EXPECT_EQ(surface.pagesBegun(), 0);
    }
}

TEST_F(PrintRunTest, TheLargestSheetPrintsAndACountBelowOnePrintsNone) {
    design.SheetFormat.RowCount = 100;
    design.SheetFormat.ColumnCount = 100;
    addText("X");
    // 100 rows of one-inch labels and 100 columns fit on Letter neither way, so both fit questions
    // are answered OK.
    prompts.answer(Prompts::Answer::Ok); // labels may not fit (vertical)
    prompts.answer(Prompts::Answer::Ok); // nor across
    EXPECT_EQ(run(), PrintRun::Outcome::Printed);
    EXPECT_EQ(surface.pagesBegun(), 1);
    // All 10000 positions of the sheet are counted.
    EXPECT_EQ(state.LabelCounter, 10000);
    RecordingSurface second;
    view.sheetCount = "0";
    // A negative answer is not refused here; it simply begins no page.
    prompts.answerInput("-99999999999");
    PrintRun(design, state, view, prompts).run(second);
    EXPECT_EQ(second.pagesBegun(), 0);
}

TEST_F(PrintRunTest, PositionsOffThePaperTakeTheirRecordsButCostNoDrawing) {
    QTemporaryDir dir;
    // Thirty rows of one-inch labels from a quarter inch down: rows 13 to 30 lie below the
    // letter paper's end, whatever leans an inch out of its box.
    design.SheetFormat.RowCount = 30;
    // 180 records fill two sheets of 90 positions: 30 rows of 3.
    view.importFile = writeRecords(dir, 180);
    view.sheetCount = "2";
    view.cropMarks = true;
    addText("*Import*[1]");
    design.Graphicsbox.createAt(1)->Picture = writeImage(dir);
    prompts.answer(Prompts::Answer::Ok); // labels may not fit (vertical)
    EXPECT_EQ(run(), PrintRun::Outcome::Printed);
    ASSERT_EQ(surface.pagesBegun(), 2);
    // Rows 1 to 12 are drawn; the texts of row 12 lie in the last half inch of the paper.
    EXPECT_EQ(textsOnPage(1).size(), 33);
    EXPECT_EQ(textsOnPage(1).last(), "Name 33");
    // The 90 positions of sheet 1 each took a record, drawn or not, so sheet 2 starts at record
    // 91.
    EXPECT_EQ(textsOnPage(2).first(), "Name 91") << "every position took its record";
    // The crop marks and the image are drawn for 36 labels a sheet, 12 rows of 3, at ten marks a
    // label.
    EXPECT_EQ(surface.callsOf("line").size(), 2u * 36 * 10);
    EXPECT_EQ(surface.callsOf("paint").size(), 2u * 36);
    EXPECT_EQ(state.LabelCounter, 180);
}

TEST_F(PrintRunTest, AnObjectOutsideItsLabelPrintsWhereverItLandsOnThePaper) {
    design.SheetFormat.RowCount = 30;
    // The text sits 14400 twips, ten inches, above its label.
    addText("Far", 0, -14400);
    prompts.answer(Prompts::Answer::Ok); // labels may not fit (vertical)
    run();
    int farOnPaper = 0;
    for (const auto& call : surface.callsOf("text"))
        farOnPaper += call.text == "Far" && call.rect.top() < surface.paperHeight();
    // Label rows whose origin lies above 15840 + 14400 twips: 360 + k x 1440 < 30240.
    EXPECT_EQ(farOnPaper, 21 * 3);
}

TEST_F(PrintRunTest, AnEmptySheetCountAsksForOne) {
    addText("X");
    view.sheetCount = "";
    // The answer drives only this run: two pages print, while the view's count is left at "1".
    prompts.answerInput("2");
    EXPECT_EQ(run(), PrintRun::Outcome::Printed);
    EXPECT_EQ(surface.pagesBegun(), 2);
    EXPECT_EQ(view.sheetCount, "1");
}

TEST_F(PrintRunTest, FitWarningsAskBeforeLabelsRunOffThePaper) {
    SheetFormat& format = design.SheetFormat;
    format.RowCount = 5;
    format.ColumnCount = 2;
    format.LabelHeight = 2880;
    format.LabelWidth = 5040;
    format.LeftMargin = 1080;
    addText("X");
    EXPECT_EQ(run(), PrintRun::Outcome::Printed);
    EXPECT_TRUE(prompts.shown.empty()) << "720 + 5 x 2880 = 15120 fits on 15840";

    // Now 1500 + 5 × 2880 = 15900 exceeds 15840, and 2500 + 2 × 5040 = 12580 exceeds the
    // 12240-twip paper width. The vertical question is answered OK, and the horizontal one Cancel,
    // which refuses the run.
    format.TopMargin = 1500;
    format.LeftMargin = 2500;
    prompts.answer(Prompts::Answer::Ok);
    prompts.answer(Prompts::Answer::Cancel);
    EXPECT_EQ(run(), PrintRun::Outcome::Refused);
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[0].text,
              "Warning! Labels may not fit on page (vertical).  OK to proceed?");
    EXPECT_EQ(prompts.shown[0].title, "Warning");
    EXPECT_EQ(prompts.shown[0].buttons, Prompts::Buttons::OkCancel);
    EXPECT_EQ(prompts.shown[0].icon, Prompts::Icon::Exclamation);
    EXPECT_EQ(prompts.shown[1].text,
              "Warning! Labels may not fit on page (horizontal).  OK to proceed?");
    EXPECT_EQ(surface.pagesBegun(), 1) << "only the first run printed";
}

TEST_F(PrintRunTest, AsManySheetsAsTheFileFillsEndsWhenItRunsOut) {
    QTemporaryDir dir;
    view.importFile = writeRecords(dir, 45);
    // "..." asks for as many sheets as the import file fills.
    view.sheetCount = "...";
    // The CR LF in the caption splits it into two lines, which are drawn as two texts per label.
    addText("*Import*[1]\r\n[2]");
    EXPECT_EQ(run(), PrintRun::Outcome::Ended);
    EXPECT_EQ(surface.pagesBegun(), 2);
    EXPECT_EQ(textsOnPage(1).size(), 60);
    EXPECT_EQ(textsOnPage(2).size(), 30) << "15 labels of two lines";
    EXPECT_EQ(textsOnPage(2).first(), "Name 31");
    EXPECT_EQ(textsOnPage(2).last(), "City 45");
    // Running out of records clears the import file, resets the count to "1" and sets
    // ImportExhausted. The run reports Ended rather than Printed.
    EXPECT_EQ(view.importFile, "");
    EXPECT_EQ(view.sheetCount, "1");
    EXPECT_EQ(state.ImportExhausted, 1);
}

TEST_F(PrintRunTest, EveryRecordPrintsOnceInOrderWhenLineEndsStraddleEveryRead) {
    QTemporaryDir dir;
    const StraddlingImportFile records;
    QFile file(dir.filePath("straddling.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(records.bytes);
    file.close();
    view.importFile = file.fileName();
    view.sheetCount = "...";
    addText("*Import*[1]");
    EXPECT_EQ(run(), PrintRun::Outcome::Ended);
    // The drawn texts must equal the file's names one for one. A record lost or doubled where a CR
    // LF pair is split between reads would break the match.
    EXPECT_EQ(surface.texts(), records.names);
}

TEST_F(PrintRunTest, AsManySheetsAsTheFileFillsPrintsEveryRecordNumberedToTheEnd) {
    QTemporaryDir dir;
    QFile file(dir.filePath("many.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 300000 records make 10000 sheets, too many to record call by call, so PlaceCheckingSurface
    // only counts.
    constexpr int records = 300000;
    QByteArray bytes;
    for (int i = 1; i <= records; ++i)
        bytes += QByteArray::number(i) + "\r\n";
    file.write(bytes);
    file.close();
    view.importFile = file.fileName();
    view.sheetCount = "...";
    addText("*Import*[1]");
    // Record i is the bare number i, and numbering starts at 1, so both texts of each label read
    // its place.
    addText("*Numbering* 1", 2000);
    PlaceCheckingSurface checking;
    EXPECT_EQ(PrintRun(design, state, view, prompts).run(checking), PrintRun::Outcome::Ended);
    // The file ends exactly at a sheet's end, and no extra page is begun after it.
    EXPECT_EQ(checking.pagesBegun(), records / 30);
    EXPECT_EQ(checking.labels(), records);
    EXPECT_EQ(checking.misplaced, 0);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(PrintRunTest, AnImportFileThatNeverEndsALineStopsTheRunAtOnceWithAMessage) {
    for (const QString count : {"1", "..."}) {
        SCOPED_TRACE(count.toStdString());
        // /dev/zero never ends a line, so the first read hits the 1048576-byte line limit. This
        // happens both with a typed count and with "...".
        view.importFile = "/dev/zero";
        view.sheetCount = count;
        design.clear();
        addText("*Import*[1]");
        prompts.shown.clear();
        EXPECT_EQ(run(), PrintRun::Outcome::Failed);
        EXPECT_EQ(surface.pagesBegun(), 0) << "no page was begun";
        ASSERT_EQ(prompts.shown.size(), 1u);
        EXPECT_EQ(prompts.shown[0].text, "/dev/zero import file: line 1 is longer than 1048576 "
                                         "bytes. Printing stopped.");
        EXPECT_EQ(prompts.shown[0].icon, Prompts::Icon::Exclamation);
        EXPECT_TRUE(surface.texts().isEmpty());
        // The count is reset to "1" even though the run failed.
        EXPECT_EQ(view.sheetCount, "1");
    }
}

TEST_F(PrintRunTest, RecordsEndingWithASheetFeedNoBlankSheet) {
    QTemporaryDir dir;
    // Thirty records fill exactly one sheet. The read that then finds nothing must not begin a
    // second page.
    view.importFile = writeRecords(dir, 30);
    view.sheetCount = "...";
    addText("*Import*[1]");
    design.Graphicsbox.createAt(1)->Picture = writeImage(dir);
    EXPECT_EQ(run(), PrintRun::Outcome::Ended);
    EXPECT_EQ(surface.pagesBegun(), 1);
    EXPECT_EQ(surface.callsOf("paint").size(), 30u);
    EXPECT_EQ(textsOnPage(1).last(), "Name 30");
    EXPECT_EQ(view.importFile, "");
}

TEST_F(PrintRunTest, WhenTheFileRunsOutTheImagePassStillCompletesTheSheet) {
    QTemporaryDir dir;
    // 40 records for 5 sheets: sheet 2 gets the last 10 records, and the run stops after it.
    view.importFile = writeRecords(dir, 40);
    view.sheetCount = "5";
    addText("*Import*[1]");
    design.Graphicsbox.createAt(1)->Picture = writeImage(dir);
    run();
    EXPECT_EQ(surface.pagesBegun(), 2);
    EXPECT_EQ(textsOnPage(2).size(), 10);
    int imagesOnPage2 = 0;
    for (const auto& call : surface.callsOf("paint"))
        imagesOnPage2 += call.page == 2;
    EXPECT_EQ(imagesOnPage2, 30);
}

TEST_F(PrintRunTest, ATypedCountPrintsAtMostThatManySheetsAndKeepsTheFile) {
    QTemporaryDir dir;
    // Two typed sheets use 60 of the 100 records, so the file is kept for a later run. The status
    // names the last sheet and label printed.
    view.importFile = writeRecords(dir, 100);
    view.sheetCount = "2";
    addText("*Import*[1]");
    EXPECT_EQ(run(), PrintRun::Outcome::Printed);
    EXPECT_EQ(surface.pagesBegun(), 2);
    EXPECT_EQ(view.importFile, dir.filePath("import.txt"));
    EXPECT_EQ(view.status, "Now printing\r\nSheet 2\r\nLabel 30");
}

TEST_F(PrintRunTest, AStopTakesEffectAtTheNextLabelPosition) {
    QTemporaryDir dir;
    view.sheetCount = "3";
    addText("X");
    design.Graphicsbox.createAt(1)->Picture = writeImage(dir);
    // onYield is called as the run goes, so the stop is set once the counter reaches 33.
    view.onYield = [this] {
        if (state.LabelCounter == 33)
            state.StopRequested = 1;
    };
    // Sheet 2 draws the texts of only its first two positions, while the image pass still covers
    // every position of both sheets.
    EXPECT_EQ(run(), PrintRun::Outcome::Ended);
    EXPECT_EQ(surface.pagesBegun(), 2);
    EXPECT_EQ(textsOnPage(2).size(), 2);
    EXPECT_EQ(surface.callsOf("paint").size(), 60u) << "images on all positions of both sheets";
    EXPECT_EQ(view.sheetCount, "1");
    EXPECT_TRUE(surface.ended());
}

TEST_F(PrintRunTest, SerialNumbersCountOnAcrossSheets) {
    design.SheetFormat.RowCount = 5;
    design.SheetFormat.ColumnCount = 2;
    view.sheetCount = "2";
    addText("*Numbering* 100");
    addText("Static");
    run();
    // With 10 labels a sheet (5 × 2), sheet 2 starts at 100 + 10 = 110. Each label draws its
    // number, then "Static".
    EXPECT_EQ(textsOnPage(1).mid(0, 4), (QStringList{"100", "Static", "101", "Static"}));
    EXPECT_EQ(textsOnPage(2).first(), "110");
    EXPECT_EQ(textsOnPage(2).size(), 20);
}

TEST_F(PrintRunTest, LeadingZerosOfAStartValueStayDigitPlaces) {
    design.SheetFormat.RowCount = 5;
    design.SheetFormat.ColumnCount = 2;
    view.sheetCount = "2";
    // The start value as typed into the Numbering prompt, and what each label prints.
    const struct {
        QString typed;
        QStringList firstThree;
        QString firstOfSecondSheet;
    } rows[] = {
        {"0001", {"0001", "0002", "0003"}, "0011"},
        {" 0001", {"0001", "0002", "0003"}, "0011"},
        {"0001 ", {"0001", "0002", "0003"}, "0011"},
        {"0998", {"0998", "0999", "1000"}, "1008"},
        {"9995", {"9995", "9996", "9997"}, "10005"},
        {"09995", {"09995", "09996", "09997"}, "10005"},
    };
    // The typed value sets the digit count: "0998" stays four digits up to 1000, while "9995" + 10
    // grows to 10005. Spaces on either side are dropped.
    const qsizetype objects = std::size(rows);
    for (const auto& row : rows)
        addText("*Numbering* " + row.typed);
    run();
    const QStringList first = textsOnPage(1);
    const QStringList second = textsOnPage(2);
    ASSERT_EQ(first.size(), 10 * objects);
    ASSERT_EQ(second.size(), 10 * objects);
    for (qsizetype object = 0; object < objects; ++object) {
        SCOPED_TRACE(rows[object].typed.toStdString());
        for (qsizetype label = 0; label < 3; ++label)
            EXPECT_EQ(first[label * objects + object], rows[object].firstThree[label]);
        EXPECT_EQ(second[object], rows[object].firstOfSecondSheet);
    }
}

TEST_F(PrintRunTest, ImagesAndRotatedTextsArePaintedOnThePage) {
    QTemporaryDir dir;
    design.SheetFormat.RowCount = 1;
    design.SheetFormat.ColumnCount = 1;
    // The image and rotated text keep the positions createObject gives them on the single label.
    ImagePart& image = *design.Graphicsbox.at(design.createObject(ObjectKind::Image)->index);
    image.Picture = writeImage(dir);
    RotatedPart& rotated =
        *design.Rotextbox.at(design.createObject(ObjectKind::RotatedText)->index);
    rotated.Caption = "Up the side";
    rotated.Angle = 90;
    rotated.BackStyle = 0;
    {
        // The surface is destroyed at the end of the block, before page-1.png is read.
        PngSurface png(dir.filePath("page.png"), QPageSize(QPageSize::Letter), 100);
        PrintRun(design, state, view, prompts).run(png);
    }
    const QImage page(dir.filePath("page-1.png"));
    ASSERT_FALSE(page.isNull());
    // The image's box: (1680, 60) on the label, the label at the paper's (360, 720) corner, so
    // (2040, 780) to (2595, 1335) twips: 142 to 180 and 54 to 92 pixels at 100 dots an inch.
    EXPECT_EQ(page.pixelColor(160, 72), QColor(Qt::red));
    EXPECT_EQ(page.pixelColor(185, 72), QColor(Qt::white));
    // The rotated text's box: (120, 690) sized 375 x 2325 on the label.
    int dark = 0;
    // The rotated box starts at (480, 1410) twips on the paper, which is pixel (48, 141) at 100
    // dpi. The scanned window counts pixels darker than mid-grey.
    for (int y = 98; y < 211; ++y)
        for (int x = 33; x < 59; ++x)
            dark += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(dark, 20);
}

TEST_F(PrintRunTest, StartAtLabelFillsAHalfUsedSheetFromThatPositionOn) {
    // Two rows of the 30-up sheet are used: five records fill positions 7 to 11.
    QTemporaryDir dir;
    view.importFile = writeRecords(dir, 5);
    view.sheetCount = "...";
    // Start at position 7, the first of the third row. The five records fill positions 7 to 11.
    view.first = 7;
    view.cropMarks = true;
    addText("*Import*[1]");
    // The serial number sits 300 twips below the import text on each label.
    addText("*Numbering* 100", 0, 300);
    run();
    QStringList printed;
    std::vector<QPointF> places;
    for (const auto& call : surface.callsOf("text")) {
        printed << call.text;
        places.push_back(call.rect.topLeft());
    }
    EXPECT_EQ(printed, (QStringList{"Name 1", "100", "Name 2", "101", "Name 3", "102", "Name 4",
                                    "103", "Name 5", "104"}));
    ASSERT_EQ(places.size(), 10u);
    // Position r lies in column (r - 1) mod 3 and row (r - 1) div 3 of the shifted margins.
    const auto origin = [](int r) { return QPointF((r - 1) % 3 * 4020, 360 + (r - 1) / 3 * 1440); };
    for (int r = 7; r <= 11; ++r)
        EXPECT_EQ(places[2 * (r - 7)], origin(r)) << "position " << r;
    const auto marks = surface.callsOf("line");
    ASSERT_EQ(marks.size(), 50u) << "crop marks for the five printed labels only";
    // No marks are drawn for the six skipped positions; they begin at position 7.
    EXPECT_EQ(marks.front().rect.topLeft(), origin(7));
    EXPECT_EQ(surface.pagesBegun(), 1);
}

TEST_F(PrintRunTest, StartAtLabelOnlyLeavesTheFirstSheetsPositionsEmpty) {
    view.sheetCount = "2";
    // Only positions 29 and 30 print on sheet 1. Sheet 2 starts again at position 1, at (0, 360).
    view.first = 29;
    addText("*Numbering* 1");
    run();
    EXPECT_EQ(textsOnPage(1), (QStringList{"1", "2"}));
    EXPECT_EQ(textsOnPage(2).size(), 30);
    EXPECT_EQ(textsOnPage(2).first(), "3");
    EXPECT_EQ(surface.callsOf("text")[2].rect.topLeft(), QPointF(0, 360));
}

TEST_F(PrintRunTest, StartAtLabelBeyondTheSheetIsRefused) {
    view.first = 31;
    addText("X");
    EXPECT_EQ(run(), PrintRun::Outcome::Refused);
    EXPECT_EQ(
        prompts.messages(),
        QStringList{"Start at label 31 is beyond the sheet: it holds 30 labels (10 rows of 3)."});
    EXPECT_EQ(surface.pagesBegun(), 0);
    view.first = 30;
    EXPECT_EQ(run(), PrintRun::Outcome::Printed);
    EXPECT_EQ(surface.texts(), QStringList{"X"});
}

TEST_F(PrintRunTest, APrinterOffsetMovesEverythingOnThePage) {
    design.SheetFormat.RowCount = 1;
    design.SheetFormat.ColumnCount = 1;
    view.cropMarks = true;
    addText("X", 100, 200);
    ImagePart& image = *design.Graphicsbox.at(design.createObject(ObjectKind::Image)->index);
    QTemporaryDir dir;
    image.Picture = writeImage(dir);
    image.Left = 300;
    image.Top = 400;
    run();
    // A reference to the first surface's calls, compared with the second run, which uses its own
    // surface.
    const std::vector<RecordingSurface::Call>& plain = surface.calls;
    RecordingSurface moved;
    // The same design is printed again with a page offset, and every drawn box must move by
    // exactly that offset.
    moved.setPageOffset({56.7, -28.35});
    PrintRun(design, state, view, prompts).run(moved);
    ASSERT_EQ(moved.calls.size(), plain.size());
    ASSERT_EQ(moved.callsOf("paint").size(), 1u);
    ASSERT_EQ(moved.callsOf("line").size(), 10u);
    for (size_t i = 0; i < plain.size(); ++i) {
        SCOPED_TRACE(plain[i].op.toStdString());
        EXPECT_EQ(moved.calls[i].rect,
                  plain[i].rect.isNull() ? plain[i].rect : plain[i].rect.translated(56.7, -28.35));
    }
}

namespace {

// A printer whose output cannot be written from the end of page `failingPage` on.
class FailingSurface : public RecordingSurface {
public:
    // failingPage counts from 1, like the page numbers passed to endPage.
    explicit FailingSurface(int failingPage) : failingPage_(failingPage) {}

    // The pages begun on the device.
    int devicePages = 0;

protected:
    // Counts page starts that reach this override, apart from pagesBegun, so the test can tell
    // whether the run started a device page after the failure.
    void beginPage(int) override { ++devicePages; }
    void endPage(int number) override {
        // The error is set only after the page has ended, as a write of that page failing.
        RecordingSurface::endPage(number);
        if (number == failingPage_)
            setError("Cannot write page.pdf: No space left on device");
    }

private:
    int failingPage_;
};

} // namespace

TEST_F(PrintRunTest, AFailedWriteEndsTheRunWithNoLaterPage) {
    QTemporaryDir dir;
    const struct {
        const char* name;
        QString sheetCount;
        bool importing;
        int failingPage;
    } cases[] = {
        {"page 1 of 5", "5", false, 1},
        {"page 3 of 5", "5", false, 3},
        {"page 2 of a million", "1000000", false, 2},
        {"page 1 of an import file's sheets", "...", true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy of the fixture's design for each case, so the text added here does not carry into
        // the next case.
        Design labels = design;
        LabelPart& text = *labels.Textbox.at(labels.createObject(ObjectKind::Text)->index);
        text.Caption = c.importing ? "*Import*[1]" : "*Numbering* 1";
        view.sheetCount = c.sheetCount;
        view.importFile = c.importing ? writeRecords(dir, 300) : QString();
        FailingSurface failing(c.failingPage);
        EXPECT_EQ(PrintRun(labels, state, view, prompts).run(failing), PrintRun::Outcome::Failed);
        EXPECT_EQ(failing.pagesBegun(), c.failingPage);
        EXPECT_EQ(failing.devicePages, c.failingPage);
        // Labels are counted only up to the failed page: 30 a sheet, so page 3 gives 90.
        EXPECT_EQ(int(state.LabelCounter), 30 * c.failingPage) << "no label after the page";
        EXPECT_TRUE(failing.ended());
    }
}

// The value is quoted with its control characters escaped. A value over 40 characters is cut off
// and followed by its length. The label is named by its position and sheet.
TEST_F(PrintRunTest, TheInvalidCodeWarningQuotesTheValueShortAndHarmlessAndNamesItsLabel) {
    const QString tail = " Labels whose %1 value is not valid were printed without it.";
    const QString ean = tail.arg("EAN-13");
    const struct {
        const char* name;
        BarcodeSymbology symbology;
        QString caption;
        int first;
        QString sheetCount;
        QString message;
    } cases[] = {
        {"a terminal's escape sequences", BarcodeSymbology::Ean13, "\x1b]0;owned\x07\x1b[2J", 1,
         "1",
         R"(Label 1 of sheet 1: "\x1b]0;owned\x07\x1b[2J" is not a valid EAN-13 value.)" + ean},
        {"a NUL, a line end, a quote and a backslash", BarcodeSymbology::Ean13,
         QString("12") + QChar(0) + "3\r\n\"\\", 1, "1",
         R"(Label 1 of sheet 1: "12\x003\r\n\"\\" is not a valid EAN-13 value.)" + ean},
        {"a right-to-left override", BarcodeSymbology::Ean13, QString("abc") + QChar(0x202E) + "d",
         1, "1", R"(Label 1 of sheet 1: "abc\u202ed" is not a valid EAN-13 value.)" + ean},
        {"a value of a million characters", BarcodeSymbology::QrCode, QString(1 << 20, 'q'), 1, "1",
         "Label 1 of sheet 1: \"" + QString(40, 'q') +
             "\"... (1048576 characters) is not a valid QR Code value." + tail.arg("QR Code")},
        {"the sheet starts at label 3", BarcodeSymbology::Ean13, "X", 3, "1",
         R"(Label 3 of sheet 1: "X" is not a valid EAN-13 value.)" + ean},
        {"the first invalid value is on the second sheet", BarcodeSymbology::Ean13,
         "*Numbering* 999999999998", 29, "2",
         R"(Label 1 of sheet 2: "1000000000000" is not a valid EAN-13 value.)" + ean},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Design labels = design;
        LabelPart& code = *labels.Textbox.at(labels.createObject(ObjectKind::Barcode)->index);
        code.Caption = c.caption;
        code.Symbology = c.symbology;
        code.Width = 1800;
        code.Height = 720;
        view.first = c.first;
        view.sheetCount = c.sheetCount;
        ScriptedPrompts answered;
        RecordingSurface printer;
        PrintRun(labels, state, view, answered).run(printer);
        // Many labels carry the same invalid value, yet the run shows one message.
        EXPECT_EQ(answered.messages(), QStringList{c.message});
    }
}

TEST_F(PrintRunTest, ACodeIsEncodedOncePerValueHoweverManyLabelsPrintIt) {
    const auto addCode = [&](const QString& caption, float left) {
        LabelPart& code = *design.Textbox.at(design.createObject(ObjectKind::Barcode)->index);
        code.Caption = caption;
        code.Symbology = BarcodeSymbology::QrCode;
        code.Left = left;
        code.Width = 720;
        code.Height = 720;
    };
    addCode("THE SAME ON EVERY LABEL OF 3 SHEETS", 0);
    addCode("*Numbering* 7000001", 1000);
    view.sheetCount = "3";
    // The cache is shared across runs and tests, so only the change in its encode count is
    // checked.
    const qint64 encodesBefore = BarcodeSymbolCache::shared().encodes();
    EXPECT_EQ(run(), PrintRun::Outcome::Printed);
    // Three sheets of 30 labels each.
    EXPECT_EQ(state.LabelCounter, 90);
    // One symbol for the fixed text, one for each of the 90 serial numbers.
    EXPECT_EQ(BarcodeSymbolCache::shared().encodes() - encodesBefore, 1 + 90);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(PrintRunTest, ASheetOfMoreDrawingsThanTheBoundIsRefusedWithTheNumbers) {
    // The bound is objects per label × labels a sheet. For example, 1000 + 3000 + 1 = 4001 objects
    // × 25 labels = 100025, one drawing over it. Exactly 100000 (1000 × 100) is allowed, and 0
    // rows count as one, giving 600 × 200 = 120000.
    const struct {
        const char* name;
        qint16 rows;
        qint16 columns;
        int texts;
        int rotated;
        int images;
        QString refusal; // empty: the sheet is drawn
    } rows[] = {
        {"32767 texts on a 100 x 100 sheet", 100, 100, 32767, 0, 0,
         "32767 objects on each of 10000 labels make 327670000 drawings a sheet, more than a run "
         "draws on one sheet (at most 100000). Use fewer objects or a sheet of fewer labels."},
        {"one drawing over the bound", 25, 1, 1000, 3000, 1, // 4001 x 25
         "4001 objects on each of 25 labels make 100025 drawings a sheet, more than a run draws on "
         "one sheet (at most 100000). Use fewer objects or a sheet of fewer labels."},
        {"exactly the bound", 10, 10, 500, 499, 1, ""},
        {"ten objects on the largest sheet", 100, 100, 10, 0, 0, ""},
        {"no rows count as one row", 0, 200, 600, 0, 0,
         "600 objects on each of 200 labels make 120000 drawings a sheet, more than a run draws "
         "on one sheet (at most 100000). Use fewer objects or a sheet of fewer labels."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        design.clear();
        for (int i = 0; i < row.texts; ++i)
            design.createObject(ObjectKind::Text);
        for (int i = 0; i < row.rotated; ++i)
            design.createObject(ObjectKind::RotatedText);
        for (int i = 0; i < row.images; ++i)
            design.createObject(ObjectKind::Image);
        design.SheetFormat.RowCount = row.rows;
        design.SheetFormat.ColumnCount = row.columns;
        // No refusal comes back as an empty optional, so value_or gives "" for sheets that are
        // drawn.
        EXPECT_EQ(PrintRun::overcrowdedSheet(design, design.SheetFormat).value_or(""), row.refusal);
    }
}

TEST_F(PrintRunTest, ARunOfTooManyDrawingsASheetIsRefusedBeforeAnythingIsDrawn) {
    design.SheetFormat.RowCount = 100;
    design.SheetFormat.ColumnCount = 100;
    for (int i = 0; i < 1000; ++i)
        addText("X");
    // 1000 objects × 10000 labels is refused before any page or label, so the counter stays at 0.
    EXPECT_EQ(run(), PrintRun::Outcome::Refused);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].text.startsWith("1000 objects on each of 10000 labels make "
                                                 "10000000 drawings a sheet"));
    EXPECT_EQ(prompts.shown[0].icon, Prompts::Icon::Exclamation);
    EXPECT_TRUE(surface.calls.empty());
    EXPECT_EQ(state.LabelCounter, 0);
}

namespace {

// What a page shows, call by call, whatever its number.
QStringList drawingOfPage(const RecordingSurface& surface, int page) {
    // Each call becomes one line holding its box, text, colours, styles and font. Two pages match
    // only if every drawn property matches.
    QStringList drawing;
    for (const RecordingSurface::Call& call : surface.calls)
        if (call.page == page)
            drawing << QStringLiteral("%1 %2,%3 %4x%5 '%6' %7 %8 %9 %10 %11 %12 %13 %14")
                           .arg(call.op)
                           .arg(call.rect.x())
                           .arg(call.rect.y())
                           .arg(call.rect.width())
                           .arg(call.rect.height())
                           .arg(call.text, call.colour.name())
                           .arg(call.fillStyle)
                           .arg(call.fillColour.name())
                           .arg(call.drawStyle)
                           .arg(call.drawWidth)
                           .arg(call.fontName)
                           .arg(call.fontSize)
                           .arg(call.bold);
    return drawing;
}

} // namespace

TEST_F(PrintRunTest, ARunTakenUpAtACheckpointDrawsItsSheetsAsTheWholeRunDoesAndOnlyThose) {
    QTemporaryDir dir;
    const QString records = writeRecords(dir, 300); // ten sheets of 30
    view.importFile = records;
    view.sheetCount = "...";
    view.cropMarks = true;
    // An object with no text, so the recorded pages also hold something other than texts.
    design.createObject(ObjectKind::Square);
    LabelPart& name = addText("*Import*[1]");
    name.ForeColor = 0x0000FF;
    name.FontBold = true;
    // Red, drawn last: the next sheet's first crop marks are drawn in it.
    addText("*Numbering* 1", 0, 300).ForeColor = 0x0000FF;
    // Keyed by sheet; try_emplace keeps the first checkpoint given for each sheet.
    std::map<qint64, PrintRunCheckpoint> checkpoints;
    PrintRun whole(design, state, view, prompts);
    whole.keepCheckpoints(
        [&](const PrintRunCheckpoint& at) { checkpoints.try_emplace(at.sheet, at); });
    EXPECT_EQ(whole.run(surface), PrintRun::Outcome::Ended);
    ASSERT_EQ(surface.pagesBegun(), 10);
    // The eleventh sheet is looked at and found to have no record.
    ASSERT_EQ(checkpoints.size(), 11u);
    // Six finished sheets of 30 labels come before sheet 7.
    EXPECT_EQ(checkpoints.at(7).LabelCounter, 180);
    // On a quarter-inch printer the crop marks reach into its border, which the run says once.
    const QStringList wholeSaid = prompts.messages();

    // A fresh state, view and surface share only the design and the file with the whole run, so
    // the resumed run can draw from the checkpoint alone.
    PrintRunState resumedState;
    RecordedRunView resumedView;
    resumedView.importFile = records;
    resumedView.sheetCount = "...";
    resumedView.cropMarks = true;
    RecordingSurface resumed;
    PrintRun fromSheet7(design, resumedState, resumedView, prompts);
    fromSheet7.resumeAt(checkpoints.at(7));
    EXPECT_EQ(fromSheet7.run(resumed), PrintRun::Outcome::Ended);
    // Sheets 7 to 10 become pages 1 to 4 of the resumed run, compared with pages 7 to 10 of the
    // whole one.
    ASSERT_EQ(resumed.pagesBegun(), 4);
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        const QStringList drawn = drawingOfPage(resumed, page);
        EXPECT_EQ(drawn.join('\n').toStdString(),
                  drawingOfPage(surface, page + 6).join('\n').toStdString());
        EXPECT_TRUE(
            drawn.join('\n').contains(QStringLiteral("'Name %1'").arg(180 + (page - 1) * 30 + 1)));
    }
    // The run went through the 120 labels of its four sheets and no others.
    EXPECT_EQ(resumedState.LabelCounter - checkpoints.at(7).LabelCounter, 120);
    // Both runs share one prompts object, so its messages hold the whole run's followed by the
    // resumed run's.
    EXPECT_EQ(prompts.messages(), wholeSaid + wholeSaid)
        << "the resumed run says what the whole one said";
}
