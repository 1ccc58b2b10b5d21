#include "app/AppState.h"
#include "document/Design.h"
#include "document/FormFileWriter.h"
#include "formats/StandardFormats.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Result {
    int status = -1;
    QString errors;
};

// Runs the batch printer with `input` on its standard input, a pipe.
Result print(const QStringList& arguments, const QByteArray& input = {}) {
    static const QTemporaryDir runtimeDir;
    QProcess process;
    // Keeps Qt's note about a missing runtime folder out of the messages under test.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", runtimeDir.path());
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(PRESSFOLIO_PRINT), arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        process.kill();
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardError())};
}

int pdfPages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = file.readAll();
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "));
}

class BatchPrinterTest : public ::testing::Test {
protected:
    BatchPrinterTest() {
        // Small Labels: 3 columns and 10 rows.
        standardFormat("mnuSmallLabels")->applyTo(state.SheetFormat);
    }

    LabelPart& add(ObjectKind kind, const QString& caption, float top = 100) {
        LabelPart& label = *design.Textbox.at(design.createObject(kind)->index);
        label.Caption = caption;
        label.Left = 100;
        label.Top = top;
        return label;
    }

    QString saveForm() {
        const QString path = dir.filePath("labels.frm");
        EXPECT_TRUE(FormFileWriter::save(path, design));
        return path;
    }

    static QByteArray records(int count) {
        QByteArray bytes;
        for (int i = 1; i <= count; ++i)
            bytes += QStringLiteral("\"Name %1\",\"CODE-%1\"\r\n").arg(i).toLatin1();
        return bytes;
    }

    QString writeRecords(int count) {
        const QString path = dir.filePath("import.txt");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(records(count));
        return path;
    }

    QByteArray contents(const QString& name) const {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    AppState state;
    Design design{state};
};

} // namespace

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
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Result result = print(arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_TRUE(result.errors.contains("Usage: pressfolio-print"));
    }
}

TEST_F(BatchPrinterTest, RefusedRunsAndUnreadableInputExitWithOneInTheSystemsWords) {
    add(ObjectKind::Text, "*Import*[1]");
    const QString form = saveForm();
    const QString out = dir.filePath("out.pdf");
    QFile junk(dir.filePath("junk.frm"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a form\r\n");
    junk.close();
    struct Case {
        QStringList arguments;
        QString message;
    };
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

TEST_F(BatchPrinterTest, MergesEveryRecordIntoPdfSvgAndPng) {
    add(ObjectKind::Text, "*Import*[1]");
    add(ObjectKind::Text, "*Numbering* 1", 400);
    const QString form = saveForm();
    const QString records = writeRecords(45);

    EXPECT_EQ(print({form, "-i", records, "-o", dir.filePath("all.pdf")}).status, 0);
    EXPECT_EQ(pdfPages(dir.filePath("all.pdf")), 2) << "-n defaults to all with -i";
    EXPECT_EQ(print({form, "-i", records, "-n", "1", "-o", dir.filePath("one.pdf")}).status, 0);
    EXPECT_EQ(pdfPages(dir.filePath("one.pdf")), 1);

    EXPECT_EQ(print({form, "-i", records, "-o", dir.filePath("sheet.svg")}).status, 0);
    QFile second(dir.filePath("sheet-2.svg"));
    ASSERT_TRUE(second.open(QIODevice::ReadOnly));
    const QByteArray svg = second.readAll();
    EXPECT_TRUE(svg.contains("Name 31"));
    EXPECT_TRUE(svg.contains(">45<"));
    EXPECT_FALSE(QFile::exists(dir.filePath("sheet-3.svg")));

    const Result png = print({form, "-i", records, "-n", "1", "--paper", "8.5x11in", "--dpi", "50",
                              "--crop-marks", "-o", dir.filePath("sheet.png")});
    EXPECT_EQ(png.status, 0) << png.errors.toStdString();
    EXPECT_EQ(QImage(dir.filePath("sheet-1.png")).size(), QSize(425, 550));
}

TEST_F(BatchPrinterTest, AnImportFileFromStandardInputPrintsTheSameSheetsAsTheFile) {
    add(ObjectKind::Text, "*Import*[1]");
    add(ObjectKind::Text, "*Numbering* 1", 400);
    const QStringList arguments{saveForm(), "--paper", "letter", "-o", dir.filePath("sheet.svg")};
    ASSERT_EQ(print(arguments + QStringList{"-i", writeRecords(45)}).status, 0);
    const QByteArray fromFile[] = {contents("sheet-1.svg"), contents("sheet-2.svg")};
    ASSERT_TRUE(fromFile[1].contains(">45<"));
    for (const QString standardInput : {"-", "/dev/stdin"}) {
        SCOPED_TRACE(standardInput.toStdString());
        for (const QString page : {"sheet-1.svg", "sheet-2.svg"})
            QFile::remove(dir.filePath(page));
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
        QElapsedTimer timer;
        timer.start();
        const Result result = print(QStringList{form, "--paper", "letter", "-i", "/dev/zero", "-o",
                                                dir.filePath("zero.pdf")} +
                                    count);
        EXPECT_LT(timer.elapsed(), 3000);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.errors.trimmed().toStdString(),
                  "/dev/zero import file: line 1 is longer than 1048576 bytes. Printing stopped.");
    }
}

TEST_F(BatchPrinterTest, AFitWarningIsReportedAndTheRunGoesOn) {
    state.SheetFormat.TopMargin = 3000;
    add(ObjectKind::Text, "Static");
    const Result result =
        print({saveForm(), "--paper", "letter", "-n", "2", "-o", dir.filePath("tall.pdf")});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.errors.trimmed().toStdString(),
              "Warning! Labels may not fit on page (vertical).  OK to proceed?");
    EXPECT_EQ(pdfPages(dir.filePath("tall.pdf")), 2);
}

TEST_F(BatchPrinterTest, MergedBarCodesScanBack) {
    add(ObjectKind::Barcode, "*Import*[2]");
    const QString form = saveForm();
    const QString pdf = dir.filePath("codes.pdf");
    ASSERT_EQ(print({form, "-i", writeRecords(3), "-o", pdf}).status, 0);
    QProcess raster;
    raster.start("pdftoppm",
                 {"-r", "300", "-gray", "-png", "-singlefile", pdf, dir.filePath("codes")});
    ASSERT_TRUE(raster.waitForFinished(60000));
    QProcess scan;
    scan.start("zbarimg", {"--quiet", "--raw", dir.filePath("codes.png")});
    ASSERT_TRUE(scan.waitForFinished(60000));
    QStringList scanned = QString::fromUtf8(scan.readAllStandardOutput()).trimmed().split('\n');
    scanned.sort();
    EXPECT_EQ(scanned, (QStringList{"CODE-1", "CODE-2", "CODE-3"}));
}
