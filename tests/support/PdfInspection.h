// Looking into printed PDFs with poppler's tools and zbar: page count, text, where words and
// ink lie, and the bar codes that scan.
#pragma once

#include <QFile>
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

// What a printer gave back of 45 records "Name n","CODE-n" printed on Small Labels (30 a sheet)
// as a text and a Code 39 bar code each: two pages, every name readable and the first sheet's
// codes scannable.
inline void expectFortyFiveNamesAndCodes(const QString& pdf) {
    EXPECT_EQ(pdfInfoPages(pdf), 2);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("Name 1\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("Name 45"));
    const QStringList scanned = scannedCode39(pagePicture(pdf, 300));
    EXPECT_EQ(scanned.size(), 30) << scanned.join(' ').toStdString();
    EXPECT_TRUE(scanned.contains("CODE-1"));
    EXPECT_TRUE(scanned.contains("CODE-30"));
}

// A PDF file's bytes with what differs from one writing to the next (the dates and the
// document's identity) blotted out: two files whose drawings agree give the same bytes.
inline QByteArray pdfDrawing(const QString& pdf) {
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    static const QRegularExpression changing(
        QStringLiteral(R"(D:\d{14}[^)]*|\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[^<"]*|)"
                       R"(uuid:[0-9a-fA-F-]{36}|/ID\s*\[\s*<[0-9a-fA-F]*>\s*<[0-9a-fA-F]*>\s*\])"));
    const QString latin = QString::fromLatin1(bytes);
    for (auto match = changing.globalMatch(latin); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        for (qsizetype i = found.capturedStart(); i < found.capturedEnd(); ++i)
            bytes[i] = 'x';
    }
    return bytes;
}

} // namespace PdfInspection
