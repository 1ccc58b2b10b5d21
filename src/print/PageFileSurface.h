// Prints every page into a file of its own, named after the output with "-1", "-2", ... before
// the extension; the SVG and PNG back ends say how a page is opened and saved.
#pragma once

#include "print/PainterSurface.h"

class PageFileSurface : public PainterSurface {
public:
    // "labels.png" gives "labels-1.png", "labels-2.png" ...
    static QString pageFileName(const QString& path, int number);

protected:
    PageFileSurface(const QString& path, const QPageSize& paper);

    // Begins the painter on a new device for the page; false when that failed.
    virtual bool openPage(const QString& fileName) = 0;
    // Saves the page after the painter has ended; false when that failed.
    virtual bool savePage(const QString& fileName) = 0;

    void beginPage(int number) override;
    void endPage(int number) override;

    // The device units per inch of the pages.
    virtual double pageDpi() const = 0;

private:
    QString path_;
};
