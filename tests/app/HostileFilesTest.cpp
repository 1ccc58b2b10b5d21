// The designer meets files that are no forms, templates or pictures: each is refused at once with
// a message (or the fallback the start-up gives), the design left as the refusal says and the
// file as it was.
#include "DesignerFixture.h"
#include "FifoRescue.h"
#include "document/FormFileWriter.h"
#include "editor/Canvas.h"

#include <QAction>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class HostileFilesTest : public DesignerFixture {
protected:
    // Makes a FIFO at the path that only the owner may read and write. EXPECT rather than ASSERT
    // lets the path come back even when mkfifo fails, so the test goes on and its later checks
    // report the failure.
    QString fifoNamed(const QString& path) {
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return path;
    }

    // Writes the bytes into a file of the temporary folder and returns the file's full name. The
    // QFile closes when it leaves scope, so the bytes are on disk before the caller opens the
    // name.
    QString write(const char* name, const QByteArray& bytes) {
        QFile file(dir.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // Each test gets its own folder, removed with the fixture, so names such as pipe.frm never
    // clash between tests.
    QTemporaryDir dir;
};

// The bytes of a regular file; nothing for a FIFO or a device, which reading would not end.
QByteArray contentsOf(const QString& path) {
    // isFile is checked before open, and && stops there, so a FIFO or /dev/zero is never opened
    // and yields an empty array.
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) ? file.readAll()
                                                                      : QByteArray();
}

} // namespace

TEST_F(HostileFilesTest, OpeningAFileThatIsNoFormSaysSoAtOnce) {
    start();
    // Three files, each opened two ways, make six cases. The two-megabyte file holds no line break
    // at all.
    const QString fifo = fifoNamed(dir.filePath("pipe.frm"));
    // The rescue is made right after the FIFO, before anything opens it, and rescued() is read
    // only once all six cases are done.
    const FifoRescue rescue(fifo);
    const QString oneLine = write("one-line.frm", QByteArray(2 * 1024 * 1024, 'x'));
    for (const QString& path : {fifo, QStringLiteral("/dev/zero"), oneLine}) {
        for (const bool fromMenu : {true, false}) {
            SCOPED_TRACE(path.toStdString() + (fromMenu ? " from File > Open" : " as argument"));
            // For the FIFO and /dev/zero both reads are empty, so only the one-line file gives
            // this comparison weight: it shows the refused open wrote nothing back.
            const QByteArray before = contentsOf(path);
            // Cleared for each case, so messages() holds only this case's prompts.
            prompts.shown.clear();
            if (fromMenu) {
                prompts.answerFile(path);
                find("fileopen")->trigger();
            } else {
                window->openArgumentBytes({"pressfolio", QFile::encodeName(path)});
            }
            EXPECT_EQ(prompts.messages(), QStringList{"Incompatible format."});
            // An empty design and no file name mean the refusal left the document as a new,
            // unnamed one.
            EXPECT_TRUE(design().isEmpty());
            EXPECT_TRUE(document().fileName().isEmpty());
            EXPECT_EQ(contentsOf(path), before);
        }
    }
    EXPECT_FALSE(rescue.rescued()) << "nothing waited for a writer of the FIFO";
}

TEST_F(HostileFilesTest, ADefaultTemplateThatIsAFifoGivesTheFallbackFormat) {
    // The FIFO takes the place of the default template before start(), so start-up itself meets
    // it. A margin of 720 and one row are what the test expects of the fallback format.
    const FifoRescue rescue(fifoNamed(programFolder.filePath("DEFAULT.fmt")));
    start();
    EXPECT_EQ(design().SheetFormat.LeftMargin, 720);
    EXPECT_EQ(design().SheetFormat.RowCount, 1);
    EXPECT_TRUE(prompts.messages().isEmpty());
    EXPECT_FALSE(rescue.rescued()) << "start-up did not wait for a writer of the FIFO";
}

