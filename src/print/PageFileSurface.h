// Prints every page into a file of its own, named after the output with "-1", "-2", ... before
// the extension; the SVG and PNG back ends say how a page is drawn and saved. A page file only
// replaces an existing file once it has been written whole.
#pragma once

#include "base/OutputFile.h"
#include "print/PainterSurface.h"

#include <QRegularExpression>
#include <memory>

class PageFileSurface : public PainterSurface {
public:
    // "labels.png" gives "labels-1.png", "labels-2.png" ...
    static QString pageFileName(const QString& path, int number);
    // Matches the names, within the output's folder, that the pages take.
    static QRegularExpression pageFileNames(const QString& path);

protected:
    PageFileSurface(const QString& path, const QPageSize& paper);

    // Begins the painter on a new page, the file `fileName`, whose bytes go to `file`; false
    // when that failed.
    virtual bool openPage(const QString& fileName, QIODevice& file) = 0;
    // Writes the page into `file` after the painter has ended; false when that failed.
    virtual bool savePage(QIODevice& file) = 0;

    void beginPage(int number) override;
    void endPage(int number) override;

    // The device units per inch of the pages.
    virtual double pageDpi() const = 0;

private:
    QString path_;
    std::unique_ptr<OutputFile> page_;
};
