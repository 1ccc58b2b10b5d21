// Prints every page into an SVG file of its own; text stays real text.
#pragma once

#include "print/PageFileSurface.h"

#include <QSvgGenerator>
#include <memory>

class SvgSurface : public PageFileSurface {
public:
    SvgSurface(const QString& path, const QPageSize& paper);
    ~SvgSurface() override;

protected:
    bool openPage(const QString& fileName, QIODevice& file) override;
    bool savePage(QIODevice& file) override;
    double pageDpi() const override;

private:
    std::unique_ptr<QSvgGenerator> generator_;
};
