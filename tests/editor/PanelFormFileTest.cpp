// Every property of each panel set through the panel's own controls, as a user sets it, and the
// design saved: the form file holds exactly the bytes of a known good design.
#include "EditingFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <functional>

namespace {

// Helpers drive the panel controls with the mouse and keyboard; each dialog's answer is queued
// with prompts before the click that opens it.
class PanelFormFileTest : public EditingFixture {
protected:
    void clickOn(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

    void choose(QListWidget* list, const QString& entry) {
        // value(0) yields null when there is no match, so a missing entry fails here instead of
        // crashing.
        QListWidgetItem* item = list->findItems(entry, Qt::MatchExactly).value(0);
        ASSERT_NE(item, nullptr) << entry.toStdString();
        // Scrolling first puts the item's rectangle inside the viewport for the click.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }

    // Chooses an entry as a user does, with the keyboard.
    void choose(QComboBox* list, const QString& entry) {
        list->setFocus();
        ASSERT_GE(list->findText(entry), 0) << entry.toStdString();
        // Presses Down or Up one entry at a time toward the target index; the earlier findText
        // check makes sure the loop ends.
        while (list->currentText() != entry)
            QTest::keyClick(list, list->currentIndex() < list->findText(entry) ? Qt::Key_Down
                                                                               : Qt::Key_Up);
    }

    // Opens the field list of an Import button, picks the fields and presses "OK Import".
    void importFields(QPushButton* button, QListWidget* list, const QStringList& fields) {
        // The first click opens the field list and the second, on the same button, imports the
        // chosen fields.
        clickOn(button);
        for (const QString& field : fields)
            choose(list, field);
        clickOn(button);
    }

    void colour(QPushButton* button, QColor chosen) {
        prompts.answerColour(chosen);
        clickOn(button);
    }

    void font(QPushButton* button, const QString& family, int size) {
        QFont chosen(family);
        chosen.setPointSize(size);
        prompts.answerFont(chosen);
        clickOn(button);
    }

    void number(QPushButton* button, const QString& start) {
        prompts.answerInput(start);
        clickOn(button);
    }

    QString picture() {
        QImage image(600, 300, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        image.setDotsPerMeterX(qRound(300 / 0.0254));
        image.setDotsPerMeterY(qRound(300 / 0.0254));
        const QString path = folder.filePath("photo.png");
        EXPECT_TRUE(image.save(path));
        return path;
    }

    QTemporaryDir folder;
};

} // namespace

// Each fixture builds a new design through the panels, then compares its saved form file with the
// stored file of the same name.
TEST_F(PanelFormFileTest, EachPanelsPropertiesSaveAsTheKnownBytes) {
    const struct {
        const char* fixture;
        std::function<void()> setProperties;
    } panelsAtWork[] = {
        {"text",
         [&] {
             create("addobjectmenu");
             QTest::keyClicks(panels->Field0, "Hello");
             QTest::keyClick(panels->Field0, Qt::Key_Return);
             QTest::keyClicks(panels->Field0, "World");
             // The fonts dialog first: it sets the styles it shows.
             font(panels->Fontbutton, "DejaVu Serif", 18);
             clickOn(panels->Fontprop[0]);
             clickOn(panels->Fontprop[1]);
             clickOn(panels->Fontprop[2]);
             clickOn(panels->Fontprop[1]);
             clickOn(panels->Aligncheck[2]);
             colour(panels->Colorbutton, QColor(200, 30, 40));
             // Each further create starts a new object, so importing and numbering each land on
             // their own object.
             create("addobjectmenu");
             importFields(panels->Importbutton, panels->Importlist, {"2", "5"});
             create("addobjectmenu");
             number(panels->Numberingbutton, "AA001");
         }},
        {"codes",
         [&] {
             create("mnuBarcode");
             QTest::keyClicks(panels->Field0, "12345");
             choose(panels->Symbologylist, "EAN-13");
             create("mnuBarcode");
             importFields(panels->Importbutton, panels->Importlist, {"3"});
             create("mnuBarcode");
             number(panels->Numberingbutton, "0100");
             create("mnuPostNet");
             QTest::keyClicks(panels->Field0, "12345-6789");
         }},
        {"rotated",
         [&] {
             create("mnuRotated");
             QTest::keyClicks(panels->Field1, "Turned");
             font(panels->Fontbutton2, "DejaVu Sans", 16);
             clickOn(panels->Fontprop2[0]);
             clickOn(panels->Fontprop2[2]);
             choose(panels->Rotatelist, "Upside");
             colour(panels->Command2, QColor(10, 120, 60));
             create("mnuRotated");
             importFields(panels->Importbutton3, panels->Importlist3, {"1", "4"});
             create("mnuRotated");
             number(panels->Numberingbutton2, "7");
         }},
        {"graphics",
         [&] {
             prompts.answerFile(picture());
             create("addobjectmenu2");
             clickOn(panels->Rotatebutton);
             clickOn(panels->Reproportionbutton);
             importFields(panels->Importbutton2, panels->Importlist2, {"4"});
         }},
        {"line",
         [&] {
             create("mnuHorizontalline");
             choose(panels->Linestylelist, "Dash-Dot");
             colour(panels->Colorbutton2, QColor(0, 0, 255));
             create("mnuHorizontalline");
             choose(panels->Linewidthlist, "4");
         }},
        {"shape",
         [&] {
             create("mnuSquare");
             choose(panels->Borderstylelist, "Dot");
             choose(panels->Fillstylelist, "Cross");
             colour(panels->Colorbutton3, QColor(255, 0, 0));
             colour(panels->Colorbutton4, QColor(0, 255, 0));
             create("mnuCircle");
             choose(panels->Thicknesslist, "7");
             colour(panels->Colorbutton4, QColor(255, 255, 0)); // a transparent fill turns solid
         }},
    };
    // The label of the fixtures: a new design's default label follows the window's size.
    changeSheetFormat([](SheetFormat& format) {
        format.LabelWidth = 8160;
        format.LabelHeight = 9735;
    });
    for (const auto& panel : panelsAtWork) {
        SCOPED_TRACE(panel.fixture);
        // With no pending changes, filenew starts the new design without stopping for the previous
        // fixture's edits.
        document().markUnchanged();
        find("filenew")->trigger();
        panel.setProperties();
        // Zero unanswered means every queued answer was taken by a dialog the clicks opened.
        EXPECT_EQ(prompts.unanswered, 0);
        const QByteArray saved = formFile();
        QFile expected(QStringLiteral(TEST_DATA_DIR "/panels/%1.frm").arg(panel.fixture));
        EXPECT_TRUE(expected.open(QIODevice::ReadOnly)) << expected.fileName().toStdString();
        if (saved != expected.readAll()) {
            // Kept for a look at what differs.
            QFile actual(QDir::temp().filePath(QStringLiteral("%1.frm").arg(panel.fixture)));
            // If the temporary file cannot be opened, the failure still names it but it holds
            // nothing.
            if (actual.open(QIODevice::WriteOnly))
                actual.write(saved);
            ADD_FAILURE() << "the form file differs; written to "
                          << actual.fileName().toStdString();
        }
    }
}
