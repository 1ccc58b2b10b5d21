// The hint line: the pointer over each hinted panel control shows its sentence, which stays
// over controls without a hint and goes on the canvas.
#include "EditingFixture.h"

#include "editor/PanelHints.h"

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

namespace {

// Fixture for the hint tests, adding a way to rest the pointer over one panel control.
class PanelHintsTest : public EditingFixture {
protected:
    void pointTo(QWidget* control) {
        // Moves the test cursor onto the control, two pixels in from its top-left corner.
        QTest::mouseMove(control, QPoint(2, 2));
        // Also sends a MouseMove event straight to the control at the same local point, with the
        // matching global point, so the control itself receives a move event and not only the
        // cursor position.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), control->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(control, &move);
    }
};

} // namespace

TEST_F(PanelHintsTest, EachHintedControlShowsItsHint) {
    const struct {
        const char* panel;
        const char* command;
        std::vector<const char*> controls;
    } panelsAndControls[] = {
        {"Textpanel",
         "addobjectmenu",
         {"Field(0)", "Fontbutton", "Ansibutton", "Fontprop(1)", "Alignmentpanel",
          "Numberingbutton", "Importbutton", "Snapbutton4", "Colorbutton", "Shrinkcheck",
          "Wrapcheck", "Minimumsize"}},
        {"Textpanel", "mnuBarcode", {"Symbologylist"}},
        {"Rotatepanel",
         "mnuRotated",
         {"Field(1)", "Fontbutton2", "Ansibutton2", "Fontprop2(0)", "Numberingbutton2",
          "Importbutton3", "Label6", "Command3", "Command2"}},
        {"Linepanel",
         "mnuHorizontalline",
         {"Linewidthlist", "Linestylelist", "Colorbutton2", "Snapbutton"}},
        {"Shapepanel",
         "mnuSquare",
         {"Thicknesslist", "Borderstylelist", "Fillstylelist", "Colorbutton3", "Colorbutton4",
          "Snapbutton2"}},
    };
    // Each row creates its object first, so the panel that holds the listed controls is showing.
    // The Textpanel appears twice because only the bar code command shows Symbologylist.
    for (const auto& row : panelsAndControls) {
        create(row.command);
        for (const char* name : row.controls) {
            SCOPED_TRACE(name);
            QWidget* control = find<QWidget>(name);
            ASSERT_NE(control, nullptr);
            pointTo(control);
            // Both checks are needed: the equality alone would also pass when the label and the
            // hint were both empty.
            EXPECT_EQ(panels->Commentbox->text(), PanelHints::hintFor(name));
            EXPECT_FALSE(panels->Commentbox->text().isEmpty());
        }
    }
    // These pin the exact wording, including the double space after the first sentence and the
    // trailing space of the Field(1) hint.
    EXPECT_EQ(PanelHints::hintFor("Borderstylelist"),
              "Select the line style of the border.  This option is available only for thin "
              "borders.");
    EXPECT_EQ(PanelHints::hintFor("Field(1)"), "Type the text for the text object. ");

    // A panel's frame has no hint: the last one stays; the canvas empties the line.
    pointTo(panels->Shapepanel);
    EXPECT_EQ(panels->Commentbox->text(), PanelHints::hintFor("Snapbutton2"));
    // Moving onto the canvas at (300, 300) is what clears the line.
    QTest::mouseMove(canvas, QPoint(300, 300));
    EXPECT_EQ(panels->Commentbox->text(), "");
}

TEST_F(PanelHintsTest, TheGraphicsPanelShowsItsOwnHints) {
    QTemporaryDir folder;
    const QString picture = folder.filePath("photo.png");
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(picture));

    create("addobjectmenu");
    pointTo(find<QWidget>("Field(0)"));
    // A known non-empty hint is put on the line first, so the following check proves that creating
    // the picture cleared it.
    ASSERT_EQ(panels->Commentbox->text(), PanelHints::hintFor("Field(0)"));
    // Made from the Objects menu, the pointer never crosses the canvas on the way.
    prompts.answerFile(picture);
    create("addobjectmenu2");
    ASSERT_TRUE(visible(panels->Graphicspanel));
    EXPECT_EQ(panels->Commentbox->text(), "");

    for (const char* name : {"Thelabel(1)", "Picturefile", "Importbutton2", "Snapbutton3",
                             "Reproportionbutton", "Rotatebutton"}) {
        SCOPED_TRACE(name);
        pointTo(find<QWidget>(name));
        EXPECT_EQ(panels->Commentbox->text(), PanelHints::hintFor(name));
        EXPECT_FALSE(panels->Commentbox->text().isEmpty());
        // Guards against the Field(0) hint from before being left on the line over a graphics
        // control.
        EXPECT_NE(panels->Commentbox->text(), PanelHints::hintFor("Field(0)"));
    }
}
