// The PDF back end of the printer surface.
#include "print/PdfSurface.h"

#include <QCoreApplication>

namespace {
// One device unit is one twip.
constexpr int pdfResolution = 1440;
} // namespace

PdfSurface::PdfSurface(const QString& path, const QPageSize& paper)
    : PainterSurface(paperTwips(paper).width(), paperTwips(paper).height(), officePixel),
      path_(path), paper_(paper) {}

PdfSurface::~PdfSurface() {
    endDoc();
}

void PdfSurface::beginPage(int number) {
    if (number == 1) {
        output_ = std::make_unique<OutputFile>(path_);
        if (!output_->open(QIODevice::WriteOnly)) {
            setWriteError(path_, output_->errorString());
            return;
        }
        writer_ = std::make_unique<QPdfWriter>(output_.get());
        writer_->setCreator(QCoreApplication::applicationName());
        writer_->setPageSize(paper_);
        writer_->setPageMargins(QMarginsF(0, 0, 0, 0));
        writer_->setResolution(pdfResolution);
    }
    if (!writer_)
        return;
    if (!beginPagedPage(*writer_, number)) {
        setError(QStringLiteral("Cannot write %1.").arg(path_));
        return;
    }
    // The writer has handed the page before to the file.
    if (output_->failed()) {
        setWriteError(path_, output_->errorString());
        return;
    }
    setPageTransform(pdfResolution);
}

void PdfSurface::endDocument() {
    // The writer puts the document's tail into the file as its painter ends.
    PainterSurface::endDocument();
    if (output_ && error().isEmpty() && !output_->commit())
        setWriteError(path_, output_->errorString());
}
