// Creating objects from the Objects menu: defaults, indexes, panels, markers, the image choice
// and a full index space.
#include "EditingFixture.h"

#include "editor/ImageLoad.h"

#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <cmath>

namespace {

class ObjectCreationTest : public EditingFixture {
protected:
    // A 600 x 300 pixel picture at 300 dots per inch.
    QString writePicture() {
        QImage picture(600, 300, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        // 300 dots per inch becomes dots per metre by dividing by 0.0254 metres per inch, giving
        // 11811 after rounding.
        picture.setDotsPerMeterX(qRound(300 / 0.0254));
        picture.setDotsPerMeterY(qRound(300 / 0.0254));
        // Every call writes the same file name, so a later call overwrites the earlier picture.
        const QString path = pictures.filePath("photo.png");
        EXPECT_TRUE(picture.save(path));
        return path;
    }

    QTemporaryDir pictures;
};

// Joins the names of the panels shown within the editor; with exactly one panel shown the result
// is a single name, such as "Textpanel".
QString visiblePanel(const PanelControls* panels, const QWidget* editor) {
    QStringList shown;
    for (QFrame* panel : {panels->Textpanel, panels->Rotatepanel, panels->Graphicspanel,
                          panels->Linepanel, panels->Shapepanel, panels->Basepanel})
        if (panel->isVisibleTo(editor))
            shown << panel->objectName();
    return shown.join(",");
}

} // namespace

// Each row triggers one menu command on the growing design and checks the object's index, box,
// panel, selection markers, focus and tag.
TEST_F(ObjectCreationTest, EachCommandMakesItsKindWithItsDefaultsPanelAndMarkers) {
    const QString picture = writePicture();
    struct Row {
        const char* command;
        ElementRef element;
        const char* tag;
        QRectF box; // an empty size: the text decides it
        const char* panel;
        const char* markers; // "white", "red" or "ends"
        const char* focus;
    };
    // Text, line, square, circle, PostNet and barcode all draw their indexes from Textbox,
    // numbered 1 to 6 in this order; rotated text and pictures start again at 1 in their own
    // collections.
    const Row rows[] = {
        {"addobjectmenu",
         {Collection::Textbox, 1},
         "text",
         {300, 100, 0, 0},
         "Textpanel",
         "white",
         "Field(0)"},
        {"mnuRotated",
         {Collection::Rotextbox, 1},
         "rotate",
         {300, 100, 0, 0},
         "Rotatepanel",
         "white",
         "Field(1)"},
        {"addobjectmenu2",
         {Collection::Graphicsbox, 1},
         nullptr,
         {100, 100, 720, 360},
         "Graphicspanel",
         "red",
         ""},
        {"mnuHorizontalline",
         {Collection::Textbox, 2},
         "line",
         {200, 100, 1080, 200},
         "Linepanel",
         "ends",
         ""},
        {"mnuSquare",
         {Collection::Textbox, 3},
         "square",
         {300, 100, 720, 720},
         "Shapepanel",
         "red",
         ""},
        {"mnuCircle",
         {Collection::Textbox, 4},
         "circle",
         {300, 100, 720, 720},
         "Shapepanel",
         "red",
         ""},
        {"mnuPostNet",
         {Collection::Textbox, 5},
         "postnet",
         {300, 100, 2880, 240},
         "Textpanel",
         "white",
         "Field(0)"},
        {"mnuBarcode",
         {Collection::Textbox, 6},
         "barcode",
         {300, 100, 2880, 480},
         "Textpanel",
         "white",
         "Field(0)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.command);
        // Marked unchanged on each pass, so changesPending shows that this command alone changed
        // the design.
        document().markUnchanged();
        // A null tag marks the picture row, whose file prompt is answered in advance with the
        // written picture.
        if (!row.tag)
            prompts.answerFile(picture);
        const ElementRef created = create(row.command);
        EXPECT_EQ(created, row.element);
        const QRectF made = box(created);
        EXPECT_EQ(made.topLeft(), row.box.topLeft());
        // A row with an empty size leaves the size unchecked.
        if (!row.box.size().isEmpty()) {
            EXPECT_EQ(made.size(), row.box.size());
        }
        EXPECT_EQ(visiblePanel(panels, editor), row.panel);
        EXPECT_TRUE(document().changesPending());
        EXPECT_EQ(design().stackingOrder().back(), created) << "the newest lies in front";
        EXPECT_FALSE(design().isLocked(created));
        const QString markers = row.markers;
        // A line shows end marks instead of the eight handles; every other kind shows handles.
        EXPECT_EQ(visible(selection->handle(0)), markers != "ends");
        EXPECT_EQ(visible(selection->endMark(0)), markers == "ends");
        if (markers != "ends") {
            EXPECT_EQ(selection->handle(0)->colour(),
                      markers == "red" ? QColor(255, 0, 0) : QColor(255, 255, 255));
            // Red handles are enabled and white ones are not.
            EXPECT_EQ(selection->handle(0)->isEnabled(), markers == "red");
            // Seven pixels across at every zoom, outside the top left corner.
            EXPECT_EQ(selection->handle(7)->pos(), pixel(made.topLeft()) - QPoint(7, 7));
        }
        if (*row.focus) {
            EXPECT_EQ(QApplication::focusWidget()->objectName(), row.focus);
        }
        // The rotated row has a tag but lives in Rotextbox, so only Textbox rows have their tag
        // checked.
        if (row.tag && created.collection == Collection::Textbox) {
            EXPECT_EQ(design().Textbox.at(created.index)->Tag, row.tag);
        }
    }
    // The defaults that the panels will edit.
    const LabelPart& text = *design().Textbox.at(1);
    EXPECT_EQ(text.Caption, "Text Placeholder");
    EXPECT_EQ(text.FontName, "Arial");
    EXPECT_EQ(text.FontSize, 12);
    EXPECT_TRUE(text.AutoSize);
    const RotatedPart& rotated = *design().Rotextbox.at(1);
    EXPECT_EQ(rotated.Angle, 270);
    EXPECT_GT(rotated.Height, rotated.Width) << "turned downwards";
    EXPECT_EQ(panels->Rotatelist->currentText(), "Down");
    const LinePart& line = *design().Linebox.at(2);
    // The line's box was {200, 100, 1080, 200}; the line runs along y = 200 from x = 200 to 200 +
    // 1080 = 1280.
    EXPECT_EQ(QLineF(line.X1, line.Y1, line.X2, line.Y2), QLineF(200, 200, 1280, 200));
    EXPECT_EQ(design().Shapebox.at(3)->Shape, ShapePart::rectangle);
    EXPECT_EQ(design().Shapebox.at(4)->Shape, ShapePart::oval);
    EXPECT_EQ(design().box({Collection::Shapebox, 4}), QRectF(300, 100, 720, 720));
    EXPECT_EQ(design().Textbox.at(5)->LinkItem, "2");
    EXPECT_EQ(design().Textbox.at(6)->BackColor, 0x00FFFF);
    // A picture's Tag holds the path of the file chosen at the prompt.
    EXPECT_EQ(design().Graphicsbox.at(1)->Tag, picture);
}

// A second object of the same kind avoids the first one's spot; creating a different kind moves
// the selection markers to the new object.
TEST_F(ObjectCreationTest, ANewObjectTakesTheSelectionOffTheSpotOfItsKindInFront) {
    state().GridSize = 360;
    const ElementRef first = create("mnuSquare");
    const ElementRef second = create("mnuSquare");
    EXPECT_EQ(second.index, first.index + 1);
    EXPECT_EQ(box(second), box(first).translated(360, 360)) << "never covering the first";
    // A point inside the second square finds the second square, which lies in front.
    EXPECT_EQ(canvas->elementAt(box(second).topLeft() + QPointF(100, 100)), second);
    create("mnuHorizontalline");
    EXPECT_FALSE(visible(selection->handle(0))) << "the square's handles went with it";
    EXPECT_TRUE(visible(selection->endMark(1)));
    EXPECT_EQ(selection->endMark(0)->geometry().topLeft(), pixel({152, 152}));
}

// For each kind, objects created one after another step down and right from a free spot, and a
// freed spot is used again.
TEST_F(ObjectCreationTest, EachNewObjectTakesTheNextFreeSpotOfItsKind) {
    const struct {
        const char* command;
        int grid;
        double step;
    } rows[] = {
        {"addobjectmenu", 360, 360}, {"mnuRotated", 288, 288}, {"mnuHorizontalline", 576, 576},
        {"mnuCircle", 12, 120},      {"mnuBarcode", 72, 72},   {"mnuPostNet", 360, 360},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        // Clearing the document gives each row an empty design, so the first object takes the
        // default spot.
        document().clear();
        state().GridSize = static_cast<qint16>(row.grid);
        const ElementRef first = create(row.command);
        const ElementRef second = create(row.command);
        const ElementRef third = create(row.command);
        // The step comes from the row and is not computed from the grid, because for mnuCircle the
        // two differ (12 and 120).
        const QPointF step(row.step, row.step);
        EXPECT_EQ(box(second).topLeft(), box(first).topLeft() + step);
        EXPECT_EQ(box(third).topLeft(), box(first).topLeft() + 2 * step);
        EXPECT_EQ(box(third).size(), box(first).size());
        // Linebox.at gives null for anything but a line. For the 576 grid, the third line is
        // translated by 1152, giving (1352, 1352) to (2432, 1352).
        if (const LinePart* line = design().Linebox.at(third.index)) {
            EXPECT_EQ(QLineF(line->X1, line->Y1, line->X2, line->Y2),
                      QLineF(200, 200, 1280, 200).translated(2 * step))
                << "a line moves whole";
        }
        // The spot of a moved-away object is free again; other kinds do not count.
        const QPointF start = box(first).topLeft();
        // Moving the first object away frees its starting spot.
        document().move(first, {3000, 3000});
        // An object of another kind is created in between; for the circle row that kind is a
        // square.
        create(row.command == std::string("mnuCircle") ? "mnuSquare" : "mnuCircle");
        EXPECT_EQ(box(create(row.command)).topLeft(), start);
    }
    // After the loop the grid is still 360, from the mnuPostNet row, so the second picture lands
    // 360 further.
    prompts.answerFile(writePicture());
    const ElementRef picture = create("addobjectmenu2");
    prompts.answerFile(writePicture());
    EXPECT_EQ(box(create("addobjectmenu2")).topLeft(), box(picture).topLeft() + QPointF(360, 360))
        << "a picture never covers another";
}

TEST_F(ObjectCreationTest, ANewObjectGoesWhereTheEmptyLabelWasLastClicked) {
    state().GridSize = 360;
    // Points at whole pixels and twips, so that the click lands on the very twips.
    const auto spot = [&](const QPointF& near) {
        const QPointF twips = canvas->toTwips(pixel(near));
        return QPointF(std::round(twips.x()), std::round(twips.y()));
    };
    const struct {
        const char* command;
        QPointF clicked;
    } rows[] = {
        {"mnuSquare", spot({1500, 900})},
        {"addobjectmenu", spot({3000, 900})},
        {"mnuHorizontalline", spot({1500, 2000})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        click(row.clicked);
        EXPECT_EQ(box(create(row.command)).topLeft(), row.clicked);
    }
    const ElementRef circle = create("mnuCircle");
    // Each click serves one creation, so the circle falls back to the default spot of 300, 100.
    EXPECT_EQ(box(circle).topLeft(), QPointF(300, 100)) << "the click was used";

    // A click on an object, or beside the label, since the last click on the empty label.
    click(spot({3000, 2000}));
    // Clicking the circle after an empty spot drops that spot, so the next circle takes the free
    // spot after the first: (660, 460).
    click(box(circle).center());
    EXPECT_EQ(box(create("mnuCircle")).topLeft(), QPointF(300, 100) + QPointF(360, 360));
    // A click near the canvas corner, beside the label, also gives no spot, so the text goes to
    // 300, 100.
    click(canvas->toTwips(QPoint(canvas->width() - 2, canvas->height() - 2)));
    EXPECT_EQ(box(create("addobjectmenu")).topLeft(), QPointF(300, 100));
}

// Cancelling the picture's file prompt must leave the design empty, with no pending changes, no
// undo step and no override cursor.
TEST_F(ObjectCreationTest, ACancelledImageLeavesAHoleAndTheDesignAsItWas) {
    prompts.answerFile(""); // cancelled
    find("addobjectmenu2")->trigger();
    EXPECT_EQ(prompts.shown.back().kind, "open");
    EXPECT_EQ(prompts.shown.back().filter, ImageLoad::filter());
    EXPECT_TRUE(design().isEmpty());
    EXPECT_FALSE(document().changesPending());
    EXPECT_FALSE(document().undoStack().canUndo());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    prompts.answerFile(writePicture());
    // Index 1 was taken by the cancelled picture, so the next one gets 2.
    EXPECT_EQ(create("addobjectmenu2").index, 2);
}

TEST_F(ObjectCreationTest, AFullIndexSpaceSaysSoAndCreatesNothing) {
    // Fills the rotated text's index space, then frees index 5.
    for (int i = 0; i < 32767; ++i)
        document().create(ObjectKind::RotatedText);
    document().remove({Collection::Rotextbox, 5});
    prompts.shown.clear();
    find("mnuRotated")->trigger();
    EXPECT_EQ(design().RotatedCount, 32767);
    EXPECT_FALSE(design().Rotextbox.contains(5)) << "no index is handed out twice";
    // The command refuses with exactly one message naming the limit.
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages().first().contains("32767"));
    // Textbox has its own index space, still empty, so the text gets index 1.
    EXPECT_EQ(create("addobjectmenu").index, 1) << "other spaces still have room";
}
