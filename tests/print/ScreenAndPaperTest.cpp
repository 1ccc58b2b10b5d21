// One design of every figure, fill, pen and style, text labels, images and rotated texts, painted
// by the canvas painter and printed by a print run: both must draw the same figures and texts at
// the same places, cut at the same boxes.
// Each side paints onto a device that records what its painter is asked to draw, in twips.
#include "RunFixture.h"
#include "print/PainterSurface.h"
#include "render/ImageCache.h"
#include "render/ObjectPainter.h"

#include <QFile>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTemporaryDir>
#include <QTextItem>
#include <cmath>
#include <map>
#include <optional>

namespace {

// One primitive the painter asked for, with the pen, brush and clip in force at that moment; a
// line's rect keeps its direction, so it may have negative width or height until normalized.
struct Drawn {
    QString kind; // "box", "ellipse", "line", "image", "text", or a shape the painter made
    QRectF rect;  // twips; a line runs from topLeft() to bottomRight()
    Qt::PenStyle pen = Qt::NoPen;
    // The pen's width as the painter holds it; the assertions below read it as twips, such as 15
    // per screen pixel.
    double penTwips = 0;
    QColor penColour;
    Qt::BrushStyle brush = Qt::NoBrush;
    QColor brushColour;
    QString text;
    std::optional<QRectF> clip; // twips; where the painter cuts the drawing
};

// A device that draws nothing and keeps every primitive its painter is given, in twips.
class FigureRecorder : public QPaintDevice {
public:
    // `twipsToDevice` is the transform the painter is given before it draws in twips.
    explicit FigureRecorder(const QTransform& twipsToDevice)
        : engine_(twipsToDevice.inverted(), drawn) {}

    // Every QPainter begun on this device gets the recording engine, so nothing reaches pixels and
    // each draw call lands in `drawn`.
    QPaintEngine* paintEngine() const override { return &engine_; }

    // Kept in draw order; the test pairs screen and paper drawings by their order within each
    // cell, so order matters.
    std::vector<Drawn> drawn;

protected:
    // Reports a very large 32-bit device at 96 dpi, so the whole design lies inside it; 96 dpi
    // matches the 15 twips per screen pixel used below (1440 / 15 = 96).
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 100000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // A ratio of 1 times Qt's fixed-point scale, which is how the scaled ratio is
            // reported.
            return int(devicePixelRatioFScale());
        default:
            // Any other metric reads as zero.
            return 0;
        }
    }

