// Naming, opening and saving of the one-file-per-page back ends.
#include "print/PageFileSurface.h"

#include <QFileInfo>

// The paper's size in twips becomes the surface's page size, and one page pixel is officePixel
// twips, which is 1/300 inch.
PageFileSurface::PageFileSurface(const QString& path, const QPageSize& paper)
    : PainterSurface(paperTwips(paper).width(), paperTwips(paper).height(), officePixel),
      path_(path) {}

QString PageFileSurface::pageFileName(const QString& path, int number) {
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    // The stem is the path with its "." and suffix cut off the end. A path without a suffix is
    // numbered as a whole, so "out" gives "out-3".
    const QString stem = suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
    const QString numbered = stem + QLatin1Char('-') + QString::number(number);
    return suffix.isEmpty() ? numbered : numbered + QLatin1Char('.') + suffix;
}

QRegularExpression PageFileSurface::pageFileNames(const QString& path) {
    // The name of page 1 with its number taken out.
    const QString first = QFileInfo(pageFileName(path, 1)).fileName();
    // For "labels.png" the first name is "labels-1.png". Its last "-1" starts at index 6, so
    // `number` is 7, the prefix is "labels-" and the rest after the digit is ".png". The number
    // matched between them cannot begin with 0.
    const qsizetype number = first.lastIndexOf(QLatin1String("-1")) + 1;
    return QRegularExpression(QStringLiteral("^%1[1-9][0-9]*%2$")
                                  .arg(QRegularExpression::escape(first.left(number)),
                                       QRegularExpression::escape(first.mid(number + 1))));
}

void PageFileSurface::beginPage(int number) {
    const QString fileName = pageFileName(path_, number);
    page_ = std::make_unique<OutputFile>(fileName);
    if (!page_->open(QIODevice::WriteOnly)) {
        setWriteError(fileName, page_->errorString());
        // With the file not open, page_ is empty, so endPage for this page returns at once and
        // writes nothing.
        page_.reset();
        return;
    }
    if (!openPage(fileName, *page_)) {
        setError(QStringLiteral("Cannot write %1.").arg(fileName));
        page_.reset();
        return;
    }
    // Pages cover the whole paper, so no printable offset is given: page twips map straight onto
    // the device at pageDpi units per inch.
    setPageTransform(pageDpi());
}

void PageFileSurface::endPage(int number) {
    // A page whose file or painter could not be opened has nothing to save.
    if (!page_ || !painter().isActive())
        return;
    painter().end();
    const QString fileName = pageFileName(path_, number);
    // The back end saves only after the painter has ended, so it writes a finished page. The file
    // is committed only when that save succeeded, and either failure reports the output file's own
    // error text.
    if (!savePage(*page_) || !page_->commit())
        setWriteError(fileName, page_->errorString());
    // A page not committed leaves no file behind.
    page_.reset();
}
