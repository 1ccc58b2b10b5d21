// The symbology list of the Text Panel: shown for bar codes only, each choice one undoable
// step, and the canvas showing the code of the chosen kind where it can.
#include "EditingFixture.h"

#include <QAction>
#include <QPlainTextEdit>

namespace {

class SymbologyChoiceTest : public EditingFixture {
protected:
    const LabelPart& label(ElementRef element) { return *design().Textbox.at(element.index); }

    // Chooses an entry of the list as a user does, with the keyboard.
    void choose(const QString& entry) {
        QComboBox* list = panels->Symbologylist;
        list->setFocus();
        while (list->currentText() != entry)
            QTest::keyClick(list, list->currentIndex() < list->findText(entry) ? Qt::Key_Down
                                                                               : Qt::Key_Up);
    }

    // The canvas pixels inside the object's box.
    QImage shown(ElementRef element) {
        const QRectF twips = box(element);
        return canvas->grab().toImage().copy(
            QRect(pixel(twips.topLeft()), pixel(twips.bottomRight())));
    }
};

} // namespace

TEST_F(SymbologyChoiceTest, OnlyBarCodesShowTheListWithTheirKindAndRoomToClick) {
    for (const char* command : {"addobjectmenu", "mnuPostNet"}) {
        create(command);
        EXPECT_FALSE(visible(panels->Symbologylist)) << command;
    }
    const ElementRef code = create("mnuBarcode");
    EXPECT_TRUE(visible(panels->Symbologylist));
    EXPECT_EQ(panels->Symbologylist->currentText(), "Code 39");
    EXPECT_EQ(panels->Symbologylist->count(), 6);
    expectRoomForEveryControl(panels->Textpanel);
    document().setBox(code, {2000, 1500, 2055, 300});
    document().setProperties(code, "Kind", [](const ObjectParts& parts) {
        parts.label->Symbology = BarcodeSymbology::DataMatrix;
    });
    create("addobjectmenu");
    click(box(code).center());
    ASSERT_EQ(selection->selectedObject(), code);
    EXPECT_EQ(panels->Symbologylist->currentText(), "Data Matrix");
}

TEST_F(SymbologyChoiceTest, EachChoiceIsOneUndoableStepThatCountsAsAChange) {
    const ElementRef code = create("mnuBarcode");
    document().markUnchanged();
    const int steps = document().undoStack().count();
    choose("UPC-A");
    EXPECT_EQ(label(code).Symbology, BarcodeSymbology::UpcA);
    EXPECT_EQ(document().undoStack().count(), steps + 3) << "Code 128, EAN-13, then UPC-A";
    EXPECT_TRUE(document().changesPending());
    EXPECT_TRUE(visible(selection->handle(0)));

    find("mnuUndo")->trigger();
    EXPECT_EQ(label(code).Symbology, BarcodeSymbology::Ean13);
    EXPECT_EQ(panels->Symbologylist->currentText(), "EAN-13");
    find("mnuRedo")->trigger();
    EXPECT_EQ(label(code).Symbology, BarcodeSymbology::UpcA);
    EXPECT_EQ(panels->Symbologylist->currentText(), "UPC-A");
}

TEST_F(SymbologyChoiceTest, TheCanvasShowsTheCodeOrElseTheTextAsCode39Does) {
    const ElementRef code = create("mnuBarcode");
    document().setBox(code, {300, 300, 1440, 1440});
    const struct {
        const char* caption;
        bool symbolShown;
    } rows[] = {
        {"HELLO", true},
        {"*Import*[1]", false}, // the placeholder shows what will be merged
        {"*Numbering* 1", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caption);
        panels->Field0->setPlainText(row.caption);
        choose("Code 39");
        const QImage asText = shown(code);
        choose("QR Code");
        EXPECT_EQ(shown(code) != asText, row.symbolShown);
    }
    // A value EAN-13 cannot encode shows as its text.
    panels->Field0->setPlainText("HELLO");
    choose("EAN-13");
    const QImage invalid = shown(code);
    choose("Code 39");
    EXPECT_EQ(shown(code), invalid);
}
