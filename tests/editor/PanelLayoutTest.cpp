// The panels' layout: every list shows all its entries without scrolling, open field lists
// included, and every control lies whole inside its panel with its whole caption.
#include "EditingFixture.h"

#include <QAbstractButton>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

namespace {

// Fixture with two layout checks, each run against the panel that is showing now.
class PanelLayoutTest : public EditingFixture {
protected:
    // Every entry's rectangle must lie inside the list's viewport, and both scroll bars must have
    // a maximum of 0, which means there is no range left to scroll.
    void expectAllEntriesShown(QListWidget* list) {
        SCOPED_TRACE(list->objectName().toStdString());
        // An ASSERT here only ends this helper call; the calling test goes on with the next list.
        ASSERT_TRUE(list->isVisible());
        const QRect shown = list->viewport()->rect();
        for (int row = 0; row < list->count(); ++row) {
            const QRect entry = list->visualItemRect(list->item(row));
            EXPECT_TRUE(shown.contains(entry))
                << "entry " << row << " \"" << list->item(row)->text().toStdString() << "\"";
        }
        EXPECT_EQ(list->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
    }

    // Walks every descendant of the panel, not only its direct children, and skips those hidden
    // within the panel and the internal children whose names start with "qt_".
    void expectEveryControlInside(QWidget* panel) {
        for (QWidget* control : panel->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(panel) || control->objectName().startsWith("qt_"))
                continue;
            // The place is mapped into panel coordinates because a control nested in a frame has
            // its geometry relative to that frame.
            const QRect place(control->mapTo(panel, QPoint(0, 0)), control->size());
            EXPECT_TRUE(panel->rect().contains(place))
                << control->objectName().toStdString() << " at " << place.y() << "+"
                << place.height() << " in " << panel->height();
            if (const auto* button = qobject_cast<QAbstractButton*>(control)) {
                // A button narrower than its minimum size hint cannot show its whole caption, so
                // the test treats that as a cut caption.
                EXPECT_GE(button->width(), button->minimumSizeHint().width())
                    << "\"" << button->text().toStdString() << "\" is cut";
            }
        }
    }
};

} // namespace

TEST_F(PanelLayoutTest, EveryListShowsAllItsEntries) {
    QTemporaryDir folder;
    const QString picture = folder.filePath("photo.png");
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(picture));

    // Member pointers let one table name fields of the shared `panels` object, which are read only
    // after the row's object exists.
    const struct {
        const char* command;
        QFrame* PanelControls::*panel;
        QPushButton* PanelControls::*import; // opens a field list, or none
        std::vector<QListWidget * PanelControls::*> lists;
    } rows[] = {
        {"addobjectmenu",
         &PanelControls::Textpanel,
         &PanelControls::Importbutton,
         {&PanelControls::Importlist}},
        {"mnuBarcode",
         &PanelControls::Textpanel,
         &PanelControls::Importbutton,
         {&PanelControls::Importlist}},
        {"mnuRotated",
         &PanelControls::Rotatepanel,
         &PanelControls::Importbutton3,
         {&PanelControls::Importlist3}},
        {"addobjectmenu2",
         &PanelControls::Graphicspanel,
         &PanelControls::Importbutton2,
         {&PanelControls::Importlist2}},
        {"mnuHorizontalline",
         &PanelControls::Linepanel,
         nullptr,
         {&PanelControls::Linewidthlist, &PanelControls::Linestylelist}},
        {"mnuSquare",
         &PanelControls::Shapepanel,
         nullptr,
         {&PanelControls::Thicknesslist, &PanelControls::Borderstylelist,
          &PanelControls::Fillstylelist}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        // An answer is queued on every row so that the graphics command, which asks for a picture
        // file, finds one.
        prompts.answerFile(picture);
        create(row.command);
        // Clicking the import button opens its field list, so that list is measured in its open
        // state.
        if (row.import)
            QTest::mouseClick(panels->*row.import, Qt::LeftButton);
        // Lets pending layout and show events run before any rectangle is measured.
        QApplication::processEvents();
        for (QListWidget* PanelControls::*list : row.lists)
            expectAllEntriesShown(panels->*list);
        expectEveryControlInside(panels->*row.panel);
        if (row.import) // "OK Import" closes the list again
            QTest::mouseClick(panels->*row.import, Qt::LeftButton);
    }
}