private:
    // Keeps only the pen, brush and transform the painter sets, and turns each primitive into a
    // Drawn mapped back into twips.
    class Engine : public QPaintEngine {
    public:
        // AllFeatures tells QPainter the engine handles every feature itself, so primitives arrive
        // here as drawn rather than broken into other calls.
        Engine(const QTransform& deviceToTwips, std::vector<Drawn>& drawn)
            : QPaintEngine(AllFeatures), deviceToTwips_(deviceToTwips), drawn_(drawn) {}

        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }

        // Only the parts flagged as changed are copied; the clip is not kept here, since add asks
        // the painter for it at each draw.
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & DirtyPen)
                pen_ = state.pen();
            if (state.state() & DirtyBrush)
                brush_ = state.brush();
            if (state.state() & DirtyTransform)
                toTwips_ = state.transform() * deviceToTwips_;
        }

        // Each rectangle of a batch becomes its own "box".
        void drawRects(const QRectF* rects, int count) override {
            for (int i = 0; i < count; ++i)
                add("box", toTwips_.mapRect(rects[i]));
        }
        void drawEllipse(const QRectF& rect) override { add("ellipse", toTwips_.mapRect(rect)); }
        void drawLines(const QLineF* lines, int count) override {
            for (int i = 0; i < count; ++i)
                add("line", QRectF(toTwips_.map(lines[i].p1()), toTwips_.map(lines[i].p2())));
        }
        void drawPath(const QPainterPath& path) override {
            // Paths and polygons are kept only as their bounding boxes in twips.
            add("path", toTwips_.mapRect(path.boundingRect()));
        }
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override {
            add("polygon",
                toTwips_.map(QPolygonF(QList<QPointF>(points, points + count))).boundingRect());
        }
        // Pixmaps and images both count as "image", so the two ways of drawing a picture compare
        // alike.
        void drawPixmap(const QRectF& rect, const QPixmap&, const QRectF&) override {
            add("image", toTwips_.mapRect(rect));
        }
        void drawImage(const QRectF& rect, const QImage&, const QRectF&,
                       Qt::ImageConversionFlags) override {
            add("image", toTwips_.mapRect(rect));
        }
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            // A text item is placed at its baseline: its box starts `ascent` above p, is ascent +
            // descent tall and as wide as the item.
            const QRectF box(p.x(), p.y() - item.ascent(), item.width(),
                             item.ascent() + item.descent());
            add("text", toTwips_.mapRect(box), item.text());
        }

    private:
        void add(const char* kind, const QRectF& rect, const QString& text = {}) {
            std::optional<QRectF> clip;
            // The clip is read at draw time and mapped by the same transform, so it lies in twips
            // beside the rect; with no clipping the field stays empty.
            if (painter()->hasClipping())
                clip = toTwips_.mapRect(painter()->clipBoundingRect());
            drawn_.push_back({kind, rect, pen_.style(), pen_.widthF(), pen_.color(), brush_.style(),
                              brush_.color(), text, clip});
        }

        // The inverse of the transform given at construction; it never changes.
        QTransform deviceToTwips_;
        // Points at the recorder's `drawn`; the engine fills it but does not own it.
        std::vector<Drawn>& drawn_;
        QPen pen_;
        QBrush brush_;
        QTransform toTwips_;
    };

    // Mutable so the const paintEngine() can hand out a non-const pointer.
    mutable Engine engine_;
};

// A 300-dot printer whose pages are recorded: the back ends' painting, without a file.
class RecordedPaper : public PainterSurface {
public:
    // One dot is 1440 / 300 = 4.8 twips.
    static constexpr double dpi = 300;

    // A page of 12240 x 15840 twips, which is 8.5 x 11 inches; the third argument is 1440 / 300 =
    // 4.8, the twips in one dot.
    explicit RecordedPaper(FigureRecorder& device)
        : PainterSurface(12240, 15840, 1440 / dpi), device_(device) {}
    // Ending the document when the surface goes out of scope lets printOnPaper read the drawings
    // only after the run is over.
    ~RecordedPaper() override { endDoc(); }

protected:
    // Each page begins the painter again on the same recorder, so all pages collect in one list,
    // and maps twips to 300-dot pixels with no offset.
    void beginPage(int) override {
        painter().begin(&device_);
        setPageTransform(dpi, {0, 0});
    }
    // Nothing is emitted per page; the recorder already holds the drawings.
    void endPage(int) override {}

private:
    FigureRecorder& device_;
};

// 15 twips per pixel is 96 pixels per inch, the dpi the recorder reports.
constexpr double screenTwipsPerPixel = 15;
// Objects are laid out one per 300-twip square, so each drawing can be traced to its object by
// where it lies.
constexpr double cell = 300;

QTransform twipsToScreen() {
    return QTransform::fromScale(1 / screenTwipsPerPixel, 1 / screenTwipsPerPixel);
}

// 300 / 1440 dots per twip; the paper recorder is given this so it can undo it.
QTransform twipsToPaper() {
    return QTransform::fromScale(RecordedPaper::dpi / 1440, RecordedPaper::dpi / 1440);
}

// Every edge must agree within a hundredth of a twip.
bool near(const QRectF& a, const QRectF& b) {
    return std::abs(a.left() - b.left()) < 0.01 && std::abs(a.top() - b.top()) < 0.01 &&
           std::abs(a.right() - b.right()) < 0.01 && std::abs(a.bottom() - b.bottom()) < 0.01;
}

// Used only in trace messages; an absent clip prints as an empty rect.
QString describe(const Drawn& d) {
    QString text;
    QDebug(&text) << d.kind << d.rect << d.pen << d.penTwips << d.penColour << d.brush
                  << d.brushColour << d.text << (d.clip ? *d.clip : QRectF());
    return text;
}

