// Naming, opening and saving of the one-file-per-page back ends.
#include "print/PageFileSurface.h"

#include <QFileInfo>

PageFileSurface::PageFileSurface(const QString& path, const QPageSize& paper)
    : PainterSurface(paperTwips(paper).width(), paperTwips(paper).height(), officePixel),
      path_(path) {}

QString PageFileSurface::pageFileName(const QString& path, int number) {
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    const QString stem = suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
    const QString numbered = stem + QLatin1Char('-') + QString::number(number);
    return suffix.isEmpty() ? numbered : numbered + QLatin1Char('.') + suffix;
}

void PageFileSurface::beginPage(int number) {
    const QString fileName = pageFileName(path_, number);
    if (!openPage(fileName)) {
        setError(QStringLiteral("Cannot write %1.").arg(fileName));
        return;
    }
    setPageTransform(pageDpi(), {officeMargin, officeMargin});
}

void PageFileSurface::endPage(int number) {
    if (!painter().isActive())
        return;
    painter().end();
    const QString fileName = pageFileName(path_, number);
    if (!savePage(fileName))
        setError(QStringLiteral("Cannot write %1.").arg(fileName));
}
