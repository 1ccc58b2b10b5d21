// Prints every page into a PNG image of its own at a chosen resolution.
#pragma once

#include "print/PageFileSurface.h"

#include <QImage>

class PngSurface : public PageFileSurface {
public:
    PngSurface(const QString& path, const QPageSize& paper, int dotsPerInch = 300);
    ~PngSurface() override;

protected:
    bool openPage(const QString& fileName) override;
    bool savePage(const QString& fileName) override;
    double pageDpi() const override { return dotsPerInch_; }

private:
    int dotsPerInch_;
    QImage image_;
};