QString describe(const QRectF& rect) {
    QString text;
    QDebug(&text) << rect;
    return text;
}

// Two clips agree when both are absent, or both are present and near each other.
bool sameClip(const std::optional<QRectF>& a, const std::optional<QRectF>& b) {
    return a.has_value() == b.has_value() && (!a || near(*a, *b));
}

// What a drawing shows: the part of it inside its clip.
QRectF shownPart(const Drawn& d) {
    // The rect is normalized first, since an inverted line rect would intersect nothing.
    return d.clip ? d.rect.normalized().intersected(*d.clip) : d.rect.normalized();
}

// What each side drew, by the cell of the design the middle of what it shows lies in; a drawing
// cut away whole shows nothing and lies in none.
using Cells = std::map<std::pair<int, int>, std::vector<Drawn>>;

Cells byCell(const std::vector<Drawn>& drawn) {
    Cells cells;
    for (const Drawn& d : drawn) {
        // A drawing wholly outside its clip shows nothing and is left out of every cell.
        if (d.clip && !d.rect.normalized().intersects(*d.clip))
            continue;
        const QPointF middle = shownPart(d).center();
        // floor keeps each middle in the square it lies in; a middle at (470, 160) lands in cell
        // (1, 0).
        cells[{int(std::floor(middle.x() / cell)), int(std::floor(middle.y() / cell))}].push_back(
            d);
    }
    return cells;
}

class ScreenAndPaperTest : public RunFixture {
protected:
    // One label of 11520 x 15120 twips (8 by 10.5 inches), one row by one column and no margins,
    // so the whole design fits a single label at the sheet's corner.
    ScreenAndPaperTest() {
        SheetFormat& format = design.SheetFormat;
        format.LeftMargin = 0;
        format.TopMargin = 0;
        format.LabelWidth = 11520;
        format.LabelHeight = 15120;
        format.RowCount = 1;
        format.ColumnCount = 1;
    }

    // The box of the next free cell of the design, `size` twips from its corner.
    QRectF nextBox(QSizeF size = {200, 150}) {
        // 36 cells of 300 twips span 10800 of the label's 11520 twips; the 1171 objects fill 33
        // rows, 9900 twips down, inside its 15120. The 37th call (used 36) gets corner (0, 300)
        // and box (20, 320, 200, 150).
        const int columns = 36;
        const QPointF corner((used % columns) * cell, (used / columns) * cell);
        ++used;
        // The 20-twip inset and sizes of at most 250 keep each box inside its own cell (20 + 250 =
        // 270 < 300), so byCell finds its drawings there.
        return {corner + QPointF(20, 20), size};
    }

    void addShapes() {
        struct Figure {
            ObjectKind kind;
            const char* tag;
            qint16 shape;
        };
        // The tag decides the figure: a part that says otherwise, or a tag of no figure, must
        // look alike on both sides all the same.
        const Figure figures[] = {{ObjectKind::Square, "square", ShapePart::rectangle},
                                  {ObjectKind::Circle, "circle", ShapePart::oval},
                                  {ObjectKind::Circle, "circle", ShapePart::rectangle},
                                  {ObjectKind::Square, "square", ShapePart::oval},
                                  {ObjectKind::Square, "", ShapePart::rectangle}};
        // 5 figures x 7 border styles x 4 widths x 8 fill styles gives 1120 shapes, each in a cell
        // of its own.
        for (const Figure& figure : figures)
            for (qint16 borderStyle = 0; borderStyle <= 6; ++borderStyle)
                for (const qint16 borderWidth : {1, 2, 3, 20})
                    for (qint16 fillStyle = 0; fillStyle <= 7; ++fillStyle) {
                        const ElementRef ref = *design.createObject(figure.kind);
                        ShapePart& shape = *design.Shapebox.at(ref.index);
                        shape.Tag = figure.tag;
                        shape.Shape = figure.shape;
                        shape.BorderStyle = borderStyle;
                        shape.BorderWidth = borderWidth;
                        shape.FillStyle = fillStyle;
                        // Colours step with the style, so a pen or brush taken from the wrong
                        // object shows as a colour mismatch.
                        shape.BorderColor = 0x0000FF + borderStyle;
                        shape.FillColor = 0x00FF00 + fillStyle;
                        const QRectF box = nextBox();
                        shape.Left = float(box.left());
                        shape.Top = float(box.top());
                        shape.Width = float(box.width());
                        shape.Height = float(box.height());
                        // Every object's box is kept so the test can find the cell its drawings
                        // lie in.
                        expected.emplace_back(ref, box);
                    }
    }

