// Merge and numbering placeholders written through the panels' real buttons and field lists:
// the exact captions and picture names, the one-field rule of codes, the blank entry
// cancelling and the numbering input box.
#include "EditingFixture.h"

#include "editor/PlaceholderCommands.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Fixture that clicks field-list entries and reads an element's caption from the collection it
// belongs to.
class PlaceholderTest : public EditingFixture {
protected:
    // Clicks the entries of a field list as a user does.
    void choose(QListWidget* list, std::initializer_list<int> rows) {
        for (int row : rows) {
            // Scrolling first matters: visualItemRect of a row outside the viewport lies outside
            // it, and the click would miss.
            list->scrollToItem(list->item(row));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(row)).center());
        }
    }
    // Rotated texts live in the Rotextbox collection and every other text in Textbox, so the
    // caption is read from whichever one holds the element.
    QString caption(ElementRef element) {
        return element.collection == Collection::Rotextbox
                   ? design().Rotextbox.at(element.index)->Caption
                   : design().Textbox.at(element.index)->Caption;
    }
};

} // namespace

TEST_F(PlaceholderTest, TheImportButtonWritesTheMarkerWithTheChosenFields) {
    // Before any import, all three buttons carry a trailing space after "Im&port".
    for (QPushButton* button : {panels->Importbutton, panels->Importbutton2, panels->Importbutton3})
        EXPECT_EQ(button->text(), "Im&port ") << "the caption at start";
    // Worked rows: fields {1, 3, 5} give "[1]\r\n[3]\r\n[5]" after the marker, and no field gives
    // the bare marker. Fields {4, 1} come out in row order as [1] then [4]. Rotated captions are
    // padded with one space on each side.
    const struct {
        const char* command;
        std::initializer_list<int> fields;
        const char* caption;
    } rows[] = {
        {"addobjectmenu", {1, 3, 5}, "*Import*[1]\r\n[3]\r\n[5]"},
        {"addobjectmenu", {}, "*Import*"},
        {"mnuBarcode", {2}, "*Import*[2]"},
        {"mnuPostNet", {15}, "*Import*[15]"},
        {"mnuRotated", {2}, " *Import*[2] "},
        {"mnuRotated", {4, 1}, " *Import*[1]\r\n[4] "},
        {"mnuRotated", {}, " *Import* "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        const ElementRef element = create(row.command);
        const bool rotated = element.collection == Collection::Rotextbox;
        QPushButton* button = rotated ? panels->Importbutton3 : panels->Importbutton;
        QListWidget* list = rotated ? panels->Importlist3 : panels->Importlist;
        // After the first import the caption has lost its trailing space, so a later row can start
        // with either form.
        EXPECT_TRUE(button->text() == "Im&port " || button->text() == "Im&port");
        // The first click opens the field list with nothing chosen and turns the button into "OK
        // Im&port".
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(button->text(), "OK Im&port");
        EXPECT_TRUE(visible(list));
        EXPECT_TRUE(list->selectedItems().isEmpty());
        choose(list, row.fields);
        // The document is marked unchanged just before the closing click, so changesPending
        // afterwards shows that the click itself wrote the caption.
        document().markUnchanged();
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(caption(element), row.caption);
        EXPECT_EQ(button->text(), "Im&port");
        EXPECT_FALSE(visible(list));
        EXPECT_TRUE(document().changesPending());
        EXPECT_TRUE(visible(selection->handle(0)));
        // After an import the keyboard goes back to the editor's sink, where arrow keys move the
        // object.
        EXPECT_EQ(QApplication::focusWidget(), editor->keyboardSink());
    }
}

// Two fields on a bar code give a message and change nothing: the caption stays "Barcode" and the
// list stays open for another choice.
TEST_F(PlaceholderTest, ACodeTakesOneFieldOnly) {
    const ElementRef code = create("mnuBarcode");
    QTest::mouseClick(panels->Importbutton, Qt::LeftButton);
    choose(panels->Importlist, {2, 4});
    QTest::mouseClick(panels->Importbutton, Qt::LeftButton);
    EXPECT_EQ(prompts.messages(), QStringList{"Select only one field."});
    EXPECT_EQ(caption(code), "Barcode");
    EXPECT_EQ(panels->Importbutton->text(), "OK Im&port");
    EXPECT_TRUE(visible(panels->Importlist));

    // Clicking row 4 again takes it out of the choice, leaving row 2 alone, as the "[2]" in the
    // caption shows.
    choose(panels->Importlist, {4});
    QTest::mouseClick(panels->Importbutton, Qt::LeftButton);
    EXPECT_EQ(caption(code), "*Import*[2]");
}

TEST_F(PlaceholderTest, TheBlankEntryCancelsThePlaceholder) {
    for (const char* command : {"addobjectmenu", "mnuRotated"}) {
        SCOPED_TRACE(command);
        const ElementRef element = create(command);
        const bool rotated = element.collection == Collection::Rotextbox;
        QPushButton* button = rotated ? panels->Importbutton3 : panels->Importbutton;
        QListWidget* list = rotated ? panels->Importlist3 : panels->Importlist;
        QTest::mouseClick(button, Qt::LeftButton);
        // Row 3 is chosen and then the blank row 0. That closes the list, clears the choice and
        // resets the button without writing a marker.
        choose(list, {3, 0});
        EXPECT_FALSE(visible(list));
        EXPECT_TRUE(list->selectedItems().isEmpty());
        EXPECT_EQ(button->text(), "Im&port");
        // Trimmed because the rotated text pads its caption with spaces.
        EXPECT_EQ(caption(element).trimmed(), "Text Placeholder");
    }
}

// For a picture, the marker goes into Picture and Tag and into the Picturefile entry alike.
TEST_F(PlaceholderTest, TheGraphicsImportNamesTheFieldOfEachLabelsPicture) {
    QTemporaryDir folder;
    const QString picture = folder.filePath("logo.png");
    QImage(60, 30, QImage::Format_RGB32).save(picture);
    prompts.answerFile(picture);
    const ElementRef image = create("addobjectmenu2");
    const auto pressImport = [&] { QTest::mouseClick(panels->Importbutton2, Qt::LeftButton); };
    pressImport();
    EXPECT_EQ(panels->Importbutton2->text(), "OK Im&port");
    // With nothing chosen the marker still gets written, as field 0.
    pressImport(); // nothing chosen: field 0, which names no field
    EXPECT_EQ(design().Graphicsbox.at(image.index)->Picture, "*Import*[0]");

    pressImport();
    choose(panels->Importlist2, {4});
    pressImport();
    const ImagePart& part = *design().Graphicsbox.at(image.index);
    EXPECT_EQ(part.Picture, "*Import*[4]");
    EXPECT_EQ(part.Tag, "*Import*[4]");
    EXPECT_EQ(panels->Picturefile->text(), "*Import*[4]");
    EXPECT_EQ(panels->Importbutton2->text(), "Im&port");
    EXPECT_FALSE(visible(panels->Importlist2));

    // Reopening the list shows the earlier row 4 as the current row.
    pressImport(); // the choice stays from before
    EXPECT_EQ(panels->Importlist2->currentRow(), 4);
}

TEST_F(PlaceholderTest, NumberingAsksForTheStartingValue) {
    // An answer gives "*Numbering* " followed by that answer. An answer of only blanks, or a
    // cancelled box (nullopt), leaves the default caption.
    const struct {
        const char* command;
        std::optional<QString> answer;
        const char* caption;
    } rows[] = {
        {"addobjectmenu", "AA0001XX", "*Numbering* AA0001XX"},
        {"addobjectmenu", "   ", "Text Placeholder"},
        {"addobjectmenu", std::nullopt, "Text Placeholder"},
        {"mnuBarcode", "0042", "*Numbering* 0042"},
        {"mnuRotated", "123", " *Numbering* 123 "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        const ElementRef element = create(row.command);
        // Queued before the click because the click is what shows the input box.
        prompts.answerInput(row.answer);
        QTest::mouseClick(element.collection == Collection::Rotextbox ? panels->Numberingbutton2
                                                                      : panels->Numberingbutton,
                          Qt::LeftButton);
        EXPECT_EQ(prompts.shown.back().title, "Automatic Numbering");
        EXPECT_EQ(prompts.shown.back().text, PlaceholderCommands::numberingPrompt());
        EXPECT_EQ(caption(element), row.caption);
        EXPECT_EQ(QApplication::focusWidget(), editor->keyboardSink());
    }
    EXPECT_TRUE(PlaceholderCommands::numberingPrompt().endsWith(
        "placeholders.\r\nExamples: 123, AA123, 123XX, AA123XX, AA0001XX."));
    create("mnuPostNet");
    // A PostNet object leaves the numbering button disabled.
    EXPECT_FALSE(panels->Numberingbutton->isEnabled());
}
