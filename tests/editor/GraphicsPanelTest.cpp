// The Graphics Panel through real clicks: another picture chosen from the file-name box,
// pictures sized by their kind and resolution, and Reproportion.
#include "EditingFixture.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Pictures for the tests are written into a QTemporaryDir, which is removed with everything in it
// when the fixture is destroyed.
class GraphicsPanelTest : public EditingFixture {
protected:
    // Writes a solid dark cyan raster. A positive dotsPerInch is stored as dots per metre (dpi /
    // 0.0254, so 300 gives 11811); zero leaves the image's own resolution untouched.
    QString raster(const QString& name, QSize size, int dotsPerInch) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        if (dotsPerInch > 0) {
            picture.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
            picture.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
        }
        const QString path = folder.filePath(name);
        EXPECT_TRUE(picture.save(path));
        return path;
    }
    // Writes an SVG whose natural size is 600 × 300, for the vector path through sizing and
    // rotation.
    QString vector(const QString& name) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns='http://www.w3.org/2000/svg' width='600' height='300'>"
                   "<rect width='600' height='300' fill='blue'/></svg>");
        return path;
    }
    const ImagePart& image(ElementRef element) { return *design().Graphicsbox.at(element.index); }

    QTemporaryDir folder;
};

} // namespace

// Rasters come in 720 twips wide, with the height taken from their pixel proportions: 600 × 300
// gives 360 and 400 × 100 gives 180. The SVG's 600 × 300 units at 400 per inch give 1.5 × 1440 =
// 2160 by 1080.
TEST_F(GraphicsPanelTest, PicturesAreSizedByTheirKindAndResolution) {
    const struct {
        QString path;
        QSizeF size;
    } rows[] = {
        {raster("photo.png", {600, 300}, 300), {720, 360}}, // raster: 720 wide
        {raster("plain.bmp", {400, 100}, 0), {720, 180}},   // no resolution: 400 dpi
        {vector("drawing.svg"), {2160, 1080}},              // vector: natural size at 400 dpi
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path.toStdString());
        prompts.answerFile(row.path);
        const ElementRef element = create("addobjectmenu2");
        EXPECT_EQ(box(element).size(), row.size);
        EXPECT_EQ(panels->Picturefile->text(), row.path);
    }
}

// Choosing a 300 × 600 picture from the file-name box resizes the object to 720 wide and 720 × 2 =
// 1440 high, and updates Tag, Picture and the box text, with the handles still shown.
TEST_F(GraphicsPanelTest, TheFileNameBoxChoosesAnotherPictureAndCancelKeepsIt) {
    prompts.answerFile(raster("first.png", {600, 300}, 300));
    const ElementRef element = create("addobjectmenu2");
    const QString second = raster("second.png", {300, 600}, 300);
    prompts.answerFile(second);
    QTest::mouseClick(panels->Picturefile, Qt::LeftButton);
    EXPECT_EQ(image(element).Tag, second);
    EXPECT_EQ(image(element).Picture, second);
    EXPECT_EQ(box(element).size(), QSizeF(720, 1440));
    EXPECT_EQ(panels->Picturefile->text(), second);
    EXPECT_TRUE(visible(selection->handle(0)));

    QTest::mouseClick(panels->Picturefile, Qt::LeftButton); // cancelled
    EXPECT_EQ(image(element).Tag, second);
}

// The picture is 400 × 300, so its ratio is 0.75. Reproportion keeps the width of 2000 and the
// top-left corner, sets the height to 2000 × 0.75 = 1500, and hands focus back to the keyboard
// sink.
TEST_F(GraphicsPanelTest, ReproportionKeepsTheWidthAndTakesThePicturesProportions) {
    prompts.answerFile(raster("wide.png", {400, 300}, 96));
    const ElementRef element = create("addobjectmenu2");
    document().setBox(element, {100, 100, 2000, 500});
    QTest::mouseClick(panels->Reproportionbutton, Qt::LeftButton);
    EXPECT_EQ(box(element), QRectF(100, 100, 2000, 1500));
    EXPECT_FLOAT_EQ(state().AspectRatio, 0.75f);
    EXPECT_EQ(QApplication::focusWidget(), editor->keyboardSink());
}

// A quarter turn swaps the 720 × 360 box to 360 × 720 and records one turn; three more bring Turns
// back to 0. A vector picture is refused with a message, and its box is unchanged.
TEST_F(GraphicsPanelTest, RotateTurnsRasterPicturesOnScreenAndPaperButNotVectors) {
    // Left half red, right half blue: a quarter turn puts red on top.
    QImage halves(40, 20, QImage::Format_RGB32);
    halves.fill(Qt::blue);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            halves.setPixelColor(x, y, Qt::red);
    const QString path = folder.filePath("halves.png");
    ASSERT_TRUE(halves.save(path));
    prompts.answerFile(path);
    const ElementRef element = create("addobjectmenu2"); // 720 x 360
    document().move(element, {1500, 1500});
    QTest::mouseClick(panels->Rotatebutton, Qt::LeftButton);
    EXPECT_EQ(box(element), QRectF(1500, 1500, 360, 720));
    EXPECT_EQ(image(element).Turns, 1);
    // Pending events are run so the rotated picture is painted before the canvas is grabbed.
    QApplication::processEvents();
    const QImage shown = canvas->grab().toImage();
    const QRect onScreen = canvas->toPixels(box(element));
    // Samples 5 pixels inside the top and bottom edges, clear of the outline and handles, at the
    // horizontal centre.
    EXPECT_EQ(shown.pixelColor(onScreen.center().x(), onScreen.top() + 5), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(onScreen.center().x(), onScreen.bottom() - 5), QColor(Qt::blue));
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(panels->Rotatebutton, Qt::LeftButton);
    EXPECT_EQ(image(element).Turns, 0);
    EXPECT_EQ(box(element), QRectF(1500, 1500, 720, 360)) << "four turns bring it back";

    prompts.answerFile(vector("drawing.svg"));
    const ElementRef drawing = create("addobjectmenu2");
    const QRectF before = box(drawing);
    QTest::mouseClick(panels->Rotatebutton, Qt::LeftButton);
    EXPECT_EQ(prompts.messages().last(), "Only raster images (not vector images) can be rotated.");
    EXPECT_EQ(box(drawing), before);
}