    void addLines() {
        // 7 styles x 4 widths gives 28 lines, each running corner to corner across its box.
        for (qint16 borderStyle = 0; borderStyle <= 6; ++borderStyle)
            for (const qint16 borderWidth : {1, 2, 3, 6}) {
                const ElementRef ref = *design.createObject(ObjectKind::Line);
                LinePart& line = *design.Linebox.at(ref.index);
                line.BorderStyle = borderStyle;
                line.BorderWidth = borderWidth;
                const QRectF box = nextBox();
                line.X1 = float(box.left());
                line.Y1 = float(box.top());
                line.X2 = float(box.right());
                line.Y2 = float(box.bottom());
                expected.emplace_back(ref, box);
            }
    }

    void addImages(const QTemporaryDir& dir, const QString& picture) {
        // A picture that exists, a path to no file and an empty path; each must draw alike on both
        // sides, whatever it draws.
        for (const QString& file : {picture, dir.filePath("missing.png"), QString()}) {
            const ElementRef ref = *design.createObject(ObjectKind::Image);
            ImagePart& image = *design.Graphicsbox.at(ref.index);
            // Picture and Tag both get the path.
            image.Picture = image.Tag = file;
            const QRectF box = nextBox();
            image.Left = float(box.left());
            image.Top = float(box.top());
            image.Width = float(box.width());
            image.Height = float(box.height());
            expected.emplace_back(ref, box);
        }
    }

    void addRotatedTexts() {
        // 4 angles x 2 back styles gives 8 rotated texts.
        for (const qint32 angle : {0, 90, 180, 270})
            for (const qint16 backStyle : {0, 1}) {
                const ElementRef ref = *design.createObject(ObjectKind::RotatedText);
                RotatedPart& rotated = *design.Rotextbox.at(ref.index);
                rotated.Caption = "Rotated text";
                rotated.FontSize = 6;
                rotated.Angle = angle;
                rotated.BackStyle = backStyle;
                rotated.BackColor = 0xFFFF00;
                // 90 and 270 leave a remainder, so they get a tall 150 x 250 box and 0 and 180 a
                // wide 250 x 150 one.
                const QRectF box = nextBox(angle % 180 ? QSizeF(150, 250) : QSizeF(250, 150));
                rotated.Left = float(box.left());
                rotated.Top = float(box.top());
                rotated.Width = float(box.width());
                rotated.Height = float(box.height());
                expected.emplace_back(ref, box);
            }
    }

    // Text labels of every alignment whose captions fit their boxes, reach beyond them across
    // or down, or hold several lines.
    void addTexts() {
        // CRLF splits a caption into lines.
        const QString captions[] = {"Fits", "A caption far too long for its box",
                                    "Two lines\r\nthe second much longer than the box",
                                    "One\r\nTwo\r\nThree\r\nFour"};
        // 4 captions x 3 alignments gives 12 labels.
        for (const QString& caption : captions)
            for (const qint16 alignment : {0, 1, 2}) {
                const ElementRef ref = *design.createObject(ObjectKind::Text);
                LabelPart& label = *design.Textbox.at(ref.index);
                label.Caption = caption;
                label.FontSize = 4;
                label.AutoSize = false;
                label.Alignment = alignment;
                label.ForeColor = 0x000080;
                const QRectF box = nextBox();
                label.Left = float(box.left());
                label.Top = float(box.top());
                label.Width = float(box.width());
                label.Height = float(box.height());
                expected.emplace_back(ref, box);
            }
    }

