/*
 * Prints three Code39 symbols to one Letter-size PDF, rasterises it at 300 dpi in grey with
 * pdftoppm, and expects scannedCode39 to read the same texts back from the image.
 */
#include "print/Code39.h"
#include "print/PdfSurface.h"

#include "PdfInspection.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(BarCodeScan, Code39PrintedToPdfScansBackToItsText) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("code.pdf");
    const QStringList texts{"PRESS-2024", "A1 $/+%.", "X"};
    {
        PdfSurface surface(pdf, QPageSize(QPageSize::Letter));
        for (qsizetype i = 0; i < texts.size(); ++i) {
            surface.ScaleLeft = -1440;
            // The negative scale origin moves each symbol's drawing position down the page: symbol
            // i starts at 1440 twips from the left and 1440 + 1440 × i from the top, so the third
            // one sits 4320 twips down.
            surface.ScaleTop = -1440 - 1440 * double(i);
            surface.CurrentX = 0;
            surface.CurrentY = 0;
            PrintCode39(surface, texts[i]);
        }
        // endDoc, followed by the end of this scope, finishes the PDF before pdftoppm reads it.
        surface.endDoc();
    }
    PdfInspection::runTool(
        "pdftoppm", {"-r", "300", "-gray", "-png", "-singlefile", pdf, dir.filePath("code")});
    const QStringList scanned = PdfInspection::scannedCode39(dir.filePath("code.png"));
    QStringList expected = texts;
    // The expected texts are sorted because the comparison is against the scanned list in sorted
    // order, not in printed order.
    expected.sort();
    EXPECT_EQ(scanned, expected);
}
