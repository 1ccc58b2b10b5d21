// The text panel's fitting controls and the designer's data file through real widgets: Shrink
// to fit, its smallest size and Wrap, each one undo step that frees the box for its handles;
// View > Data File naming the Import lists' fields; View > Show Data painting a record's values.
#include "EditingFixture.h"

#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

class TextFitPanelTest : public EditingFixture {
protected:
    // Each call looks the part up again by index in the Textbox collection, so reads after an edit
    // or an undo see the current values.
    const LabelPart& label(ElementRef element) { return *design().Textbox.at(element.index); }

    // A control missing under that object name is reported as a failure with the name, and the
    // null pointer is still returned.
    template <typename T> T* control(const char* name) {
        T* found = window->findChild<T*>(QLatin1String(name));
        EXPECT_TRUE(found) << name;
        return found;
    }

    // Writes a header of four field names and two records, each line CR LF ended, and returns the
    // path even if the open failed.
    QString csvFile() {
        const QString path = dir.filePath("addresses.csv");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("name,street,city,zip\r\n"
                   "Ada Lovelace,12 Byron Row,London,W1\r\n"
                   "Alan Turing,2 Hut Lane,Bletchley,MK3\r\n");
        return path;
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(TextFitPanelTest, ShrinkWrapAndTheSmallestSizeAreOneStepEachAndFreeTheBox) {
    const ElementRef text = create("addobjectmenu");
    QTest::keyClicks(panels->Field0, "Bartholomew Montgomery-Fitzgerald III");
    // Moving the focus off the entry ends the typing session, so each panel edit below counts as
    // its own undo step.
    editor->keyboardSink()->setFocus();
    // A copy, so the whole part can be compared later against its state before any fitting control
    // was touched.
    const LabelPart typed = label(text);
    ASSERT_TRUE(typed.AutoSize);
    EXPECT_FALSE(selection->handle(2)->isEnabled()) << "a text follows its caption";
    document().markUnchanged();
    const int steps = document().undoStack().count();

    auto* shrink = control<QCheckBox>("Shrinkcheck");
    auto* wrap = control<QCheckBox>("Wrapcheck");
    auto* smallest = control<QDoubleSpinBox>("Minimumsize");
    EXPECT_EQ(smallest->value(), 6) << "six points unless the user says";
    // Shrink replaces AutoSize and widens the box to the label's right edge: a label width of 4000
    // and a Left of 300 give a Width of 3700, while the height stays.
    QTest::mouseClick(shrink, Qt::LeftButton);
    EXPECT_TRUE(label(text).ShrinkToFit);
    EXPECT_FALSE(label(text).AutoSize);
    EXPECT_EQ(label(text).Width, design().SheetFormat.LabelWidth - typed.Left)
        << "the box reaches to the label's right edge";
    EXPECT_EQ(label(text).Height, typed.Height);
    EXPECT_TRUE(document().changesPending());
    EXPECT_EQ(document().undoStack().count(), steps + 1);
    EXPECT_TRUE(selection->handle(2)->isEnabled()) << "its handles size the box now";

    smallest->setFocus();
    // Selecting all first makes the typed 8 replace the 6 instead of joining it; Return commits
    // the value as a single step.
    smallest->selectAll();
    QTest::keyClicks(smallest, "8");
    QTest::keyClick(smallest, Qt::Key_Return);
    EXPECT_EQ(label(text).MinimumFontSize, 8);
    EXPECT_EQ(document().undoStack().count(), steps + 2) << "a typed size is one step";
    QTest::mouseClick(wrap, Qt::LeftButton);
    EXPECT_TRUE(label(text).WordWrap);
    EXPECT_EQ(document().undoStack().count(), steps + 3);
    // The saved form carries both flags as True, followed by the smallest size 8, each on its own
    // CR LF line.
    EXPECT_TRUE(formFile().contains("\r\ntext\r\n1\r\nTrue\r\nTrue\r\n8\r\n"));

    // Undone step by step, back to a text that follows its caption.
    editor->keyboardSink()->setFocus();
    // Undo runs in reverse order: Wrap first, then the smallest size, then Shrink.
    find("mnuUndo")->trigger();
    EXPECT_FALSE(label(text).WordWrap);
    EXPECT_FALSE(wrap->isChecked()) << "the panel shows the object again";
    find("mnuUndo")->trigger();
    EXPECT_EQ(label(text).MinimumFontSize, 6);
    find("mnuUndo")->trigger();
    EXPECT_EQ(label(text), typed);

    // Both off again: the text follows its caption.
    QTest::mouseClick(wrap, Qt::LeftButton);
    // Wrap turned on and off again leaves neither flag set, and the part returns exactly to its
    // typed state, AutoSize included, rather than keeping a widened box.
    QTest::mouseClick(wrap, Qt::LeftButton);
    EXPECT_EQ(label(text), typed);

    // Codes never shrink: their controls are off.
    create("mnuBarcode");
    // The pointers fetched earlier still reach the same panel widgets, which are disabled, not
    // hidden, while a bar code is selected.
    EXPECT_FALSE(shrink->isEnabled());
    EXPECT_FALSE(wrap->isEnabled());
    EXPECT_FALSE(smallest->isEnabled());
    create("addobjectmenu");
    EXPECT_TRUE(shrink->isEnabled());
    EXPECT_FALSE(shrink->isChecked());
}

TEST_F(TextFitPanelTest, TheDataFileNamesTheFieldsAndShowDataPaintsARecordAsItPrints) {
    const QString data = csvFile();
    prompts.answerFile(data);
    find("mnuDataFile")->trigger();
    EXPECT_EQ(design().DataFile, data);
    EXPECT_TRUE(document().changesPending()) << "the design remembers its data file";
    for (QListWidget* list : {panels->Importlist, panels->Importlist2, panels->Importlist3}) {
        SCOPED_TRACE(list->objectName().toStdString());
        // Five entries: a blank first one, then one per header field numbered from 1, such as 1 -
        // name and 3 - city.
        ASSERT_EQ(list->count(), 5);
        EXPECT_EQ(list->item(0)->text(), "");
        EXPECT_EQ(list->item(1)->text(), "1 - name");
        EXPECT_EQ(list->item(3)->text(), "3 - city");
    }

    // The placeholder keeps the field's number.
    const ElementRef text = create("addobjectmenu");
    QTest::mouseClick(panels->Importbutton, Qt::LeftButton);
    QListWidget* list = panels->Importlist;
    // The entry is clicked at its centre through the viewport; the second press of Import then
    // puts that field's placeholder into the caption.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(3)).center());
    QTest::mouseClick(panels->Importbutton, Qt::LeftButton);
    EXPECT_EQ(label(text).Caption, "*Import*[3]");
    // The saved form places the data file's path after an empty line and before the *TEXT* line.
    EXPECT_TRUE(formFile().contains("\r\n\r\n" + data.toUtf8() + "\r\n*TEXT*\r\n"));

    // Show Data: the canvas paints the record's values where the placeholders are.
    const QImage typed = canvas->grab().toImage();
    EXPECT_FALSE(canvas->shownRecord());
    find("mnuShowData")->trigger();
    ASSERT_TRUE(canvas->shownRecord());
    // Field index 3 is the city column, the same number the placeholder carries, while labelOffset
    // counts records from 0.
    EXPECT_EQ(canvas->shownRecord()->fields[3], "London");
    EXPECT_EQ(canvas->shownRecord()->labelOffset, 0);
    EXPECT_TRUE(visible(control<QWidget>("Recordbar")));
    // Two records give a maximum of 2; the header line is not counted.
    EXPECT_EQ(control<QSpinBox>("Recordnumber")->maximum(), 2);
    const QImage london = canvas->grab().toImage();
    EXPECT_NE(london, typed);
    QTest::mouseClick(control<QToolButton>("Nextrecord"), Qt::LeftButton);
    EXPECT_EQ(canvas->shownRecord()->fields[3], "Bletchley");
    EXPECT_EQ(canvas->shownRecord()->labelOffset, 1);
    EXPECT_NE(canvas->grab().toImage(), london);
    QTest::mouseClick(control<QToolButton>("Previousrecord"), Qt::LeftButton);
    EXPECT_EQ(canvas->shownRecord()->fields[3], "London");
    EXPECT_EQ(canvas->grab().toImage(), london);

    // Off: the placeholders show as typed.
    find("mnuShowData")->trigger();
    EXPECT_FALSE(canvas->shownRecord());
    EXPECT_FALSE(visible(control<QWidget>("Recordbar")));
    EXPECT_EQ(canvas->grab().toImage(), typed);
    EXPECT_EQ(label(text).Caption, "*Import*[3]") << "showing data changes no design";
}

// An empty answer cancels the file dialog, and Show Data must then stay unchecked with no record
// shown.
TEST_F(TextFitPanelTest, ShowDataWithoutADataFileAsksForOneAndACancelLeavesItOff) {
    prompts.answerFile(QString());
    find("mnuShowData")->trigger();
    EXPECT_FALSE(find("mnuShowData")->isChecked());
    EXPECT_FALSE(canvas->shownRecord());
    EXPECT_EQ(prompts.shown.back().kind, "open");
}