    std::vector<Drawn> paintOnScreen() {
        // The recorder is given the same transform the painter then sets, so it records in twips;
        // ObjectPainter is told the same 15 twips per pixel.
        FigureRecorder screen(twipsToScreen());
        ImageCache pictures;
        QPainter painter(&screen);
        painter.setTransform(twipsToScreen());
        ObjectPainter(painter, screenTwipsPerPixel, pictures).paint(design);
        // Ending the painter before returning finishes all drawing.
        painter.end();
        return screen.drawn;
    }

    std::vector<Drawn> printOnPaper() {
        // The surface lives in its own scope so its destructor ends the document before `drawn` is
        // returned.
        FigureRecorder paper(twipsToPaper());
        {
            RecordedPaper surface(paper);
            // The run uses the fixture's state, view and prompts; the view's defaults ask for one
            // sheet from the first label.
            EXPECT_EQ(PrintRun(design, state, view, prompts).run(surface),
                      PrintRun::Outcome::Printed);
        }
        return paper.drawn;
    }

    // Counts the cells nextBox has handed out, so the order of the add calls fixes each object's
    // cell.
    int used = 0;
    // Every object of the design with its box.
    std::vector<std::pair<ElementRef, QRectF>> expected;
};

// The pen of a figure drawn inside its box keeps its outer edge on the box; any other pen runs
// along the box.
QRectF placeOf(const Drawn& d, bool inside) {
    // Only a pen drawn inside is grown by half its width; a 150-twip pen inside gives a rect grown
    // by 75 on each side.
    const double half = inside && d.pen != Qt::NoPen ? d.penTwips / 2 : 0;
    return d.rect.adjusted(-half, -half, half, half);
}

} // namespace