TEST_F(HostileFilesTest, AFormWhoseDrawingNamesItselfOpensAndPaints) {
    const QString drawing = dir.filePath("self.svg");
    // The drawing's image element names the drawing's own file, so loading it leads back to
    // itself. The red rect beneath is what the canvas is searched for.
    write("self.svg", "<svg xmlns='http://www.w3.org/2000/svg' "
                      "xmlns:xlink='http://www.w3.org/1999/xlink' width='40' height='20'>"
                      "<rect width='40' height='20' fill='red'/>"
                      "<image width='40' height='20' xlink:href='self.svg'/></svg>");
    Design form;
    // One label of 5040 by 2880 at margins of 720, one row by one column, holding a single image
    // part of 1440 by 720 that points at the drawing.
    form.SheetFormat.LeftMargin = form.SheetFormat.TopMargin = 720;
    form.SheetFormat.LabelWidth = 5040;
    form.SheetFormat.LabelHeight = 2880;
    form.SheetFormat.RowCount = form.SheetFormat.ColumnCount = 1;
    ImagePart& image = *form.Graphicsbox.at(form.createObject(ObjectKind::Image)->index);
    image.Picture = image.Tag = drawing;
    image.Width = 1440;
    image.Height = 720;
    const QString path = dir.filePath("card.frm");
    ASSERT_TRUE(FormFileWriter::save(path, form));
    start();
    window->openArgumentBytes({"pressfolio", QFile::encodeName(path)});
    EXPECT_EQ(document().fileName(), path);
    // Converted to RGB32, so every pixel is opaque and compares exactly with qRgb(255, 0, 0); only
    // pure red pixels are counted.
    const QImage shown = editor->canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int red = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            red += shown.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_GT(red, 1000) << "the drawing shows on the canvas";
}

TEST_F(HostileFilesTest, InsertImageNamesAPictureThatCannotBeLoaded) {
    start();
    // The process-wide limit is saved here and put back right after the second insert.
    const int kept = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(1); // a megabyte: a 1000 x 600 picture holds 2.4
    QImage picture(1000, 600, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QString bitmap = dir.filePath("wide.bmp");
    const QString png = dir.filePath("wide.png");
    ASSERT_TRUE(picture.save(bitmap) && picture.save(png));
    prompts.answerFile(bitmap);
    // The bitmap is refused. The message must give its full path and its size in pixels, and the
    // design must stay empty.
    find("addobjectmenu2")->trigger();
    EXPECT_EQ(prompts.messages(),
              QStringList{"The picture " + bitmap +
                          " cannot be loaded: the picture is too large (1000 x 600 pixels)."});
    EXPECT_TRUE(design().isEmpty());
    prompts.shown.clear();
    prompts.answerFile(png);
    find("addobjectmenu2")->trigger();
    // Restored before the assertions that follow, one of which can end the test early.
    QImageReader::setAllocationLimit(kept);
    EXPECT_TRUE(prompts.messages().isEmpty());
    ASSERT_FALSE(design().isEmpty()) << "read scaled down, the picture loads";
    // At 720 twips wide, the height keeps the picture's 1000 by 600 proportions: 720 × 600 / 1000
    // = 432.
    const ImagePart& inserted = *design().Graphicsbox.at(2);
    EXPECT_EQ(inserted.Picture, png);
    EXPECT_EQ(inserted.Height, 432) << "720 twips wide in the picture's own proportions";
}

TEST_F(HostileFilesTest, AFileNameThatIsNoUtf8IsNamedInAMessage) {
    start();
    // The name is built from bytes, not from a QString, so it reaches the file system exactly as
    // written here, with a byte the message is expected to show as U+FFFD.
    const QByteArray name = QFile::encodeName(dir.path()) + "/caf\xe9.frm";
    {
        QFile file;
        // fopen takes the byte name unchanged. QFile wraps its FILE pointer and, with
        // AutoCloseHandle, closes it when the block ends.
        ASSERT_TRUE(file.open(::fopen(name.constData(), "w"), QIODevice::WriteOnly,
                              QFileDevice::AutoCloseHandle));
        file.write("FORMAT2\r\n");
    }
    window->openArgumentBytes({"pressfolio", name});
    ASSERT_EQ(prompts.messages().size(), 1);
    // The byte that could not be read as text must show as the replacement character, and the
    // message must suggest renaming rather than call the file incompatible.
    EXPECT_TRUE(prompts.messages().first().contains("caf\uFFFD.frm"));
    EXPECT_TRUE(prompts.messages().first().contains("Rename"));
    EXPECT_NE(prompts.messages().first(), "Incompatible format.");
    // The temporary folder cannot name the file to remove it either.
    EXPECT_EQ(::unlink(name.constData()), 0);
}
