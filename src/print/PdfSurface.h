// Prints into one PDF file, every page of the run a page of the file; text stays real text.
#pragma once

#include "base/OutputFile.h"
#include "print/PainterSurface.h"

#include <QPdfWriter>
#include <memory>

class PdfSurface : public PainterSurface {
public:
    // The file is only written when the run draws its first page, and only replaces an
    // existing file once the whole document has been written.
    PdfSurface(const QString& path, const QPageSize& paper);
    ~PdfSurface() override;

protected:
    void beginPage(int number) override;
    void endPage(int) override {}
    void endDocument() override;

private:
    QString path_;
    QPageSize paper_;
    // Declared before the writer, which writes into it until it goes.
    std::unique_ptr<OutputFile> output_;
    std::unique_ptr<QPdfWriter> writer_;
};