TEST_F(ScreenAndPaperTest, EveryFigureLooksTheSameOnScreenAndPaper) {
    // The directory holds an 8 x 8 red PNG for the picture that exists.
    QTemporaryDir dir;
    const QString picture = dir.filePath("logo.png");
    QImage logo(8, 8, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(picture));
    // Shapes take the first 1120 cells, then lines, images, rotated texts and texts follow.
    addShapes();
    addLines();
    addImages(dir, picture);
    addRotatedTexts();
    addTexts();

    const std::vector<Drawn> painted = paintOnScreen();
    const std::vector<Drawn> printed = printOnPaper();
    // Lines of text that lie wholly beyond their box are cut away on both sides alike.
    const auto cutAway = [](const std::vector<Drawn>& drawn) {
        QStringList texts;
        for (const Drawn& d : drawn)
            if (d.clip && !d.rect.normalized().intersects(*d.clip))
                texts << d.text;
        return texts;
    };
    // Some long caption must lose a whole line to its clip, or the comparison after it proves
    // nothing.
    EXPECT_FALSE(cutAway(painted).isEmpty());
    EXPECT_EQ(cutAway(painted), cutAway(printed));
    const Cells screen = byCell(painted);
    const Cells paper = byCell(printed);
    // Counting cells catches a drawing that lands in a different cell on one side.
    EXPECT_EQ(screen.size(), paper.size()) << "the same cells hold a drawing";

    for (const auto& entry : expected) {
        // Named copies rather than a structured binding: lambdas below capture the box.
        const ElementRef ref = entry.first;
        const QRectF box = entry.second;
        // A box's left is its cell corner plus 20, so truncating division gives the same cell
        // byCell found by floor.
        const std::pair<int, int> key{int(box.left() / cell), int(box.top() / cell)};
        const auto onScreen = screen.find(key);
        const auto onPaper = paper.find(key);
        // A cell where a side drew nothing compares as an empty list.
        const std::vector<Drawn> none;
        const std::vector<Drawn>& s = onScreen == screen.end() ? none : onScreen->second;
        const std::vector<Drawn>& p = onPaper == paper.end() ? none : onPaper->second;
        const ShapePart* shape =
            ref.collection == Collection::Textbox ? design.Shapebox.at(ref.index) : nullptr;
        const LinePart* line =
            ref.collection == Collection::Textbox ? design.Linebox.at(ref.index) : nullptr;
        // Border style 6 marks a pen drawn inside the box, as placeOf expects.
        const bool inside = shape && shape->BorderStyle == 6;
        // The trace lists the object's settings, with -1 where it has none.
        SCOPED_TRACE(QStringLiteral("element %1 of collection %2, tag \"%3\" shape %4 border "
                                    "style %5 width %6 fill %7")
                         .arg(ref.index)
                         .arg(int(ref.collection))
                         .arg(shape ? shape->Tag : QString())
                         .arg(shape ? shape->Shape : -1)
                         .arg(shape  ? shape->BorderStyle
                              : line ? line->BorderStyle
                                     : -1)
                         .arg(shape  ? shape->BorderWidth
                              : line ? line->BorderWidth
                                     : -1)
                         .arg(shape ? shape->FillStyle : -1)
                         .toStdString());
        // Unequal counts cannot be paired, so the object is reported once and skipped.
        if (s.size() != p.size()) {
            ADD_FAILURE() << s.size() << " drawings on the screen, " << p.size() << " on paper";
            continue;
        }
        // Drawings are paired by their order within the cell.
        for (size_t i = 0; i < s.size(); ++i) {
            SCOPED_TRACE(QString(describe(s[i]) + " / " + describe(p[i])).toStdString());
            EXPECT_EQ(s[i].kind, p[i].kind);
            EXPECT_EQ(s[i].text, p[i].text);
            // Pictures and text draw with a pen and brush of their own; figures with the
            // object's.
            const bool figure = s[i].kind == "box" || s[i].kind == "ellipse";
            // Pen style is compared for figures and lines, pen colour also for text when there is
            // a pen, and brush only for figures.
            if (figure || s[i].kind == "line") {
                EXPECT_EQ(s[i].pen, p[i].pen);
            }
            if ((figure || s[i].kind == "line" || s[i].kind == "text") && s[i].pen != Qt::NoPen) {
                EXPECT_EQ(s[i].penColour, p[i].penColour);
            }
            if (figure) {
                EXPECT_EQ(s[i].brush, p[i].brush);
                if (s[i].brush != Qt::NoBrush) {
                    EXPECT_EQ(s[i].brushColour, p[i].brushColour);
                }
            }
            // Every drawing must be cut, or not cut, at the same box on both sides.
            EXPECT_TRUE(sameClip(s[i].clip, p[i].clip));
            if (ref.collection == Collection::Textbox && s[i].kind == "text") {
                // A label's text is cut at its box on both sides.
                EXPECT_TRUE(s[i].clip && near(*s[i].clip, box));
            }
            // Text rects compare as drawn; other rects go through placeOf, so a pen inside
            // compares by its outer edge.
            if (s[i].kind == "text") {
                EXPECT_TRUE(near(s[i].rect, p[i].rect));
            } else {
                EXPECT_TRUE(near(placeOf(s[i], inside), placeOf(p[i], inside)));
            }
        }
        if (shape || line) {
            // A figure's pen is as wide as its border on the screen, in screen pixels, and
            // (width x 20) div 15 printer pixels on paper; a pen inside is no wider than the box.
            const qint16 width = shape ? shape->BorderWidth : line->BorderWidth;
            // A pen inside is capped at the box's smaller side: border 20 in a 200 x 150 box is 20
            // x 15 = 300 twips on screen, capped at 150.
            const auto fitted = [&](double twips) {
                return inside ? std::min({twips, box.width(), box.height()}) : twips;
            };
            // The tag alone picks the figure: "square" a box, "circle" an ellipse, any other tag
            // none, and a line is always a line.
            const QString figure = !shape                   ? "line"
                                   : shape->Tag == "square" ? "box"
                                   : shape->Tag == "circle" ? "ellipse"
                                                            : QString();
            // A tag naming no figure draws nothing on screen; any figure draws exactly once.
            EXPECT_EQ(s.size(), figure.isEmpty() ? 0u : 1u);
            if (s.size() != 1)
                continue;
            EXPECT_EQ(s[0].kind, figure);
            // The figure sits on its box, measured at the pen's outer edge when drawn inside.
            EXPECT_TRUE(near(placeOf(s[0], inside), box));
            if (s[0].pen != Qt::NoPen) {
                EXPECT_DOUBLE_EQ(s[0].penTwips, fitted(width * screenTwipsPerPixel));
                // Integer division comes first: width 1 gives 20 / 15 = 1 dot = 4.8 twips, width 3
                // gives 4 dots = 19.2 twips, width 20 gives 26 dots = 124.8 twips, under the 150
                // cap.
                EXPECT_DOUBLE_EQ(p[0].penTwips,
                                 fitted((width * 20 / 15) * 1440 / RecordedPaper::dpi));
            }
        }
    }
}

