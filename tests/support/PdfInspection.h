// Looking into printed PDFs with poppler's tools and zbar: page count, text, where words and
// ink lie, and the bar codes that scan.
#pragma once

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <gtest/gtest.h>

namespace PdfInspection {

// Runs a program to its end and returns its standard output.
inline QByteArray runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0)
        << program.toStdString() << " " << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// The first page of a PDF as a grey PNG file at `dpi`, without smoothing, so that a line
// thinner than a pixel still darkens one; returns the file's path.
inline QString pagePicture(const QString& pdf, int dpi) {
    const QString stem = pdf + QStringLiteral("-page");
    runTool("pdftoppm", {"-r", QString::number(dpi), "-gray", "-aa", "no", "-aaVector", "no",
                         "-png", "-singlefile", "-f", "1", "-l", "1", pdf, stem});
    return stem + ".png";
}

// The same page as an image of one byte a pixel.
inline QImage firstPage(const QString& pdf, int dpi) {
    return QImage(pagePicture(pdf, dpi)).convertToFormat(QImage::Format_Grayscale8);
}

// The box of every dark pixel of a page.
inline QRect inkBox(const QImage& page) {
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        const uchar* line = page.constScanLine(y);
        for (int x = 0; x < page.width(); ++x)
            if (line[x] < 128)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

inline bool darkNear(const QImage& page, QPointF at) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p(qRound(at.x()) + dx, qRound(at.y()) + dy);
            if (page.valid(p) && qGray(page.pixel(p)) < 128)
                return true;
        }
    return false;
}

// The box, in points, of the first word `word` that pdftotext finds.
inline QRectF wordBox(const QString& pdf, const QString& word) {
    const QString html = QString::fromUtf8(runTool("pdftotext", {"-bbox", pdf, "-"}));
    const QRegularExpression box(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                                "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">%1</word>")
                                     .arg(word));
    const QRegularExpressionMatch match = box.match(html);
    if (!match.hasMatch())
        return {};
    return QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                  QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()));
}

inline int pdfInfoPages(const QString& pdf) {
    const QString info = QString::fromUtf8(runTool("pdfinfo", {pdf}));
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The size of a PDF's pages in points.
inline QSizeF pdfPagePoints(const QString& pdf) {
    const QString info = QString::fromUtf8(runTool("pdfinfo", {pdf}));
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble())
                            : QSizeF();
}

// The text of a PDF, or of one of its pages.
inline QString pdfText(const QString& pdf, int page = 0) {
    QStringList arguments;
    if (page > 0)
        arguments << "-f" << QString::number(page) << "-l" << QString::number(page);
    return QString::fromUtf8(runTool("pdftotext", arguments << pdf << "-"));
}

// The Code 39 bar codes that scan on a picture, sorted.
inline QStringList scannedCode39(const QString& picture) {
    QStringList scanned = QString::fromUtf8(runTool("zbarimg", {"--quiet", "--raw", "-Sdisable",
                                                                "-Scode39.enable", picture}))
                              .trimmed()
                              .split('\n', Qt::SkipEmptyParts);
    scanned.sort();
    return scanned;
}

} // namespace PdfInspection
