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

bool SvgSurface::openPage(const QString& fileName, QIODevice& file) {
    generator_ = std::make_unique<QSvgGenerator>();
    generator_->setOutputDevice(&file);
    const QSize size(qRound(paperWidth()), qRound(paperHeight()));
    generator_->setSize(size);
    generator_->setViewBox(QRect(QPoint(0, 0), size));
    generator_->setResolution(svgResolution);
    generator_->setTitle(QFileInfo(fileName).completeBaseName());
    return painter().begin(generator_.get());
}

bool SvgSurface::savePage(QIODevice&) {
    // The generator has written the page while the painter ended; whether every byte reached
    // the file is the file's to say.
    generator_.reset();
    return true;
}