TEST_F(ScreenAndPaperTest, ALongMergedTextPrintsCutAtTheBoxTheCanvasShows) {
    QTemporaryDir dir;
    const QString records = dir.filePath("names.txt");
    QFile file(records);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One record whose single quoted field is far longer than the label's 1500-twip box.
    file.write("\"Bartholomew Featherstonehaugh-Cholmondeley of Wolverhampton\"\r\n");
    file.close();
    view.importFile = records;
    for (const qint16 alignment : {0, 1, 2}) {
        SCOPED_TRACE(alignment);
        design.clear();
        const ElementRef ref = *design.createObject(ObjectKind::Text);
        LabelPart& label = *design.Textbox.at(ref.index);
        // The canvas shows this caption as typed, while the print run puts the record's text in
        // its place.
        label.Caption = "*Import*[1]";
        label.AutoSize = false;
        label.Alignment = alignment;
        label.Left = 600;
        label.Top = 900;
        label.Width = 1500;
        label.Height = 300;
        const QRectF box(600, 900, 1500, 300);

        const std::vector<Drawn> screen = paintOnScreen();
        const std::vector<Drawn> paper = printOnPaper();
        ASSERT_EQ(screen.size(), 1u);
        ASSERT_EQ(paper.size(), 1u);
        EXPECT_EQ(screen[0].text, "*Import*[1]");
        EXPECT_EQ(paper[0].text, "Bartholomew Featherstonehaugh-Cholmondeley of Wolverhampton");
        // The merged name starts where the canvas shows the caption, reaches far past the box,
        // and is cut where the canvas cuts.
        EXPECT_NEAR(paper[0].rect.left(), screen[0].rect.left(), 0.01);
        EXPECT_NEAR(paper[0].rect.top(), screen[0].rect.top(), 0.01);
        // The printed name must reach more than an inch (1440 twips) past the box's right edge.
        EXPECT_GT(paper[0].rect.right(), box.right() + 1440);
        ASSERT_TRUE(screen[0].clip && paper[0].clip);
        // Both sides cut at the label's own box, though the texts differ.
        EXPECT_TRUE(near(*screen[0].clip, box)) << describe(screen[0]).toStdString();
        EXPECT_TRUE(near(*paper[0].clip, box)) << describe(paper[0]).toStdString();
    }
}

TEST_F(ScreenAndPaperTest, TextsThatShrinkOrWrapToTheirBoxesPrintAsTheCanvasShowsThem) {
    const struct {
        bool shrink;
        bool wrap;
        const char* caption;
    } rows[] = {
        {true, false, "Bartholomew Montgomery-Fitzgerald III"},
        {false, true, "Bartholomew Montgomery-Fitzgerald III of Wolverhampton"},
        {true, true, "Bartholomew Montgomery-Fitzgerald III of Wolverhampton and Featherstone"},
        {true, false, "Short"},
        // Too long to fit even at the smallest size: cut at the box on both sides alike.
        {true, false, "Bartholomew Montgomery-Fitzgerald III of Wolverhampton and Featherstone"},
    };
    // 3 alignments x 5 rows gives 15 labels, each printed alone on a cleared design.
    for (const qint16 alignment : {0, 1, 2})
        for (const auto& row : rows) {
            SCOPED_TRACE(std::to_string(alignment) + " " + row.caption);
            design.clear();
            LabelPart& label = *design.Textbox.at(design.createObject(ObjectKind::Text)->index);
            label.Caption = row.caption;
            label.AutoSize = false;
            label.ShrinkToFit = row.shrink;
            label.WordWrap = row.wrap;
            label.FontSize = 12;
            label.Alignment = alignment;
            label.Left = 600;
            label.Top = 900;
            label.Width = 2400;
            // Wrapping rows get a box two lines of 300 twips tall.
            label.Height = row.wrap ? 600 : 300;
            const QRectF box(600, 900, 2400, label.Height);
            const std::vector<Drawn> screen = paintOnScreen();
            const std::vector<Drawn> paper = printOnPaper();
            ASSERT_EQ(screen.size(), paper.size());
            ASSERT_FALSE(screen.empty());
            // Only wrapping rows may split into more than one drawing.
            EXPECT_EQ(screen.size() > 1, row.wrap) << "wrapped into lines";
            for (size_t i = 0; i < screen.size(); ++i) {
                SCOPED_TRACE(
                    QString(describe(screen[i]) + " / " + describe(paper[i])).toStdString());
                EXPECT_EQ(screen[i].text, paper[i].text);
                // Each line, at whatever size it shrank to, must lie where the canvas put it.
                EXPECT_TRUE(near(screen[i].rect, paper[i].rect));
                ASSERT_TRUE(screen[i].clip && paper[i].clip);
                EXPECT_TRUE(near(*screen[i].clip, box));
                EXPECT_TRUE(near(*paper[i].clip, box));
            }
        }
}

