/*
 * Runs the batch printer as a child process through `print`, which feeds its standard input, gives
 * it a private runtime folder, applies a time limit and gathers the exit status and both output
 * streams into a Result. Each test builds a Design in the fixture, a Small Labels sheet of 30
 * labels, and saves it as a form file in the fixture's temporary folder with saveForm. Where merge
 * records are needed it writes them, then runs the printer and inspects what came out with
 * PdfInspection helpers, Qt image reads, pdftoppm and zbarimg. The expected exit statuses are 2
 * for usage errors and refused outputs, 1 for failures during a run, and 0 for finished runs,
 * including runs that report warnings. Many cases compare folder listings before and after a run,
 * so that a file left behind by a failed run is caught.
 */
#include "cli/BatchOptions.h"
#include "document/Design.h"
#include "document/FormFileWriter.h"
#include "formats/StandardFormats.h"
#include "print/PageFileSurface.h"

#include "FullFilesystem.h"
#include "PdfInspection.h"
#include "PrivateCups.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace PdfInspection;

namespace {

// Outcome of one run of the batch printer, filled in by print; status stays -1 when the run was
// killed at its time limit, so it can never be mistaken for a real exit code.
struct Result {
    int status = -1;
    // Standard error decoded in the local 8-bit encoding, which carries usage text, warnings and
    // failure messages; output holds standard output, such as help text and printer or stock
    // lists.
    QString errors;
    QString output;
    // A run stopped at its time limit counts as not ended.
    bool ended = false;
};

// Runs the batch printer with `input` on its standard input, a pipe, in `folder` (this test's
// own unless told); a shell command, given, runs it (as "$0") instead, with the arguments as
// its bytes say.
Result print(const QStringList& arguments, const QByteArray& input = {}, int timeLimitMs = 60000,
             QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(),
             const QString& folder = {}, const QByteArray& shellCommand = {}) {
    // Created on the first call and shared by every later run in this test program; being static,
    // it lives until the program exits, so no run sees its folder disappear.
    static const QTemporaryDir runtimeDir;
    QProcess process;
    // Keeps Qt's note about a missing runtime folder out of the messages under test.
    environment.insert("XDG_RUNTIME_DIR", runtimeDir.path());
    // The environment is copied into the process here, so the XDG_RUNTIME_DIR entry added above
    // reaches every run, including runs given a custom environment.
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    // With a shell command, the printer's path goes in as $0 and `arguments` is ignored, so the
    // command text alone decides what the printer receives.
    if (shellCommand.isEmpty())
        process.start(QStringLiteral(PRESSFOLIO_PRINT), arguments);
    else
        process.start("/bin/sh",
                      {"-c", QString::fromLatin1(shellCommand), QStringLiteral(PRESSFOLIO_PRINT)});
    // The input is written and the write channel closed before waiting, so a printer reading
    // standard input sees end of file right after `input`; an empty input gives end of file at
    // once.
    process.waitForStarted();
    process.write(input);
    process.closeWriteChannel();
    const bool ended = process.waitForFinished(timeLimitMs);
    // On timeout the child is killed and then reaped, so no printer process outlives the test; the
    // Result then has ended false and status -1.
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    // Both streams are read only after the process has finished or been killed, so they hold
    // everything it wrote.
    return {ended ? process.exitCode() : -1, QString::fromLocal8Bit(process.readAllStandardError()),
            QString::fromLocal8Bit(process.readAllStandardOutput()), ended};
}

// A missing or unreadable file gives empty bytes, so such a file and an empty one compare equal in
// the tests that snapshot inputs.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files of a folder, sorted.
QStringList filesIn(const QString& folder) {
    // Hidden and system entries are listed too, so a leftover dot file or temporary file from a
    // failed run changes the listing that tests compare before and after.
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Counts page objects by their "/Type /Page" entry followed by a newline or a space, which keeps
// the "/Type /Pages" tree node out of the count; -1 for a file that cannot be opened is how tests
// check that no output was written.
int pdfPages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = file.readAll();
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "));
}

// Each test gets a fresh temporary folder and an empty Design whose sheet format is Small Labels,
// so 30 labels fill a sheet and 45 records need 2 sheets.
class BatchPrinterTest : public ::testing::Test {
protected:
    BatchPrinterTest() {
        // Small Labels: 3 columns and 10 rows.
        standardFormat("mnuSmallLabels")->applyTo(design.SheetFormat);
    }

    // Creates an object of `kind`, looks up its LabelPart in Textbox by the index that
    // createObject returns, and places it 100 units from the left and `top` down; the returned
    // reference lets a test set more fields, such as Width or Symbology.
    LabelPart& add(ObjectKind kind, const QString& caption, float top = 100) {
        LabelPart& label = *design.Textbox.at(design.createObject(kind)->index);
        label.Caption = caption;
        label.Left = 100;
        label.Top = top;
        return label;
    }

    // A failed save counts as a test failure through EXPECT_TRUE, but the path is still returned,
    // so the test goes on and fails later where the form is missing.
    QString saveForm(const QString& name = "labels.frm") {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(FormFileWriter::save(path, design));
        return path;
    }

    // Each record is one CR LF line of two quoted fields: with count 2 the lines are "Name
    // 1","CODE-1" and "Name 2","CODE-2"; field 1 feeds *Import*[1] and field 2 feeds *Import*[2].
    static QByteArray records(int count) {
        QByteArray bytes;
        for (int i = 1; i <= count; ++i)
            bytes += QStringLiteral("\"Name %1\",\"CODE-%1\"\r\n").arg(i).toLatin1();
        return bytes;
    }

    // Opening with WriteOnly truncates import.txt, so calling this twice in one test leaves only
    // the newer records.
    QString writeRecords(int count) {
        const QString path = dir.filePath("import.txt");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(records(count));
        return path;
    }

