// Prints every page into a PNG image of its own at a chosen resolution.
#pragma once

#include "print/PageFileSurface.h"

#include <QImage>
#include <optional>

class PngSurface : public PageFileSurface {
public:
    // The most pixels a page image may hold: 400 million pixels take 1.6 GB of memory.
    static constexpr double pixelBudget = 400e6;

    PngSurface(const QString& path, const QPageSize& paper, int dotsPerInch = 300);
    ~PngSurface() override;

    // Why pages of this paper cannot be printed at this resolution, in the user's words; no
    // value when they can.
    static std::optional<QString> overBudget(const QPageSize& paper, int dotsPerInch);

protected:
    bool openPage(const QString& fileName, QIODevice& file) override;
    bool savePage(QIODevice& file) override;
    double pageDpi() const override { return dotsPerInch_; }

private:
    int dotsPerInch_;
    QImage image_;
};