TEST_F(ScreenAndPaperTest, CodesPrintInsideTheBoxTheCanvasShowsAndAreNeverCut) {
    struct Row {
        ObjectKind kind;
        const char* caption;
        QRectF box;
        int bars;
    };
    // The bar counts are the number of boxes paper must draw for each code.
    const Row rows[] = {
        {ObjectKind::Barcode, "CODE-39", QRectF(600, 900, 2880, 480), 9 * 5},
        {ObjectKind::Postnet, "12345", QRectF(600, 900, 2880, 240), 32},
        // A box too small for its code: the code prints whole all the same, since a cut code
        // does not scan; the canvas shows the box it was given.
        {ObjectKind::Barcode, "CODE-39", QRectF(600, 900, 1000, 240), 9 * 5},
        {ObjectKind::Postnet, "12345", QRectF(600, 900, 1000, 120), 32},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE((row.caption + QStringLiteral(" in ") + describe(row.box)).toStdString());
        design.clear();
        const ElementRef ref = *design.createObject(row.kind);
        // Codes are kept among the text labels, so they are reached through Textbox.
        LabelPart& label = *design.Textbox.at(ref.index);
        label.Caption = row.caption;
        label.Left = float(row.box.left());
        label.Top = float(row.box.top());
        label.Width = float(row.box.width());
        label.Height = float(row.box.height());

        // The canvas shows the box in its colour with the caption, cut at the box.
        const std::vector<Drawn> screen = paintOnScreen();
        // The canvas draws exactly a box and the caption.
        ASSERT_EQ(screen.size(), 2u);
        EXPECT_EQ(screen[0].kind, "box");
        EXPECT_TRUE(near(screen[0].rect, row.box)) << describe(screen[0]).toStdString();
        EXPECT_EQ(screen[1].text, row.caption);
        EXPECT_TRUE(screen[1].clip && near(*screen[1].clip, row.box));

        // Paper draws the bars from the box's corner, no text and nothing cut.
        const std::vector<Drawn> paper = printOnPaper();
        ASSERT_EQ(int(paper.size()), row.bars);
        QRectF bars;
        for (const Drawn& bar : paper) {
            EXPECT_EQ(bar.kind, "box");
            EXPECT_FALSE(bar.clip) << describe(bar).toStdString();
            // The union of all bars gives the area the code covers.
            bars |= bar.rect.normalized();
        }
        // The bars start within 3 twips of the box's corner.
        EXPECT_NEAR(bars.left(), row.box.left(), 3);
        EXPECT_NEAR(bars.top(), row.box.top(), 3);
        const bool fits = row.box.width() >= 2880;
        // The bars lie inside the box grown by 3 twips only when the box is at least 2880 wide and
        // 240 tall; the two small boxes must overflow, since the code prints whole.
        EXPECT_EQ(row.box.adjusted(-3, -3, 3, 3).contains(bars), fits && row.box.height() >= 240)
            << "bars " << describe(bars).toStdString();
    }
}