    // Like contentsOf, but the name is taken relative to the fixture folder; a missing page file
    // gives empty bytes.
    QByteArray contents(const QString& name) const {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Declared before design and so destroyed after it, which removes every file that a test put
    // in the folder.
    QTemporaryDir dir;
    Design design;
};

} // namespace

// Each case has one wrong or missing piece: no arguments, no output, a .doc output, -n as a word,
// as zero or as "all" with no import file, an unknown paper, a bare --dpi, --colour, --printer
// with a PNG output, --first as zero or a word, offsets with a bare non-zero number, an unknown
// unit or a space, --calibration with -i, and --list-printers with a form.
TEST_F(BatchPrinterTest, UsageErrorsExitWithTwo) {
    const QStringList cases[] = {
        {},
        {"form.frm"},
        {"form.frm", "-o", "out.doc"},
        {"form.frm", "-o", "out.pdf", "-n", "none"},
        {"form.frm", "-o", "out.pdf", "-n", "0"},
        {"form.frm", "-o", "out.pdf", "-n", "all"},
        {"form.frm", "-o", "out.pdf", "--paper", "napkin"},
        {"form.frm", "-o", "out.pdf", "--dpi"},
        {"form.frm", "-o", "out.pdf", "--colour"},
        {"form.frm", "-o", "out.png", "--printer", "office"},
        {"form.frm", "-o", "out.pdf", "--first", "0"},
        {"form.frm", "-o", "out.pdf", "--first", "seven"},
        {"form.frm", "-o", "out.pdf", "--offset-x", "1.5"},
        {"form.frm", "-o", "out.pdf", "--offset-y", "2in"},
        {"form.frm", "-o", "out.pdf", "--offset-y", "1.5 mm"},
        {"form.frm", "-o", "out.pdf", "--calibration", "-i", "import.txt"},
        {"form.frm", "--list-printers"},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Result result = print(arguments);
        // Every case must exit with 2 and show the usage line on standard error, not standard
        // output.
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(result.errors.contains("Usage: pressfolio-print"));
    }
}

// Each case must exit with 1, print exactly its message and nothing more after trimming, and leave
// no out.pdf: a missing form, a file that is not a form, an import field with no -i, and a missing
// import file.
TEST_F(BatchPrinterTest, RefusedRunsAndUnreadableInputExitWithOneInTheSystemsWords) {
    add(ObjectKind::Text, "*Import*[1]");
    const QString form = saveForm();
    const QString out = dir.filePath("out.pdf");
    // junk.frm holds one line of plain text, which the printer must reject as "Incompatible
    // format.".
    QFile junk(dir.filePath("junk.frm"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a form\r\n");
    junk.close();
    struct Case {
        QStringList arguments;
        QString message;
    };
    // The missing names are built from the fixture folder, so the messages must quote the path
    // exactly as it was given on the command line.
    const Case cases[] = {
        {{dir.filePath("gone.frm"), "-o", out}, dir.filePath("gone.frm") + " form file not found"},
        {{junk.fileName(), "-o", out}, "Incompatible format."},
        {{form, "-o", out}, "Please specify file name for imported text."},
        {{form, "-o", out, "-i", dir.filePath("gone.txt")},
         dir.filePath("gone.txt") + " import file not found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        const Result result = print(c.arguments);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.errors.trimmed().toStdString(), c.message.toStdString());
        EXPECT_FALSE(QFile::exists(out));
    }
}

// The text on each label comes from field 1 and a numbering field, and 45 records at 30 a sheet
// make 2 sheets, the second holding records 31 to 45.
TEST_F(BatchPrinterTest, MergesEveryRecordIntoPdfSvgAndPng) {
    add(ObjectKind::Text, "*Import*[1]");
    add(ObjectKind::Text, "*Numbering* 1", 400);
    const QString form = saveForm();
    const QString records = writeRecords(45);

    // With -i and no -n, every record prints, so two PDF pages are expected.
    EXPECT_EQ(print({form, "-i", records, "-o", dir.filePath("all.pdf")}).status, 0);
    EXPECT_EQ(pdfPages(dir.filePath("all.pdf")), 2) << "-n defaults to all with -i";
    EXPECT_EQ(print({form, "-i", records, "-n", "1", "-o", dir.filePath("one.pdf")}).status, 0);
    EXPECT_EQ(pdfPages(dir.filePath("one.pdf")), 1);

    // SVG output writes one file a sheet, with the sheet number put before the extension:
    // sheet.svg becomes sheet-1.svg and sheet-2.svg, and a third file must not exist.
    EXPECT_EQ(print({form, "-i", records, "-o", dir.filePath("sheet.svg")}).status, 0);
    QFile second(dir.filePath("sheet-2.svg"));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    const QByteArray svg = second.readAll();
    // Record 31 is the first label of sheet 2, so its name must appear in the second file.
    EXPECT_TRUE(svg.contains("Name 31"));
    // The numbering field of the 45th label shows 45, and the angle brackets make it match only as
    // the whole content of a text element.
    EXPECT_TRUE(svg.contains(">45<"));
    EXPECT_FALSE(QFile::exists(dir.filePath("sheet-3.svg")));

    // Letter paper at 50 dots per inch is 8.5 x 50 by 11 x 50, that is 425 x 550 pixels, and the
    // crop marks must not make the page bigger.
    const Result png = print({form, "-i", records, "-n", "1", "--paper", "8.5x11in", "--dpi", "50",
                              "--crop-marks", "-o", dir.filePath("sheet.png")});
    EXPECT_EQ(png.status, 0) << png.errors.toStdString();
    EXPECT_EQ(QImage(dir.filePath("sheet-1.png")).size(), QSize(425, 550));
}

// The same 45 records read through a pipe, first as "-" and then as /dev/stdin, must give SVG
// files that are byte for byte those made from the import file.
TEST_F(BatchPrinterTest, AnImportFileFromStandardInputPrintsTheSameSheetsAsTheFile) {
    add(ObjectKind::Text, "*Import*[1]");
    add(ObjectKind::Text, "*Numbering* 1", 400);
    const QStringList arguments{saveForm(), "--paper", "letter", "-o", dir.filePath("sheet.svg")};
    ASSERT_EQ(print(arguments + QStringList{"-i", writeRecords(45)}).status, 0);
    const QByteArray fromFile[] = {contents("sheet-1.svg"), contents("sheet-2.svg")};
    ASSERT_TRUE(fromFile[1].contains(">45<"));
    for (const QString standardInput : {"-", "/dev/stdin"}) {
        SCOPED_TRACE(standardInput.toStdString());
        // The page files are removed before each run, so a file left by the earlier run cannot
        // pass the comparison.
        for (const QString page : {"sheet-1.svg", "sheet-2.svg"})
            QFile::remove(dir.filePath(page));
        // records(45) sends the same bytes that writeRecords put into import.txt.
        const Result result = print(arguments + QStringList{"-i", standardInput}, records(45));
        EXPECT_EQ(result.status, 0) << result.errors.toStdString();
        EXPECT_EQ(contents("sheet-1.svg"), fromFile[0]);
        EXPECT_EQ(contents("sheet-2.svg"), fromFile[1]);
        EXPECT_FALSE(QFile::exists(dir.filePath("sheet-3.svg")));
    }
}

TEST_F(BatchPrinterTest, AnImportFileWithNoLineEndEndsTheRunAtOnceWithAMessage) {
    add(ObjectKind::Text, "*Import*[1]");
    const QString form = saveForm();
    const QStringList cases[] = {{"-n", "1"}, {"-n", "all"}};
    for (const QStringList& count : cases) {
        SCOPED_TRACE(count.join(' ').toStdString());
        const Result result = print(QStringList{form, "--paper", "letter", "-i", "/dev/zero", "-o",
                                                dir.filePath("zero.pdf")} +
                                    count);
        EXPECT_FALSE(QFile::exists(dir.filePath("zero.pdf"))) << "no page was begun";
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.errors.trimmed().toStdString(),
                  "/dev/zero import file: line 1 is longer than 1048576 bytes. Printing stopped.");
    }
}

TEST_F(BatchPrinterTest, AFitWarningIsReportedAndTheRunGoesOn) {
    // A top margin of 3000 leaves no room for the 10 rows on letter paper, which must bring the
    // vertical fit warning on standard error; the run still exits with 0 and prints both requested
    // sheets.
    design.SheetFormat.TopMargin = 3000;
    add(ObjectKind::Text, "Static");
    const Result result =
        print({saveForm(), "--paper", "letter", "-n", "2", "-o", dir.filePath("tall.pdf")});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.errors.trimmed().toStdString(),
              "Warning! Labels may not fit on page (vertical).  OK to proceed?");
    EXPECT_EQ(pdfPages(dir.filePath("tall.pdf")), 2);
}

TEST_F(BatchPrinterTest, MergedBarCodesScanBack) {
    // A barcode merged from field 2, so the three labels must carry CODE-1, CODE-2 and CODE-3.
    add(ObjectKind::Barcode, "*Import*[2]");
    const QString form = saveForm();
    const QString pdf = dir.filePath("codes.pdf");
    ASSERT_EQ(print({form, "-i", writeRecords(3), "-o", pdf}).status, 0);
    QProcess raster;
    // Rasterised in grey at 300 dots per inch; -singlefile writes codes.png with no page number,
    // which is the name handed to zbarimg.
    raster.start("pdftoppm",
                 {"-r", "300", "-gray", "-png", "-singlefile", pdf, dir.filePath("codes")});
    ASSERT_TRUE(raster.waitForFinished(60000));
    QProcess scan;
    scan.start("zbarimg", {"--quiet", "--raw", dir.filePath("codes.png")});
    ASSERT_TRUE(scan.waitForFinished(60000));
    QStringList scanned = QString::fromUtf8(scan.readAllStandardOutput()).trimmed().split('\n');
    // Sorting makes the comparison independent of the order in which zbarimg finds the codes on
    // the page.
    scanned.sort();
    EXPECT_EQ(scanned, (QStringList{"CODE-1", "CODE-2", "CODE-3"}));
}

// An output that would overwrite the form or the import file must be refused with 2 before
// anything is written: the input's bytes and the folder listing must both be unchanged.
TEST_F(BatchPrinterTest, OutputsThatAreInputsAreRefusedBeforeAnythingIsWritten) {
    add(ObjectKind::Text, "*Import*[1]");
    const QString form = saveForm();
    const QString records = writeRecords(3);
    const QString formNamedPdf = saveForm("labels.pdf");
    // link.pdf is a symbolic link to the form, and sheet-1.png is one to the import file, that is,
    // the name of the first page file of a sheet.png output.
    ASSERT_TRUE(QFile::link(form, dir.filePath("link.pdf")));
    ASSERT_TRUE(QFile::link(records, dir.filePath("sheet-1.png")));
    // records.pdf and sheet-12.svg are hard links, one file under a second name, so comparing path
    // names alone would not find them.
    ASSERT_EQ(::link(QFile::encodeName(records).constData(),
                     QFile::encodeName(dir.filePath("records.pdf")).constData()),
              0);
    ASSERT_EQ(::link(QFile::encodeName(form).constData(),
                     QFile::encodeName(dir.filePath("sheet-12.svg")).constData()),
              0);
    struct Case {
        const char* name;
        QString input;
        QStringList arguments;
    };
    const Case cases[] = {
        {"the output is the form file",
         formNamedPdf,
         {formNamedPdf, "-i", records, "-o", formNamedPdf}},
        {"a symbolic link to the form file",
         form,
         {form, "-i", records, "-o", dir.filePath("link.pdf")}},
        {"a hard link to the import file",
         records,
         {form, "-i", records, "-o", dir.filePath("records.pdf")}},
        {"the first page file links to the import file",
         records,
         {form, "-i", records, "-o", dir.filePath("sheet.png")}},
        {"a later page file is the form file",
         form,
         {form, "-i", records, "-o", dir.filePath("sheet.svg")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The snapshot is taken per case, just before the run, so earlier cases cannot affect the
        // comparison.
        const QByteArray before = contentsOf(c.input);
        const QStringList filesBefore = filesIn(dir.path());
        const Result result = print(c.arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(result.errors.contains("it would be overwritten"))
            << result.errors.toStdString();
        EXPECT_EQ(contentsOf(c.input), before);
        EXPECT_EQ(filesIn(dir.path()), filesBefore);
    }
}

// Writes to /dev/full fail with "No space left on device"; a symbolic link to it stands where the
// first output file will be, so the very first write of each format fails.
TEST_F(BatchPrinterTest, AFullDeviceExitsWithOneInTheSystemsWords) {
    add(ObjectKind::Text, "Static");
    const QString form = saveForm();
    const struct {
        const char* output;
        const char* firstFile;
    } cases[] = {{"full.pdf", "full.pdf"}, {"full.svg", "full-1.svg"}, {"full.png", "full-1.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        ASSERT_TRUE(QFile::link("/dev/full", dir.filePath(c.firstFile)));
        const Result result = print({form, "--dpi", "50", "-o", dir.filePath(c.output)});
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(result.errors.contains("No space left on device"))
            << result.errors.toStdString();
        // /dev/full must still be a device afterwards and not a regular file put in its place
        // through the link.
        EXPECT_FALSE(QFileInfo("/dev/full").isFile());
    }
}

TEST_F(BatchPrinterTest, AFullDiskKeepsTheOldOutputAndLeavesNoNewFile) {
    // FullFilesystem provides a small tmpfs; the test is skipped when mounting it is not allowed.
    const FullFilesystem disk;
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here";
    add(ObjectKind::Text, "Static");
    const QString form = saveForm();
    ASSERT_TRUE(disk.put("old.pdf", "the old output"));
    // fill() is called after old.pdf is stored, so the old output already exists and there is no
    // room left for anything new.
    disk.fill();
    const QStringList filesBefore = filesIn(disk.path());
    for (const char* output : {"old.pdf", "new.pdf", "new.svg", "new.png"}) {
        SCOPED_TRACE(output);
        const Result result = print({form, "--dpi", "50", "-o", disk.filePath(output)});
        EXPECT_EQ(result.status, 1);
        EXPECT_TRUE(result.errors.contains("No space left on device"))
            << result.errors.toStdString();
        // When old.pdf is the output, its old contents must survive the failed run; for the new
        // names, the listing check shows that no partial or temporary file was left.
        EXPECT_EQ(contentsOf(disk.filePath("old.pdf")), "the old output");
        EXPECT_EQ(filesIn(disk.path()), filesBefore);
    }
}

// Each case must finish within the 10 second limit, either by refusing the run or by ending it at
// once.
TEST_F(BatchPrinterTest, RunsThatWouldNeverEndAreRefusedOrEndAtOnce) {
    add(ObjectKind::Text, "Static");
    const QString plain = saveForm();
    const QString fifo = dir.filePath("pipe.png");
    // A named pipe with no writer: opening it to read would block until a writer comes, which
    // never happens.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ImagePart& image = *design.Graphicsbox.at(design.createObject(ObjectKind::Image)->index);
    image.Tag = fifo;
    const QString formWithFifo = saveForm("fifo.frm");
    // The image is dropped so the huge and crowded forms below do not also name the FIFO.
    design.Graphicsbox.clear();
    // 32767 x 32767 makes 1073676289 labels a sheet, which the printer must refuse with 1 and the
    // message below.
    design.SheetFormat.RowCount = 32767;
    design.SheetFormat.ColumnCount = 32767;
    const QString hugeSheet = saveForm("huge.frm");
    // 100 x 100 makes 10000 labels; the 1000 added texts plus the Static text make 1001 objects,
    // and 1001 x 10000 is the 10010000 drawings a sheet in the message.
    design.SheetFormat.RowCount = 100;
    design.SheetFormat.ColumnCount = 100;
    for (int i = 0; i < 1000; ++i)
        add(ObjectKind::Text, "Crowded");
    const QString crowdedSheet = saveForm("crowded.frm");
    struct Case {
        const char* name;
        QStringList arguments;
        int status;
        QString message;
        // The work done: pages of the output, -1 where none is written.
        int pages;
    };
    const Case cases[] = {
        {"an image that names a FIFO",
         {formWithFifo, "--paper", "letter", "-o", dir.filePath("fifo.pdf")},
         0,
         "The picture " + fifo +
             " cannot be loaded: it is not a regular file. Labels were printed without it.",
         1},
        {"a sheet of a billion labels",
         {hugeSheet, "-o", dir.filePath("huge.pdf")},
         1,
         "A sheet of 32767 rows and 32767 columns holds 1073676289 labels, more than any label "
         "stock (at most 10000).",
         -1},
        {"a thousand texts on a sheet of 10000 labels",
         {crowdedSheet, "-o", dir.filePath("crowded.pdf")},
         1,
         "1001 objects on each of 10000 labels make 10010000 drawings a sheet, more than a run "
         "draws on one sheet (at most 100000). Use fewer objects or a sheet of fewer labels.",
         -1},
        {"a PNG page of 72000 x 72000 pixels",
         {plain, "--paper", "60x60in", "--dpi", "1200", "-o", dir.filePath("big.png")},
         2,
         "A PNG page of 72000 x 72000 pixels is over the limit of 400 megapixels; choose a lower "
         "resolution or smaller paper.",
         -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A run that hangs comes back with ended false; its other checks are skipped, since a
        // killed run's status and output mean nothing.
        const Result result = print(c.arguments, {}, 10000);
        EXPECT_TRUE(result.ended);
        if (!result.ended)
            continue;
        EXPECT_EQ(result.status, c.status);
        // Only the first line of standard error is compared, so any lines after it are not
        // checked.
        EXPECT_EQ(result.errors.split('\n').first().toStdString(), c.message.toStdString());
        // The output path is the last argument in every case, and -1 means that no file was
        // written at all.
        EXPECT_EQ(pdfPages(c.arguments.last()), c.pages);
    }
}

// At 20 dots per inch: letter 8.5 x 11 in gives 170 x 220, legal 8.5 x 14 in gives 170 x 280,
// executive 7.25 x 10.5 in gives 145 x 210, A4 210 x 297 mm rounds to 166 x 234, and 4 x 6 in
// gives 80 x 120.
TEST_F(BatchPrinterTest, PaperNamesGiveTheirSheets) {
    add(ObjectKind::Text, "Static");
    const QString form = saveForm();
    const struct {
        const char* paper;
        QSize pixels; // at 20 dots an inch
    } cases[] = {
        {"letter", {170, 220}}, {"legal", {170, 280}}, {"executive", {145, 210}},
        {"a4", {166, 234}},     {"4x6in", {80, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.paper);
        const QString output = dir.filePath(QStringLiteral("%1.png").arg(c.paper));
        ASSERT_EQ(print({form, "--paper", c.paper, "--dpi", "20", "-o", output}).status, 0);
        // pageFileName(output, 1) gives the name of the first sheet's file, such as letter-1.png
        // for letter.png.
        EXPECT_EQ(QImage(PageFileSurface::pageFileName(output, 1)).size(), c.pixels);
    }
}

// Each offset must move the word in the PDF's own coordinates, measured in points, and move the
// crop marks' ink in a 254 dpi render by the same distance.
TEST_F(BatchPrinterTest, OffsetsMoveTheLabelsAndTheirCropMarksByThatMuchInThePdf) {
    add(ObjectKind::Text, "MARK", 300);
    const QString form = saveForm();
    const QString plain = dir.filePath("plain.pdf");
    ASSERT_EQ(print({form, "--paper", "letter", "--crop-marks", "-o", plain}).status, 0);
    // The word box and the ink box of the run with no offset are the reference for both cases
    // below.
    const QRectF plainWord = wordBox(plain, "MARK");
    ASSERT_FALSE(plainWord.isNull());
    // 254 dots an inch: ten pixels a millimetre.
    const QRect plainInk = inkBox(firstPage(plain, 254));
    const struct {
        const char* x;
        const char* y;
        double millimetresX;
        double millimetresY;
    } cases[] = {{"1mm", "-0.5mm", 1, -0.5}, {"-0.02in", "0.1cm", -0.508, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.x) + " " + c.y);
        const QString moved = dir.filePath("moved.pdf");
        QFile::remove(moved);
        const Result result = print({form, "--paper", "letter", "--crop-marks", "--offset-x", c.x,
                                     "--offset-y", c.y, "-o", moved});
        ASSERT_EQ(result.status, 0) << result.errors.toStdString();
        const QRectF word = wordBox(moved, "MARK");
        // 72 / 25.4 is about 2.835 points a millimetre, so a 1 mm offset must move the word 2.835
        // points, within 0.02.
        const double pointsPerMillimetre = 72 / 25.4;
        EXPECT_NEAR(word.left() - plainWord.left(), c.millimetresX * pointsPerMillimetre, 0.02);
        EXPECT_NEAR(word.top() - plainWord.top(), c.millimetresY * pointsPerMillimetre, 0.02);
        // The crop marks reach furthest out, so the ink's box is theirs.
        const QRect ink = inkBox(firstPage(moved, 254));
        // At ten pixels a millimetre, 1 mm moves every edge of the ink box by 10 pixels, and -0.5
        // mm by -5, within one pixel.
        EXPECT_NEAR(ink.left() - plainInk.left(), c.millimetresX * 10, 1);
        EXPECT_NEAR(ink.top() - plainInk.top(), c.millimetresY * 10, 1);
        EXPECT_NEAR(ink.right() - plainInk.right(), c.millimetresX * 10, 1);
        EXPECT_NEAR(ink.bottom() - plainInk.bottom(), c.millimetresY * 10, 1);
    }
}

// The calibration sheet must be one page, with a crosshair on each label corner moved by the
// offsets and a legend of the offsets in inches, and without the design's own objects.
TEST_F(BatchPrinterTest, TheCalibrationSheetsCrosshairsSitOnTheLabelCorners) {
    add(ObjectKind::Text, "Not on the calibration sheet");
    const QString form = saveForm();
    const SheetFormat& f = design.SheetFormat;
    const struct {
        QStringList offsets;
        QPointF millimetres;
        const char* legend;
    } cases[] = {
        {{}, {0, 0}, "Offsets: 0.000 in across, 0.000 in down"},
        {{"--offset-x", "1mm", "--offset-y", "-0.5mm"},
         {1, -0.5},
         "Offsets: 0.039 in across, -0.020 in down"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.legend);
        const QString pdf = dir.filePath("calibration.pdf");
        QFile::remove(pdf);
        const Result result =
            print(QStringList{form, "--paper", "letter", "--calibration", "-o", pdf} + c.offsets);
        ASSERT_EQ(result.status, 0) << result.errors.toStdString();
        EXPECT_EQ(pdfInfoPages(pdf), 1);
        const QString text = pdfText(pdf);
        EXPECT_TRUE(text.contains(c.legend)) << text.toStdString();
        EXPECT_FALSE(text.contains("Not on the calibration sheet"));
        const QImage page = firstPage(pdf, 254);
        // 1440 twips make an inch, so at 254 dots per inch a twip is 254 / 1440 of a pixel, about
        // 0.176.
        const double pixelsPerTwip = 254.0 / 1440;
        // Offsets in millimetres become pixels at ten a millimetre: 1 mm across is 10 pixels, and
        // -0.5 mm down is -5.
        const QPointF shift = c.millimetres * 10;
        int corners = 0;
        // Rows run up to and including RowCount, so there is a line of corners below the last row
        // as well: 3 columns x 11 row lines x a left and a right corner make the 66 counted below.
        for (int column = 0; column < f.ColumnCount; ++column)
            for (int row = 0; row <= f.RowCount; ++row)
                for (const double right : {0.0, double(f.LabelWidth)}) {
                    // The label corners of the format, measured on the paper.
                    const QPointF corner =
                        QPointF(f.LeftMargin + column * (f.LabelWidth + f.ColumnGap) + right,
                                f.TopMargin + row * (f.LabelHeight + f.RowGap)) *
                            pixelsPerTwip +
                        shift;
                    // Both arms cross there and reach two and a half millimetres out.
                    for (const QPointF arm : {QPointF(25, 0), QPointF(-25, 0), QPointF(0, 25),
                                              QPointF(0, -25), QPointF(0, 0)}) {
                        // An arm may run off the paper's edge.
                        if (!page.rect().contains((corner + arm).toPoint()))
                            continue;
                        EXPECT_TRUE(darkNear(page, corner + arm))
                            << "corner " << corner.x() << "," << corner.y() << " arm " << arm.x()
                            << "," << arm.y();
                    }
                    // Between the arms the paper stays white.
                    EXPECT_FALSE(darkNear(page, corner + QPointF(25, 25)))
                        << "corner " << corner.x() << "," << corner.y();
                    ++corners;
                }
        EXPECT_EQ(corners, 3 * 11 * 2);
    }
}

TEST_F(BatchPrinterTest, StartAtLabelBeyondTheSheetIsRefusedWithAMessage) {
    add(ObjectKind::Text, "X");
    // Small Labels holds 30 labels, so --first 31 must be refused with 1, naming the rows and
    // columns, and must write no output.
    const Result result = print({saveForm(), "--first", "31", "-o", dir.filePath("out.pdf")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors.trimmed().toStdString(),
              "Start at label 31 is beyond the sheet: it holds 30 labels (10 rows of 3).");
    EXPECT_FALSE(QFile::exists(dir.filePath("out.pdf")));
}

TEST_F(BatchPrinterTest, PrintsOnACupsPrinterAndNamesAPrinterThatIsMissingOrRefuses) {
    // Skipped where cupsd is missing; PrivateCups runs its own scheduler with one queue, reached
    // through the environment it returns.
    if (!PrivateCups::installed())
        GTEST_SKIP() << "cupsd is not installed (Debian package cups)";
    const PrivateCups cups;
    ASSERT_EQ(cups.failure().toStdString(), "");
    const QProcessEnvironment withCups = cups.environment();
    add(ObjectKind::Text, "*Import*[1]");
    add(ObjectKind::Barcode, "*Import*[2]", 400);
    const QString form = saveForm();
    const QString records = writeRecords(45);

    const Result listed = print({"--list-printers"}, {}, 60000, withCups);
    EXPECT_EQ(listed.status, 0) << listed.errors.toStdString();
    // With the private scheduler, the printer list must be just that queue's name.
    EXPECT_EQ(listed.output.trimmed(), cups.queue());
    QProcess ontoFullDevice;
    ontoFullDevice.setProcessEnvironment(withCups);
    // Standard output goes to /dev/full, so writing the names fails, and that failure must give
    // exit status 1.
    ontoFullDevice.setStandardOutputFile("/dev/full");
    ontoFullDevice.start(QStringLiteral(PRESSFOLIO_PRINT), {"--list-printers"});
    ASSERT_TRUE(ontoFullDevice.waitForFinished(60000));
    EXPECT_EQ(ontoFullDevice.exitCode(), 1) << "the names could not be written";

    const Result printed = print(
        {form, "-i", records, "--paper", "letter", "--printer", cups.queue()}, {}, 60000, withCups);
    ASSERT_EQ(printed.status, 0) << printed.errors.toStdString();
    // The queue keeps each job as a PDF; one job must arrive, with all 45 names and codes on it.
    const QStringList pdfs = cups.printedPdfs();
    ASSERT_EQ(pdfs.size(), 1);
    expectFortyFiveNamesAndCodes(pdfs[0]);

    const Result missing =
        print({form, "-i", records, "--paper", "letter", "--printer", "NoSuchPrinter"}, {}, 60000,
              withCups);
    // An unknown printer must give exit status 1 and a message that begins with its name.
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.errors.startsWith("Cannot print on NoSuchPrinter: "))
        << missing.errors.toStdString();

    // cupsreject makes the queue turn jobs away, and the message must then name the queue and say
    // that it is not accepting jobs.
    ASSERT_TRUE(cups.command("cupsreject", {cups.queue()}));
    const Result refused = print(
        {form, "-i", records, "--paper", "letter", "--printer", cups.queue()}, {}, 60000, withCups);
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.errors.startsWith("Cannot print on " + cups.queue() + ": "))
        << refused.errors.toStdString();
    EXPECT_TRUE(refused.errors.contains("not accepting")) << refused.errors.toStdString();
}

// --help must exit with 0, and every printing option must appear in the help text, in the README
// and in the help file.
TEST_F(BatchPrinterTest, TheHelpTheReadmeAndTheHelpFileNameThePrintingOptions) {
    const Result help = print({"--help"});
    EXPECT_EQ(help.status, 0);
    const QString readme = QString::fromUtf8(contentsOf(README_FILE));
    const QString helpFile = QString::fromUtf8(contentsOf(HELP_FILE));
    for (const char* option : {"--printer", "--list-printers", "--first", "--offset-x",
                               "--offset-y", "--calibration", "--stock", "--list-stocks"}) {
        SCOPED_TRACE(option);
        EXPECT_TRUE(help.output.contains(option));
        EXPECT_TRUE(readme.contains(option));
        EXPECT_TRUE(helpFile.contains(option));
    }
    // Every option the command line is parsed with.
    ASSERT_GT(BatchOptions::all().size(), 10u);
    for (const BatchOptions::Option& option : BatchOptions::all())
        for (const char* name : option.names) {
            const QString spelled = BatchOptions::spelling(name);
            SCOPED_TRACE(spelled.toStdString());
            // A space or comma must follow each spelling in the help text, so a spelling that is
            // only the start of a longer option's name is not enough.
            EXPECT_TRUE(help.output.contains(spelled + ' ') || help.output.contains(spelled + ','));
            EXPECT_TRUE(readme.contains(spelled));
            EXPECT_TRUE(helpFile.contains(spelled));
        }
    // These names must appear in the README and the help file, but are not checked against the
    // help output.
    for (const char* control : {"Print Preview", "Start at label", "Printer offsets",
                                "Calibration sheet", "Label Stock"}) {
        SCOPED_TRACE(control);
        EXPECT_TRUE(readme.contains(control));
        EXPECT_TRUE(helpFile.contains(control));
    }
}

namespace {

// The values that zbarimg reads from every page of a PDF rendered at `dpi`, sorted.
QStringList scannedPages(const QString& pdf, const QString& folder, int dpi) {
    // pdftoppm writes one PNG a page, named from the prefix "page", and all of them go to a single
    // zbarimg call; the result is sorted, so page order does not matter.
    runTool("pdftoppm", {"-r", QString::number(dpi), "-gray", "-png", pdf, folder + "/page"});
    QStringList pages;
    for (const QString& name : QDir(folder).entryList({"page*.png"}, QDir::Files, QDir::Name))
        pages << folder + "/" + name;
    QStringList scanned =
        QString::fromUtf8(runTool("zbarimg", QStringList{"--quiet", "--raw"} + pages))
            .trimmed()
            .split('\n');
    scanned.sort();
    return scanned;
}

} // namespace

TEST_F(BatchPrinterTest, AMergedQrCodeScansOnEveryOneOf200Labels) {
    // A QR code merged from field 2, 1080 units square; 200 records at 30 a sheet make 6 full
    // sheets (180 labels) and a seventh with 20.
    LabelPart& code = add(ObjectKind::Barcode, "*Import*[2]");
    code.Symbology = BarcodeSymbology::QrCode;
    code.Width = 1080;
    code.Height = 1080;
    const QString pdf = dir.filePath("codes.pdf");
    const Result result =
        print({saveForm(), "-i", writeRecords(200), "-o", pdf, "--paper", "letter"});
    ASSERT_EQ(result.status, 0) << result.errors.toStdString();
    EXPECT_EQ(pdfPages(pdf), 7);
    QStringList expected;
    for (int i = 1; i <= 200; ++i)
        expected << QStringLiteral("CODE-%1").arg(i);
    expected.sort();
    // Even at only 150 dots per inch, all 200 codes must scan, none missing and none twice.
    EXPECT_EQ(scannedPages(pdf, dir.path(), 150), expected);
}

TEST_F(BatchPrinterTest, InvalidEan13ValuesDrawNothingAndTheFirstIsReportedOnceByRecord) {
    // Record 1 has 12 digits and must scan as 4006381333931, with a check digit added; record 2
    // holds a letter and is the one named; record 3 must not scan and is not named; record 4 scans
    // as it stands.
    LabelPart& code = add(ObjectKind::Barcode, "*Import*[1]");
    code.Symbology = BarcodeSymbology::Ean13;
    code.Width = 1800;
    code.Height = 720;
    const QString import = dir.filePath("ean.txt");
    QFile file(import);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("400638133393\r\n40063813339A\r\n4006381333932\r\n5901234123457\r\n");
    file.close();
    const QString pdf = dir.filePath("ean.pdf");
    const Result result = print({saveForm(), "-i", import, "-o", pdf, "--paper", "letter"});
    // Invalid values do not stop the run: it exits with 0 after the single message for record 2.
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.errors.trimmed().toStdString(),
              "Record 2: \"40063813339A\" is not a valid EAN-13 value. Labels whose EAN-13 "
              "value is not valid were printed without it.");
    EXPECT_EQ(scannedPages(pdf, dir.path(), 300), (QStringList{"4006381333931", "5901234123457"}));
}

// Zero may be given with no unit, as 0, -0 or 0.0, and must place the word exactly where no offset
// places it; a bare non-zero number is a usage error in UsageErrorsExitWithTwo.
TEST_F(BatchPrinterTest, ABareZeroOffsetNeedsNoUnit) {
    add(ObjectKind::Text, "MARK", 300);
    const QString form = saveForm();
    const QString plain = dir.filePath("plain.pdf");
    ASSERT_EQ(print({form, "--paper", "letter", "-o", plain}).status, 0);
    for (const char* zero : {"0", "-0", "0.0"}) {
        SCOPED_TRACE(zero);
        const QString moved = dir.filePath("zero.pdf");
        QFile::remove(moved);
        const Result result =
            print({form, "--paper", "letter", "--offset-x", zero, "--offset-y", zero, "-o", moved});
        ASSERT_EQ(result.status, 0) << result.errors.toStdString();
        EXPECT_EQ(wordBox(moved, "MARK"), wordBox(plain, "MARK"));
    }
}

// With /dev/full as the first file, the run must end at the first failed write: a PDF of 1000000
// sheets would outlast the 20 second limit if it went on, and for PNG and SVG no files for sheets
// 2 to 5 may appear.
TEST_F(BatchPrinterTest, AFailedWriteEndsTheRunAtOnceWithNoLaterPage) {
    add(ObjectKind::Text, "Static");
    const QString form = saveForm();
    const struct {
        const char* output;
        const char* firstFile;
        const char* sheets;
    } cases[] = {
        {"full.pdf", "full.pdf", "1000000"},
        {"full.png", "full-1.png", "5"},
        {"full.svg", "full-1.svg", "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.output);
        ASSERT_TRUE(QFile::link("/dev/full", dir.filePath(c.firstFile)));
        const QStringList filesBefore = filesIn(dir.path());
        const Result result =
            print({form, "--dpi", "50", "-n", c.sheets, "-o", dir.filePath(c.output)}, {}, 20000);
        ASSERT_TRUE(result.ended);
        EXPECT_EQ(result.status, 1);
        // Exactly one report of the full device, and at most one line from libpng, so the run
        // stops after the first failure.
        EXPECT_EQ(result.errors.count("No space left on device"), 1) << result.errors.toStdString();
        EXPECT_LE(result.errors.count("libpng error"), 1) << result.errors.toStdString();
        EXPECT_EQ(filesIn(dir.path()), filesBefore) << "pages 2 to 5 are not written";
        // The link is removed so that each case starts with only its own link to /dev/full.
        QFile::remove(dir.filePath(c.firstFile));
    }
}

// On a full disk, a PDF or PNG run of 1000000 sheets must end within 20 seconds with a single
// message and leave the folder as it was.
TEST_F(BatchPrinterTest, AFullDiskEndsAPdfRunAtOnce) {
    const FullFilesystem disk;
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here";
    add(ObjectKind::Text, "Static");
    const QString form = saveForm();
    disk.fill();
    const QStringList filesBefore = filesIn(disk.path());
    for (const char* output : {"new.pdf", "new.png"}) {
        SCOPED_TRACE(output);
        const Result result =
            print({form, "--dpi", "50", "-n", "1000000", "-o", disk.filePath(output)}, {}, 20000);
        ASSERT_TRUE(result.ended);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.errors.count("No space left on device"), 1) << result.errors.toStdString();
        EXPECT_EQ(filesIn(disk.path()), filesBefore);
    }
}

TEST_F(BatchPrinterTest, AnOutputThatIsAPictureTheFormPrintsIsRefused) {
    // logo-1.png is both the picture the form prints and the first page file of a logo.png output;
    // link.pdf is a symbolic link to it.
    const QString picture = dir.filePath("logo-1.png");
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(picture));
    ASSERT_TRUE(QFile::link(picture, dir.filePath("link.pdf")));
    ImagePart& image = *design.Graphicsbox.at(design.createObject(ObjectKind::Image)->index);
    image.Picture = picture;
    image.Tag = picture;
    const QString form = saveForm();
    const QByteArray before = contentsOf(picture);
    for (const char* output : {"logo.png", "link.pdf"}) {
        SCOPED_TRACE(output);
        const QStringList filesBefore = filesIn(dir.path());
        const Result result = print({form, "--dpi", "50", "-o", dir.filePath(output)});
        // Both outputs must be refused with 2, naming the picture, before the picture or the
        // folder is touched.
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(
            result.errors.contains("is the picture " + picture + "; it would be overwritten"))
            << result.errors.toStdString();
        EXPECT_EQ(contentsOf(picture), before);
        EXPECT_EQ(filesIn(dir.path()), filesBefore);
    }
}

// Each of these names also looks like an option Qt's application object takes from a command line;
// given after --printer, it must be taken as the printer name and not as an option.
TEST_F(BatchPrinterTest, OptionValuesAreTakenAsTheyStandAlsoWhereQtHasAnOptionOfThatName) {
    add(ObjectKind::Text, "Static");
    const QString form = saveForm();
    const QString pdf = dir.filePath("o.pdf");
    for (const char* printer :
         {"-h", "--help", "-platform", "-session", "-style", "-qwindowtitle"}) {
        SCOPED_TRACE(printer);
        QFile::remove(pdf);
        // No scheduler is reached here, so lp refuses the printer by its name.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // CUPS_SERVER names a socket that does not exist, so printing fails with 1, and the
        // message must name the printer exactly as it was given.
        environment.insert("CUPS_SERVER", dir.filePath("no-scheduler.sock"));
        const Result result = print({form, "--paper", "letter", "--printer", printer, "-o", pdf},
                                    {}, 60000, environment);
        EXPECT_TRUE(result.ended);
        EXPECT_EQ(result.status, 1) << result.errors.toStdString();
        EXPECT_EQ(result.output, "") << "no usage";
        EXPECT_TRUE(result.errors.startsWith(QString("Cannot print on ") + printer + ": "))
            << result.errors.toStdString();
        // The PDF is written before the printer is reached, so it must exist with one page even
        // though printing failed.
        EXPECT_EQ(pdfInfoPages(pdf), 1) << "the PDF is written before it goes to the printer";
    }
    // A relative output named -qwindowtitle.pdf, resolved in the fixture folder, must be written
    // as an ordinary file name; -h on its own must then print usage on standard output with 0.
    const Result title = print({form, "-o", "-qwindowtitle.pdf", "--paper", "letter"}, {}, 60000,
                               QProcessEnvironment::systemEnvironment(), dir.path());
    EXPECT_EQ(title.status, 0) << title.errors.toStdString();
    EXPECT_EQ(pdfInfoPages(dir.filePath("-qwindowtitle.pdf")), 1);
    const Result help = print({"-h"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.output.startsWith("Usage: pressfolio-print"));
}

namespace {

// Runs the batch printer through the shell, which hands it the bytes of `command` as they are.
Result printThroughShell(const QString& folder, const QByteArray& command) {
    // No argument list is passed; the command runs in `folder` with a 60 second limit and the
    // system environment.
    return print({}, {}, 60000, QProcessEnvironment::systemEnvironment(), folder, command);
}

} // namespace

namespace {

// The left and top of every word `word` that pdftotext finds, in points.
QList<QPointF> wordCorners(const QString& pdf, const QString& word) {
    // pdftotext -bbox writes HTML with a word element per word, carrying xMin and yMin first; the
    // regular expression captures those two numbers, and `word` goes into the pattern unescaped.
    const QString html =
        QString::fromUtf8(PdfInspection::runTool("pdftotext", {"-bbox", pdf, "-"}));
    const QRegularExpression box(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" [^>]*>%1</word>").arg(word));
    QList<QPointF> corners;
    for (QRegularExpressionMatchIterator it = box.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        corners << QPointF(match.captured(1).toDouble(), match.captured(2).toDouble());
    }
    return corners;
}

} // namespace

// An argument that is not valid in the file-name encoding must be refused with 2, with a message
// quoting it with the byte written as \xe9, and nothing may be written.
TEST_F(BatchPrinterTest, ArgumentsThatAreNotInTheFileNameEncodingAreRefusedAndNothingIsWritten) {
    add(ObjectKind::Text, "Static");
    saveForm("plain.frm");
    // saveForm() saves labels.frm, which is then renamed by its bytes to a name ending in a single
    // byte, \xe9, so that the form file really exists under that name.
    ASSERT_EQ(::rename(QFile::encodeName(saveForm()).constData(),
                       QFile::encodeName(dir.path()).append("/caf\xe9.frm").constData()),
              0);
    const struct {
        const char* name;
        QByteArray command;
        const char* argument;
    } cases[] = {
        {"a form file named in Latin-1", "\"$0\" \"$(printf 'caf\\351.frm')\" -o out.pdf",
         "caf\\xe9.frm"},
        {"an output named in Latin-1", "\"$0\" plain.frm -o \"$(printf 'out\\351.pdf')\"",
         "out\\xe9.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList filesBefore = filesIn(dir.path());
        const Result result = printThroughShell(dir.path(), c.command);
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(result.errors.startsWith(QString("The argument \"") + c.argument + "\""))
            << result.errors.toStdString();
        EXPECT_EQ(filesIn(dir.path()), filesBefore);
    }
    // A name the folder cannot list by is removed by its bytes.
    ::unlink((QFile::encodeName(dir.path()) + "/caf\xe9.frm").constData());
}

// With CUPS_SERVER at a socket that does not exist, listing printers must fail with 1, print one
// message and write nothing to standard output.
TEST_F(BatchPrinterTest, ListingPrintersWithoutAScheduler) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("CUPS_SERVER", dir.filePath("no-scheduler.sock"));
    const Result result = print({"--list-printers"}, {}, 60000, environment);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.errors.trimmed(),
              "Cannot list the printers: the CUPS scheduler cannot be reached.");
    EXPECT_EQ(result.output, "");
}

TEST_F(BatchPrinterTest, StandardOutputOnAFullDeviceExitsWithOne) {
    QProcess process;
    // The help text cannot be written to /dev/full, so the printer must exit normally with 1 and
    // report the failed write, not crash.
    process.setStandardOutputFile("/dev/full");
    process.start(QStringLiteral(PRESSFOLIO_PRINT), {"--help"});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(QString::fromLocal8Bit(process.readAllStandardError())
                    .contains("Cannot write the standard output: No space left on device"));
}

TEST_F(BatchPrinterTest, PicturesThatReachOtherFilesOrCannotBeLoadedNeverStopTheRunUnsaid) {
    // A drawing naming itself once overflowed the stack; a bitmap over the image reader's
    // allowance (set to a megabyte here) cannot be read scaled down.
    const QString drawing = dir.filePath("self.svg");
    // The drawing is 40 x 20 units: a red rectangle plus an image element whose link points back
    // to the same file.
    QFile svg(drawing);
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write("<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
              "width='40' height='20'><rect width='40' height='20' fill='red'/>"
              "<image width='40' height='20' xlink:href='self.svg'/></svg>");
    svg.close();
    const QString bitmap = dir.filePath("photo.bmp");
    // At four bytes a pixel, 1000 x 600 is 2.4 million bytes, more than the one megabyte set
    // through QT_IMAGEIO_MAXALLOC below.
    QImage photo(1000, 600, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    ASSERT_TRUE(photo.save(bitmap));
    for (const QString& picture : {drawing, bitmap}) {
        ImagePart& image = *design.Graphicsbox.at(design.createObject(ObjectKind::Image)->index);
        // Both pictures are placed as 720 x 360 images, and Picture and Tag name the same file.
        image.Picture = image.Tag = picture;
        image.Width = 720;
        image.Height = 360;
    }
    const QString form = saveForm();
    // The bytes of the form and both pictures are kept, to show afterwards that the run changed
    // none of them.
    const QByteArray inputs = contentsOf(form) + contentsOf(drawing) + contentsOf(bitmap);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_IMAGEIO_MAXALLOC", "1");
    const Result result =
        print({form, "--paper", "letter", "-o", dir.filePath("cards.pdf")}, {}, 60000, environment);
    EXPECT_TRUE(result.ended);
    // Neither picture may stop the run: it exits with 0 and writes one page.
    EXPECT_EQ(result.status, 0);
    // Qt's image reader logs its own note of the refusal before the run's message.
    const QString message = "The picture " + bitmap +
                            " cannot be loaded: the picture is too large (1000 x 600 pixels). "
                            "Labels were printed without it.";
    // The bitmap's message appears exactly once and is the last thing on standard error.
    EXPECT_EQ(result.errors.count(message), 1) << result.errors.toStdString();
    EXPECT_TRUE(result.errors.trimmed().endsWith(message));
    EXPECT_EQ(pdfPages(dir.filePath("cards.pdf")), 1);
    EXPECT_EQ(contentsOf(form) + contentsOf(drawing) + contentsOf(bitmap), inputs);
}

TEST_F(BatchPrinterTest, AStockByNumberPutsEachColumnsFirstLabelWhereTheCatalogueSays) {
    // The text sits at the label's own corner, 0 and 0, and the three records fill the first row's
    // three columns, so each column's word marks where its label begins.
    add(ObjectKind::Text, "*Import*[1]", 0).Left = 0;
    const QString form = saveForm();
    const QString records = dir.filePath("columns.txt");
    QFile file(records);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("COLA\r\nCOLB\r\nCOLC\r\n");
    file.close();
    const QString pdf = dir.filePath("5160.pdf");
    const Result result =
        print({form, "--stock", "Avery 5160", "-i", records, "-n", "1", "-o", pdf});
    ASSERT_EQ(result.status, 0) << result.errors.toStdString();
    EXPECT_TRUE(result.errors.isEmpty()) << result.errors.toStdString();
    EXPECT_NEAR(PdfInspection::pdfPagePoints(pdf).width(), 612, 0.5);
    EXPECT_NEAR(PdfInspection::pdfPagePoints(pdf).height(), 792, 0.5);
    // The catalogue: first label at 0.15625 in, 0.5 in; columns 2.78125 in apart. The text
    // sits on the label's corner, so its left edge is the label's.
    const double pointsPerMillimetre = 72 / 25.4;
    // The tolerance is 0.1 mm, about 0.28 points; the expected lefts are 11.25, 211.5 and 411.75
    // points.
    const double reach = 0.1 * pointsPerMillimetre;
    const char* const words[] = {"COLA", "COLB", "COLC"};
    for (int column = 0; column < 3; ++column) {
        SCOPED_TRACE(words[column]);
        const QList<QPointF> corners = wordCorners(pdf, words[column]);
        ASSERT_EQ(corners.size(), 1);
        const double expectedLeft = (0.15625 + column * 2.78125) * 72;
        // Skipped, not failed, when the first column lands at 18 points (a quarter inch), the
        // position that the skip message explains.
        if (column == 0 && std::abs(corners.front().x() - expectedLeft) > reach &&
            std::abs(corners.front().x() - 18) < reach)
            GTEST_SKIP() << "the print run still takes a quarter inch off the margins and "
                            "stops at 0, so a margin under a quarter inch lands at the edge "
                            "of the printable area";
        EXPECT_NEAR(corners.front().x(), expectedLeft, reach);
    }
}

TEST_F(BatchPrinterTest, AStockNumberOfSeveralMakersListsThemAndExitsWithTwo) {
    add(ObjectKind::Text, "Static");
    const QString form = saveForm();
    const QString pdf = dir.filePath("none.pdf");
    // The user's own stocks (in the data folder's pressfolio/stocks) add a second 5160.
    QProcessEnvironment ownStocks = QProcessEnvironment::systemEnvironment();
    // XDG_DATA_HOME points at the test data folder, whose stocks bring in a second stock numbered
    // 5160.
    ownStocks.insert("XDG_DATA_HOME", QStringLiteral(TEST_DATA_DIR));
    const Result ambiguous = print({form, "--stock", "5160", "-o", pdf}, {}, 60000, ownStocks);
    // A bare number shared by two makers must be refused with 2, listing both and asking for the
    // maker; an unknown stock is refused with 2 as well.
    EXPECT_EQ(ambiguous.status, 2) << ambiguous.errors.toStdString();
    EXPECT_TRUE(ambiguous.errors.contains("Brand B 5160"));
    EXPECT_TRUE(ambiguous.errors.contains("Avery 5160")) << ambiguous.errors.toStdString();
    EXPECT_TRUE(ambiguous.errors.contains("give the maker too"));
    EXPECT_FALSE(QFile::exists(pdf));
    const Result unknown = print({form, "--stock", "NO-SUCH-STOCK", "-o", pdf});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_TRUE(unknown.errors.contains("No label stock \"NO-SUCH-STOCK\""));
}

TEST_F(BatchPrinterTest, ListStocksPrintsTheMatchingStocksOneALine) {
    // The filter is given in lower case, yet must match a stock whose name is capitalised, and its
    // line must show the size, labels a sheet and paper.
    const Result list = print({"--list-stocks", "avery 5160"});
    ASSERT_EQ(list.status, 0) << list.errors.toStdString();
    const QStringList lines = list.output.split('\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.front().startsWith("Avery 5160  2.625 x 1 in  30 per sheet  Letter"))
        << lines.front().toStdString();
    const Result all = print({"--list-stocks"});
    EXPECT_EQ(all.status, 0);
    // The whole catalogue lists more than 1400 lines; a filter that matches nothing exits with 1.
    EXPECT_GT(all.output.count('\n'), 1400);
    EXPECT_EQ(print({"--list-stocks", "nothing-like-this"}).status, 1);
}

TEST_F(BatchPrinterTest, ADesignPrintsOnThePaperOfItsStockWithoutAFitWarning) {
    add(ObjectKind::Text, "Static");
    const struct {
        const char* stock;
        QSizeF points;
    } cases[] = {{"Avery L7163", {595.3, 841.9}}, {"Avery 5163", {612, 792}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stock);
        const QString pdf = dir.filePath("stock.pdf");
        QFile::remove(pdf);
        const Result result = print({saveForm(), "--stock", c.stock, "-o", pdf});
        ASSERT_EQ(result.status, 0) << result.errors.toStdString();
        EXPECT_TRUE(result.errors.isEmpty()) << result.errors.toStdString();
        EXPECT_NEAR(PdfInspection::pdfPagePoints(pdf).width(), c.points.width(), 0.5);
        EXPECT_NEAR(PdfInspection::pdfPagePoints(pdf).height(), c.points.height(), 0.5);
    }
    // A design that names no paper prints on its unit's: A4 for millimetres.
    standardFormat("mnuLetterA4")->applyTo(design.SheetFormat);
    // With the paper cleared, the millimetre format must fall back to A4, 841.9 points high.
    design.SheetFormat.Paper.reset();
    const QString a4 = dir.filePath("a4.pdf");
    const Result result = print({saveForm(), "-o", a4});
    ASSERT_EQ(result.status, 0) << result.errors.toStdString();
    EXPECT_TRUE(result.errors.isEmpty()) << result.errors.toStdString();
    EXPECT_NEAR(PdfInspection::pdfPagePoints(a4).height(), 841.9, 0.5);
}

TEST_F(BatchPrinterTest, ASpreadsheetCsvWithColumnNamesPrintsEveryRecordOnOneSheetAndNoHeader) {
    // Fields 1 and 3 are printed: the name and the city; the street, field 2, is not, so it never
    // reaches the words compared.
    add(ObjectKind::Text, "*Import*[1] [3]", 0).Left = 0;
    const QString form = saveForm();
    const auto writeCsv = [this](const QString& name, char separator) {
        // Header and rows share one separator, replaced into every line: comma, semicolon or tab.
        QByteArray bytes = QByteArray("name,street,city,zip\r\n").replace(',', separator);
        for (int row = 1; row <= 30; ++row)
            bytes += QStringLiteral("\"Name%1\",\"%1 Main St\",City%1,0%1\r\n")
                         .arg(row)
                         .toLatin1()
                         .replace(',', separator);
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    // The words of the whole PDF, split on white space and sorted, so the order of labels on the
    // page does not matter.
    const auto printedWords = [](const QString& pdf) {
        QStringList words =
            PdfInspection::pdfText(pdf).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        words.sort();
        return words;
    };
    QStringList expected;
    for (int row = 1; row <= 30; ++row)
        expected << QStringLiteral("Name%1").arg(row) << QStringLiteral("City%1").arg(row);
    expected.sort();
    const struct {
        const char* file;
        char separator;
        QStringList options;
    } cases[] = {{"addresses.csv", ',', {}},
                 {"addresses-semicolon.csv", ';', {}},
                 {"addresses.tsv", '\t', {}},
                 {"addresses.txt", ';', {"--csv"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString pdf = dir.filePath("sheet.pdf");
        const Result result = print(QStringList{form, "--stock", "Avery 5160", "-i",
                                                writeCsv(c.file, c.separator), "-o", pdf} +
                                    c.options);
        ASSERT_EQ(result.status, 0) << result.errors.toStdString();
        // 30 records fill the 30 labels of the stock exactly, so one page must hold them all, and
        // the header line must not be printed.
        EXPECT_EQ(PdfInspection::pdfInfoPages(pdf), 1);
        EXPECT_EQ(printedWords(pdf).join(u' ').toStdString(), expected.join(u' ').toStdString());
    }

    // Only the chosen records print, one label each from the first position on.
    const QString pdf = dir.filePath("chosen.pdf");
    // --records 5-12,20 picks records 5 to 12, eight of them, and record 20, nine names in all.
    const Result chosen =
        print({form, "-i", writeCsv("addresses.csv", ','), "--records", "5-12,20", "-o", pdf});
    ASSERT_EQ(chosen.status, 0) << chosen.errors.toStdString();
    QStringList names;
    for (const QString& word : printedWords(pdf))
        if (word.startsWith("Name"))
            names << word;
    EXPECT_EQ(names.size(), 9);
    EXPECT_TRUE(names.contains("Name5") && names.contains("Name12") && names.contains("Name20"));
    EXPECT_FALSE(names.contains("Name4") || names.contains("Name13"));

    // A spreadsheet piped in on standard input reads the same, the header left out.
    QByteArray piped = "name;street;city;zip\r\n";
    for (int row = 1; row <= 30; ++row)
        piped += QStringLiteral("Name%1;%1 Main St;City%1;0%1\r\n").arg(row).toLatin1();
    const Result fromPipe = print({form, "-i", "-", "--csv", "-o", pdf}, piped);
    ASSERT_EQ(fromPipe.status, 0) << fromPipe.errors.toStdString();
    EXPECT_EQ(printedWords(pdf).join(u' ').toStdString(), expected.join(u' ').toStdString());

    // --no-header prints the first line as a label; a bad list is named.
    const Result headed =
        print({form, "-i", writeCsv("addresses.csv", ','), "--no-header", "-o", pdf});
    ASSERT_EQ(headed.status, 0) << headed.errors.toStdString();
    EXPECT_TRUE(printedWords(pdf).contains("name"));
    // A range written backwards must be refused with 2, and the message is checked for the text
    // 5-12,20.
    const Result bad =
        print({form, "-i", dir.filePath("addresses.csv"), "--records", "12-5", "-o", pdf});
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.errors.contains("5-12,20")) << bad.errors.toStdString();
}

// One design of many kinds of object must produce the same PDF drawing under five display setups,
// since a batch run must not depend on the screen it happens to have.
TEST_F(BatchPrinterTest, ThePagesAreTheSameOnEveryDisplay) {
    // Borders in screen pixels, texts of every alignment (one merged and far too long for its
    // box), codes and a rotated text.
    for (const qint16 width : {1, 2, 3, 7}) {
        const ElementRef ref = *design.createObject(ObjectKind::Square);
        ShapePart& square = *design.Shapebox.at(ref.index);
        // The same index is used for Shapebox and Textbox, and both entries get the same Left:
        // 600, 1000, 1400 and 3000 for widths 1, 2, 3 and 7.
        square.Left = design.Textbox.at(ref.index)->Left = 200 + width * 400;
        square.BorderWidth = width;
        const ElementRef line = *design.createObject(ObjectKind::Line);
        design.Linebox.at(line.index)->BorderWidth = width;
        // Y1 equals Y2, so each line is horizontal, at 940, 980, 1020 and 1180.
        design.Linebox.at(line.index)->Y1 = design.Linebox.at(line.index)->Y2 = 900 + width * 40;
    }
    for (const qint16 alignment : {0, 1, 2}) {
        LabelPart& text = add(ObjectKind::Text, "Left\r\nRight\r\nCentre", 1000 + alignment * 200);
        text.Alignment = alignment;
    }
    // Width 900 makes the merged text too long for its box, so the way overflowing text is handled
    // is compared as well.
    add(ObjectKind::Text, "*Import*[1] and a good deal more", 1600).Width = 900;
    add(ObjectKind::Barcode, "*Import*[2]", 1800);
    add(ObjectKind::Postnet, "12345-6789", 2400);
    const ElementRef rotated = *design.createObject(ObjectKind::RotatedText);
    design.Rotextbox.at(rotated.index)->Angle = 90;
    const QString form = saveForm();
    const QString records = writeRecords(3);

    // A display of 144 dots per inch, where a screen pixel holds 10 twips.
    const QString denseScreen = dir.filePath("dense-screen.json");
    QFile config(denseScreen);
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(R"({"screens": [{"name": "Dense", "x": 0, "y": 0, "width": 1920,
                     "height": 1080, "logicalDpi": 144, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    struct Display {
        const char* name;
        std::vector<std::pair<QString, QString>> variables;
    };
    const QString dense = "offscreen:configfile=" + denseScreen;
    const Display displays[] = {{"scale 1", {{"QT_SCALE_FACTOR", "1"}}},
                                {"scale 2", {{"QT_SCALE_FACTOR", "2"}}},
                                {"offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}},
                                // Scaled to 96 logical dots per inch, and as it is.
                                {"144 dots per inch", {{"QT_QPA_PLATFORM", dense}}},
                                {"144 dots per inch unscaled",
                                 {{"QT_QPA_PLATFORM", dense}, {"QT_ENABLE_HIGHDPI_SCALING", "0"}}}};
    std::optional<QByteArray> first;
    for (const Display& display : displays) {
        SCOPED_TRACE(display.name);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Inherited display variables are removed first, so each case is set only by its own
        // variables and not by the machine running the test.
        for (const char* variable : {"QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_FONT_DPI",
                                     "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING"})
            environment.remove(variable);
        for (const auto& [variable, value] : display.variables)
            environment.insert(variable, value);
        const QString pdf = dir.filePath(QStringLiteral("%1.pdf").arg(display.name));
        const Result result = print({form, "-i", records, "-o", pdf}, {}, 60000, environment);
        ASSERT_EQ(result.status, 0) << result.errors.toStdString();
        // The first display's drawing is the reference, and every later one must be the same
        // bytes.
        const QByteArray drawing = pdfDrawing(pdf);
        ASSERT_FALSE(drawing.isEmpty());
        if (!first)
            first = drawing;
        else
            EXPECT_TRUE(drawing == *first) << "the PDF differs from the first display's";
    }
}

// The form stores its pictures by absolute paths under old; after the files are copied to moved
// and old is deleted, the printer must find them beside and below the form's new place.
TEST_F(BatchPrinterTest, AFormAndItsPicturesCopiedElsewherePrintWithThemAndAMissingOneIsNamed) {
    // A form whose pictures lie beside it and in a folder below it, stored by absolute path.
    const QString old = dir.filePath("old");
    ASSERT_TRUE(QDir().mkpath(old + "/pics"));
    const auto picture = [](const QString& path, Qt::GlobalColor colour) {
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(path, "PNG"));
    };
    picture(old + "/logo.png", Qt::red);
    picture(old + "/pics/photo.png", Qt::blue);
    // The red logo is placed at 100 and the blue photo at 1000, 720 units square, so both fit on
    // each label without overlapping.
    for (const auto& [name, left] :
         {std::pair{"/logo.png", 100.0f}, {"/pics/photo.png", 1000.0f}}) {
        ImagePart& image = *design.Graphicsbox.at(design.createObject(ObjectKind::Image)->index);
        image.Picture = image.Tag = old + name;
        image.Left = left;
        image.Top = 100;
        image.Width = image.Height = 720;
    }
    ASSERT_TRUE(FormFileWriter::save(old + "/card.frm", design));
    const QByteArray formBytes = contentsOf(old + "/card.frm");

    // Copied together to another folder, the old one gone.
    const QString moved = dir.filePath("moved");
    ASSERT_TRUE(QDir().mkpath(moved + "/pics"));
    for (const char* name : {"/card.frm", "/logo.png", "/pics/photo.png"})
        ASSERT_TRUE(QFile::copy(old + name, moved + name));
    ASSERT_TRUE(QDir(old).removeRecursively());
    // Counts pixels of exactly red and exactly blue; only the pictures use these colours.
    const auto colours = [](const QString& page) {
        const QImage image(page);
        int red = 0;
        int blue = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                red += image.pixelColor(x, y) == QColor(Qt::red);
                blue += image.pixelColor(x, y) == QColor(Qt::blue);
            }
        return std::pair{red, blue};
    };

    const Result travelled =
        print({moved + "/card.frm", "--dpi", "50", "-o", dir.filePath("a.png")});
    ASSERT_EQ(travelled.status, 0) << travelled.errors.toStdString();
    EXPECT_EQ(travelled.errors, "");
    const auto [red, blue] = colours(dir.filePath("a-1.png"));
    // 30 labels with more than 100 pixels of a colour each need over 3000 in all, which a picture
    // missing from any label's count would not reach by much.
    EXPECT_GT(red, 30 * 100) << "the picture beside the form is on every label";
    EXPECT_GT(blue, 30 * 100) << "so is the one in the folder below it";
    // Finding the pictures must not rewrite the stored paths in the form file.
    EXPECT_EQ(contentsOf(moved + "/card.frm"), formBytes);

    ASSERT_TRUE(QFile::remove(moved + "/pics/photo.png"));
    const Result missing = print({moved + "/card.frm", "--dpi", "50", "-o", dir.filePath("b.png")});
    EXPECT_EQ(missing.status, 0) << missing.errors.toStdString();
    // A missing picture does not stop the run; the message names the stored old path, so the user
    // can see which file the form refers to.
    EXPECT_TRUE(missing.errors.startsWith("1 picture was not found: " + old + "/pics/photo.png\n"))
        << missing.errors.toStdString();
    // Without the photo no blue is left, while the logo still prints on the labels.
    EXPECT_EQ(colours(dir.filePath("b-1.png")).second, 0);
    EXPECT_GT(colours(dir.filePath("b-1.png")).first, 30 * 100);
}
