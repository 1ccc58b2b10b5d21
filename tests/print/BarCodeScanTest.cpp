#include "print/Code39.h"
#include "print/PdfSurface.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs a program and returns its standard output, failing the test when it does not succeed.
QString run(const QString& program, const QStringList& arguments) {
    const QString path = QStandardPaths::findExecutable(program);
    EXPECT_FALSE(path.isEmpty()) << program.toStdString() << " is not installed";
    QProcess process;
    process.start(path, arguments);
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(BarCodeScan, Code39PrintedToPdfScansBackToItsText) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("code.pdf");
    const QStringList texts{"PRESS-2024", "A1 $/+%.", "X"};
    {
        PdfSurface surface(pdf, QPageSize(QPageSize::Letter));
        for (qsizetype i = 0; i < texts.size(); ++i) {
            surface.ScaleLeft = -1440;
            surface.ScaleTop = -1440 - 1440 * double(i);
            surface.CurrentX = 0;
            surface.CurrentY = 0;
            PrintCode39(surface, texts[i]);
        }
        surface.endDoc();
    }
    run("pdftoppm", {"-r", "300", "-gray", "-png", "-singlefile", pdf, dir.filePath("code")});
    QStringList scanned = run("zbarimg", {"--quiet", "--raw", "-Sdisable", "-Scode39.enable",
                                          dir.filePath("code.png")})
                              .split('\n');
    scanned.sort();
    QStringList expected = texts;
    expected.sort();
    EXPECT_EQ(scanned, expected);
}
