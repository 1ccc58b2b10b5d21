// Fuzzes a whole print run onto the recording surface. The input is a form file, printed on
// one sheet, or a form file, a NUL byte and the import file whose records it prints.
#include "FuzzApplication.h"
#include "RunFixture.h"
#include "document/FormFileReader.h"
#include "print/PrintRunState.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryFile>
#include <cstdint>
#include <cstdlib>

namespace {

// Records every call as the recording surface does and paints each picture as the page back ends
// do, on a page of one pixel per 20 twips, so that images and rotated texts are drawn too.
class PaintingSurface : public RecordingSurface {
protected:
    void drawPainting(const QRectF& pageRect, const QString& what,
                      const Painting& painting) override {
        static QImage page(612, 792, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&page);
        painter.scale(1 / 20.0, 1 / 20.0);
        painting(painter, pageRect);
        RecordingSurface::drawPainting(pageRect, what, painting);
    }
};

QTemporaryFile* importFile = nullptr;

bool writeImportFile(const QByteArray& bytes) {
    return importFile->resize(0) && importFile->seek(0) &&
           importFile->write(bytes) == bytes.size() && importFile->flush();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzApplication::start();
    importFile = new QTemporaryFile;
    if (!importFile->open())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype split = input.indexOf('\0');
    QByteArray form = split < 0 ? input : input.left(split);
    Design design;
    QBuffer formBuffer(&form);
    formBuffer.open(QIODevice::ReadOnly);
    if (FormFileReader::read(formBuffer, design) != FormFileReader::Result::Read)
        return 0;

    RecordedRunView view;
    view.cropMarks = true;
    if (split >= 0) {
        if (!writeImportFile(input.mid(split + 1)))
            std::abort();
        view.importFile = importFile->fileName();
        // As many sheets as the records fill, so runs end by the import file running out.
        view.sheetCount = QStringLiteral("...");
    }
    ScriptedPrompts prompts;
    // Labels that may not fit the page are printed all the same, as far as they go.
    prompts.answer(Prompts::Answer::Ok);
    prompts.answer(Prompts::Answer::Ok);
    PaintingSurface surface;
    PrintRunState state;
    PrintRun(design, state, view, prompts).run(surface);
    return 0;
}
