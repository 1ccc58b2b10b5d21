// Prints into one PDF file, every page of the run a page of the file; text stays real text.
#pragma once

#include "print/PainterSurface.h"

#include <QPdfWriter>
#include <memory>

class PdfSurface : public PainterSurface {
public:
    // The file is only written when the run draws its first page.
    PdfSurface(const QString& path, const QPageSize& paper);
    ~PdfSurface() override;

protected:
    void beginPage(int number) override;
    void endPage(int) override {}

private:
    QString path_;
    QPageSize paper_;
    std::unique_ptr<QPdfWriter> writer_;
};
