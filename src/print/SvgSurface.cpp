// The SVG back end of the printer surface: one twip is one SVG unit.
#include "print/SvgSurface.h"

#include <QFileInfo>

namespace {
constexpr int svgResolution = 1440;
} // namespace

SvgSurface::SvgSurface(const QString& path, const QPageSize& paper)
    : PageFileSurface(path, paper) {}

SvgSurface::~SvgSurface() {
    endDoc();
}

double SvgSurface::pageDpi() const {
    return svgResolution;
}

bool SvgSurface::openPage(const QString& fileName) {
    generator_ = std::make_unique<QSvgGenerator>();
    generator_->setFileName(fileName);
    const QSize size(qRound(paperWidth()), qRound(paperHeight()));
    generator_->setSize(size);
    generator_->setViewBox(QRect(QPoint(0, 0), size));
    generator_->setResolution(svgResolution);
    generator_->setTitle(QFileInfo(fileName).completeBaseName());
    return painter().begin(generator_.get());
}

bool SvgSurface::savePage(const QString& fileName) {
    // The generator writes while the painter ends; an empty file means the write failed.
    generator_.reset();
    return QFileInfo(fileName).size() > 0;
}
