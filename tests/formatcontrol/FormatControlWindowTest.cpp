// The Format Control window and private formats through the designer's real windows, real key
// events and real template files.
#include "formatcontrol/FormatControlWindow.h"
#include "DesignerFixture.h"
#include "app/HelpWindow.h"
#include "editor/Canvas.h"
#include "formatcontrol/FormatPreview.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

// Drives the Format Control window through the main window, its menus, mouse clicks and key
// events. The checks cover field texts, the sheet format the window applies, the template files it
// writes and reads, and the canvas grid. Each test starts the designer, mostly on the
// business-card format, and opens the window with Customize; helpers find controls by object name
// and type over fields as a user would. Lengths are twips, 1440 to the inch, so 3.50 inches is
// 5040. A template file holds twelve CRLF lines: inch flag, millimetre flag, left and top margins,
// width, height, rows, columns, crop-mark flag, column gap, row gap, empty line.
const QString businessCardInches[] = {"0.75", "0.50", "3.50", "2.00", "5", "2", "0.00", "0.00"};
// True millimetres, 25.4 to the inch.
const QString businessCardMillimetres[] = {"19.05", "12.70", "88.90", "50.80",
                                           "5",     "2",     "0.00",  "0.00"};

// Adds to DesignerFixture the window under test, held in formats once customize has found it.
class FormatControlWindowTest : public DesignerFixture {
protected:
    // Starts on the business-card format and opens the window from the Formats menu.
    void open() {
        start();
        find("mnubuscards")->trigger();
        QApplication::setActiveWindow(window.get());
        customize();
    }

    void customize() {
        find("mnuCustomize")->trigger();
        // The window is found by its object name among the main window's children; a failed ASSERT
        // only leaves customize, and the test goes on.
        formats = window->findChild<FormatControlWindow*>("Formats");
        ASSERT_NE(formats, nullptr);
    }

    template <typename T = QWidget> T* control(const QString& name) const {
        // EXPECT rather than ASSERT so that a value can be returned: a missing control is reported
        // by name, and null comes back.
        T* found = formats->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QLineEdit* field(int index) const {
        // Fields 0 to 7 are the left and top margins, label width and height, rows, columns,
        // column gap and row gap.
        return control<QLineEdit>(QStringLiteral("Field(%1)").arg(index));
    }
    QRadioButton* inches() const { return control<QRadioButton>("Measurebox(0)"); }
    QRadioButton* millimetres() const { return control<QRadioButton>("Measurebox(1)"); }
    QCheckBox* cropMarks() const { return control<QCheckBox>("Markerbox"); }
    FormatPreview* preview() const { return control<FormatPreview>("Dimensionpanel"); }
    QAction* command(const char* name) const { return control<QAction>(name); }

    void click(const char* button) {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }
    // A click on the option's round button.
    void choose(QRadioButton* option) {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    // Types over the field's text, as after tabbing into it.
    void type(int index, const QString& text) {
        field(index)->setFocus();
        // Selecting everything first makes the typed text replace the old text; real key clicks
        // pass through the field's input checks.
        field(index)->selectAll();
        QTest::keyClicks(field(index), text);
    }

    QStringList fieldTexts() const {
        QStringList texts;
        for (int i = 0; i < FormatControlWindow::fieldCount; ++i)
            texts << field(i)->text();
        return texts;
    }
    // Turns one of the eight-value tables above into a list that compares with fieldTexts.
    static QStringList texts(const QString (&values)[8]) { return QStringList(values, values + 8); }

    QString saveAs(const QString& name) {
        // Returns the path that was asked for; a name without a dot is written with ".fmt" added,
        // so callers look for that name instead.
        const QString path = programFolder.filePath(name);
        prompts.answerFile(path);
        command("saveasmenu")->trigger();
        return path;
    }
    static QList<QByteArray> lines(const QString& path) {
        QFile file(path);
        // Splitting on '\n' keeps each '\r', and a file ending in "\r\n" yields a last empty item,
        // so twelve lines read as 13 items.
        return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>{};
    }

    void activateEditor() {
        // The editor sits in a QMdiSubWindow, its parent widget, which is what the MDI area
        // activates.
        window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(editor->parentWidget()));
    }
    std::size_t gridLines(double width, double height) const {
        // The number of grid lines GridLayout gives for a label of this size in twips at the
        // state's grid size, for comparison with the canvas.
        return GridLayout::compute(width, height, window->state().GridSize).lines.size();
    }
    QWidget* activeChild() const { return window->mdiArea()->activeSubWindow()->widget(); }

    // Set by customize. A closed window's pointer is not cleared, so tests call customize again
    // before using it.
    FormatControlWindow* formats = nullptr;
};

} // namespace

TEST_F(FormatControlWindowTest, CustomizeOpensTheWindowOnTheCurrentFormat) {
    start();
    find("mnubuscards")->trigger();
    // Crop marks are set on the format before the window opens, so the checks below see the window
    // copy them into the choice and the check box.
    changeSheetFormat([](SheetFormat& format) { format.CropMarks = 1; });
    customize();
    EXPECT_EQ(formats->windowTitle(), "Format Control");
    EXPECT_EQ(editor->windowTitle(), "Form Editor");
    EXPECT_EQ(activeChild(), formats);
    EXPECT_EQ(fieldTexts(), texts(businessCardInches));
    EXPECT_TRUE(inches()->isChecked());
    EXPECT_EQ(state().CropMarksChoice, 1) << "crop marks of the format become the choice";
    EXPECT_TRUE(cropMarks()->isChecked());
    EXPECT_FALSE(preview()->markerShown());
    // An inch below the top of the screen, centred across it.
    const QWidget* frame = formats->parentWidget();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // x centres the frame, (screen width - frame width) / 2; y is one logical inch in pixels. A
    // 600 pixel frame on a 1920 pixel screen at 96 dpi sits at (660, 96).
    EXPECT_EQ(frame->mapToGlobal(QPoint(0, 0)),
              QPoint((screen->geometry().width() - frame->width()) / 2,
                     int(screen->logicalDotsPerInchY())));
    QStringList captions;
    for (QLabel* label : formats->findChildren<QLabel*>())
        captions << label->text();
    // The list is compared in order, so the labels must also be found in this order.
    EXPECT_EQ(captions, (QStringList{"Sheet Left Margin", "Sheet Top Margin", "Form/Label Width",
                                     "Form/Label Height", "Number of  Rows", "Number of Columns",
                                     "Column Gap", "Row Gap", "&Paper"}));
    QStringList menus;
    for (QAction* action : window->menuBar()->actions())
        menus << action->text();
    // With the window active, the menu bar shows only its File and Help menus.
    EXPECT_EQ(menus, (QStringList{"&File", "&Help"}));
}

TEST_F(FormatControlWindowTest, UnitOptionsConvertTheBusinessCardAndBack) {
    open();
    // Every length is converted, 0.75 inch to 19.05 and 3.50 to 88.90, while the counts stay 5 and
    // 2.
    choose(millimetres());
    EXPECT_TRUE(millimetres()->isChecked());
    EXPECT_EQ(fieldTexts(), texts(businessCardMillimetres));
    choose(inches());
    EXPECT_EQ(fieldTexts(), texts(businessCardInches));
    // Choosing inches when inches is already chosen must not convert a second time.
    choose(inches());
    EXPECT_EQ(fieldTexts(), texts(businessCardInches)) << "inch values stay inch values";
}

TEST_F(FormatControlWindowTest, LabelsThatFitEitherUnitAreNotConverted) {
    const struct {
        bool inches;
        float side; // twips
        const char* shown;
    } cases[] = {
        {false, 10 * 1440 / 25.4, "10.00"}, // 10 by 10 millimetres, to inches
        {true, 18720, "13.00"},             // 13 by 13 inches, to millimetres
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        changeSheetFormat([&c](SheetFormat& format) {
            format.InchesFlag = c.inches;
            format.MillimetersFlag = !c.inches;
            format.LabelWidth = format.LabelHeight = c.side;
        });
        // activate makes the window read the format that was just changed.
        formats->activate();
        EXPECT_EQ(field(2)->text(), c.shown);
        // The other unit's option becomes checked, as the last check shows, yet the width and
        // height texts stay as they were.
        choose(c.inches ? millimetres() : inches());
        EXPECT_EQ(field(2)->text(), c.shown);
        EXPECT_EQ(field(3)->text(), c.shown);
        EXPECT_EQ(inches()->isChecked(), !c.inches);
    }
}

TEST_F(FormatControlWindowTest, FieldsTakeDigitsAndTheFullStopAndEnterMovesOn) {
    open();
    // Only digits and the full stop get through, so "1a-2 .5x" keeps 1, 2, the stop and 5.
    type(0, "1a-2 .5x");
    EXPECT_EQ(field(0)->text(), "12.5");
    QTest::keyClick(field(0), Qt::Key_Backspace);
    EXPECT_EQ(field(0)->text(), "12.");
    // Return, and below it keypad Enter, each move focus to the next field without changing the
    // text.
    QTest::keyClick(field(0), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), field(1));
    EXPECT_EQ(field(0)->text(), "12.");
    QTest::keyClick(field(1), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), field(2));
    type(4, "123");
    // The third digit is refused because the rows field takes two characters.
    EXPECT_EQ(field(4)->text(), "12") << "rows hold two characters";
}

TEST_F(FormatControlWindowTest, TheFocusedFieldIsWhiteAndItsDimensionMarkedRed) {
    const struct {
        int field;
        std::optional<QRect> marker;
    } cases[] = {
        {0, QRect(240, 780, 315, 48)},
        {1, QRect(810, 294, 48, 315)},
        {2, QRect(540, 744, 675, 48)},
        {3, QRect(840, 600, 48, 360)},
        {4, std::nullopt},
        {5, std::nullopt},
        {6, QRect(1215, 780, 60, 48)},
        {7, QRect(840, 960, 48, 75)},
    };
    open();
    auto* bar = preview()->findChild<QWidget*>("Shape3");
    ASSERT_NE(bar, nullptr);
    // The marker bar Shape3 is red.
    EXPECT_EQ(bar->palette().color(QPalette::Window), QColor(255, 0, 0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        field(c.field)->setFocus();
        EXPECT_EQ(field(c.field)->palette().color(QPalette::Base), QColor(255, 255, 255));
        EXPECT_EQ(preview()->markerShown(), c.marker.has_value());
        if (c.marker) {
            EXPECT_EQ(preview()->markerTwips(), *c.marker);
        }
        // Tab moves focus on; the field's background then has to turn grey, 192 in each channel.
        QTest::keyClick(field(c.field), Qt::Key_Tab);
        EXPECT_EQ(field(c.field)->palette().color(QPalette::Base), QColor(192, 192, 192));
    }
    // Events are processed on both sides of the focus change, so the selection is read after
    // queued work has run.
    QCoreApplication::processEvents();
    field(0)->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(field(0)->selectedText(), "0.75") << "the whole text is selected";
    control<QPushButton>("OKButton")->setFocus();
    // When focus moves to a button, no dimension is marked.
    EXPECT_FALSE(preview()->markerShown());
}

TEST_F(FormatControlWindowTest, OkWithAnEmptyFieldSaysMissingDataAndAppliesNothing) {
    open();
    const SheetFormat before = design().SheetFormat;
    // A valid change is typed first to show that nothing at all is applied when another field is
    // empty.
    type(0, "1");
    field(5)->setFocus();
    // End and Backspace remove the single digit "2" of the columns field, leaving it empty.
    QTest::keyClick(field(5), Qt::Key_End);
    QTest::keyClick(field(5), Qt::Key_Backspace);
    click("OKButton");
    EXPECT_EQ(prompts.messages(), QStringList{"Missing data"});
    EXPECT_EQ(prompts.shown.back().icon, Prompts::Icon::Exclamation);
    // Focus goes to the empty field, and the window stays in front.
    EXPECT_EQ(QApplication::focusWidget(), field(5));
    EXPECT_EQ(design().SheetFormat, before);
    EXPECT_EQ(activeChild(), formats);
}

TEST_F(FormatControlWindowTest, OkAppliesTheFieldsAndBringsTheEditorToTheFront) {
    open();
    cropMarks()->setChecked(true);
    type(4, "0");
    type(5, "0");
    // 2 inches become 2 × 1440 = 2880 twips, and a column gap of .125 becomes 180; the left margin
    // keeps its 0.75, or 1080.
    type(2, "2");
    type(6, ".125");
    click("OKButton");
    const SheetFormat& f = design().SheetFormat;
    // Counts of zero are accepted as typed.
    EXPECT_EQ(f.RowCount, 0);
    EXPECT_EQ(f.ColumnCount, 0);
    EXPECT_EQ(f.LabelWidth, 2880);
    EXPECT_EQ(f.ColumnGap, 180);
    EXPECT_EQ(f.LeftMargin, 1080);
    EXPECT_EQ(f.CropMarks, 1);
    EXPECT_TRUE(f.InchesFlag);
    EXPECT_EQ(activeChild(), editor);
    EXPECT_NE(window->findChild<FormatControlWindow*>("Formats"), nullptr) << "it stays open";
    // The label is now 2 by 2 inches, since the height stayed at 2.00.
    EXPECT_EQ(editor->canvas()->grid().lines.size(), gridLines(2880, 2880))
        << "the canvas shows the new width";

    // Text that is no number leaves margins at 0, counts at 1 and sizes as they were.
    customize();
    choose(millimetres());
    // Neither "1.2.3" nor "." is a number: the left margin becomes 0, the height keeps 2880 and
    // the rows become 1. The width, shown as 50.80 mm, still gives 2880.
    type(0, "1.2.3");
    type(3, ".");
    type(4, ".");
    click("OKButton");
    EXPECT_EQ(f.LeftMargin, 0);
    EXPECT_EQ(f.LabelHeight, 2880);
    EXPECT_EQ(f.RowCount, 1);
    EXPECT_EQ(f.LabelWidth, 2880) << "50.80 millimetres";
    EXPECT_TRUE(f.MillimetersFlag);
    EXPECT_FALSE(f.InchesFlag);
}

TEST_F(FormatControlWindowTest, SavingWritesTwipsAndGivesNamesWithoutADotTheExtension) {
    const struct {
        bool inches;
        const char* left;
        const char* name;
        const char* written;
        const char* line3;
    } cases[] = {
        {true, "0.75", "inch", "inch.fmt", "1080"},
        {false, "25.4", "metric.tmpl", "metric.tmpl", "1440"},
    };
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        choose(c.inches ? inches() : millimetres());
        type(0, c.left);
        saveAs(c.name);
        const QString path = programFolder.filePath(c.written);
        const QList<QByteArray> written = lines(path);
        ASSERT_EQ(written.size(), 13);
        // The third line is the left margin in twips; the first two are the inch and millimetre
        // flags.
        EXPECT_EQ(written[2], QByteArray(c.line3) + '\r');
        EXPECT_EQ(written[0], c.inches ? "True\r" : "False\r");
        EXPECT_EQ(written[1], c.inches ? "False\r" : "True\r");
        // The twelfth line is empty and is written as a lone "\r".
        EXPECT_EQ(written[11], "\r");
        // Save applies the fields first, so the left margin is 1440 × 0.75 = 1080 or 1440 × 1.0 =
        // 1440.
        EXPECT_EQ(design().SheetFormat.LeftMargin, 1440 * (c.inches ? 0.75 : 1.0))
            << "saving applies the fields first";
        EXPECT_EQ(editor->windowTitle(), "Form Editor (" + path + ")");
    }
    EXPECT_EQ(prompts.shown.back().kind, "save");
    EXPECT_EQ(prompts.shown.back().filter, "Form Templates (*.fmt)");
    EXPECT_EQ(prompts.shown.back().folder, state().AppPath);
    QFile inch(programFolder.filePath("inch.fmt"));
    ASSERT_TRUE(inch.open(QIODevice::ReadOnly));
    EXPECT_EQ(inch.readAll(),
              "True\r\nFalse\r\n1080\r\n720\r\n5040\r\n2880\r\n5\r\n2\r\n0\r\n0\r\n0\r\n\r\n");
}

TEST_F(FormatControlWindowTest, OverwritingAsksAndNoLeavesTheFileUnchanged) {
    open();
    writeProgramFile("cards.fmt", "old");
    prompts.answer(Prompts::Answer::No);
    const QString path = saveAs("cards.fmt");
    EXPECT_EQ(prompts.messages(), QStringList{"File already exists.  OK to overwrite?"});
    EXPECT_EQ(prompts.shown.back().title, "Save As");
    EXPECT_EQ(prompts.shown.back().buttons, Prompts::Buttons::YesNo);
    EXPECT_EQ(prompts.shown.back().icon, Prompts::Icon::Question);
    // No keeps the old one-line contents, and the title gets no file name.
    EXPECT_EQ(lines(path), QList<QByteArray>{"old"});
    EXPECT_EQ(editor->windowTitle(), "Form Editor");

    prompts.answer(Prompts::Answer::Yes);
    saveAs("cards.fmt");
    // Yes overwrites, giving the 13 items of a twelve-line template.
    EXPECT_EQ(lines(path).size(), 13);
}

TEST_F(FormatControlWindowTest, ATemplateThatCannotBeWrittenSaysWhy) {
    open();
    // No "missing" folder exists under the program folder, so writing fails. The message must
    // carry some reason after the colon.
    const QString path = saveAs("missing/cards.fmt");
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith("The template " + path + " cannot be saved: "));
    EXPECT_GT(prompts.messages()[0].size(), ("The template " + path + " cannot be saved: ").size());
    EXPECT_EQ(prompts.shown.back().icon, Prompts::Icon::Exclamation);
    EXPECT_EQ(editor->windowTitle(), "Form Editor");
}

TEST_F(FormatControlWindowTest, MillimetersReopenAsMillimetersWithTheSameValues) {
    open();
    choose(millimetres());
    cropMarks()->setChecked(true);
    // "metric" has no dot, so metric.fmt is written.
    const QString path = saveAs("metric");
    find("mnuLetter")->trigger(); // closes the window
    // The deferred delete is flushed so the window is really gone, and customize then opens a new
    // one on the Letter format, in inches.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    customize();
    EXPECT_TRUE(inches()->isChecked());
    // Crop marks are unchecked so the template has to check them again.
    cropMarks()->setChecked(false);

    prompts.answerFile(path + ".fmt");
    field(0)->setFocus();
    // Ctrl+O in a field opens a template, as the window's open command does.
    QTest::keyClick(field(0), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(millimetres()->isChecked());
    EXPECT_FALSE(inches()->isChecked());
    EXPECT_EQ(fieldTexts(), texts(businessCardMillimetres));
    EXPECT_TRUE(cropMarks()->isChecked());
    EXPECT_EQ(state().CropMarksChoice, 1);
    // After opening, the title has no parentheses around the path, unlike after saving.
    EXPECT_EQ(editor->windowTitle(), "Form Editor " + path + ".fmt");
    // 11520 twips, 8 inches, is the width the Letter format left in place.
    EXPECT_EQ(design().SheetFormat.LabelWidth, 11520) << "opening applies nothing";
}

TEST_F(FormatControlWindowTest, MillimetresAreTrueMillimetresTypedAndShown) {
    // What the user types in millimetres and the twips that the sheet format takes.
    const struct {
        int field;
        const char* typed;
        float twips;
    } typedRows[] = {
        {2, "63.50", 3600}, // a 63.5 x 38.1 mm label: 2.5 x 1.5 inches
        {3, "38.10", 2160}, {0, "25.4", 1440}, {6, "2.54", 144}, {7, "0", 0},
    };
    open();
    choose(millimetres());
    for (const auto& row : typedRows)
        type(row.field, row.typed);
    click("OKButton");
    const SheetFormat& f = design().SheetFormat;
    // Maps each field index to its sheet format length. Rows and columns, 4 and 5, have none, and
    // no typed row uses them.
    const float* const lengths[] = {&f.LeftMargin, &f.TopMargin, &f.LabelWidth, &f.LabelHeight,
                                    nullptr,       nullptr,      &f.ColumnGap,  &f.RowGap};
    for (const auto& row : typedRows) {
        SCOPED_TRACE(row.typed);
        EXPECT_FLOAT_EQ(*lengths[row.field], row.twips);
    }

    // A stored template's twips keep their meaning and show as the millimetres they measure.
    customize(); // back to the front, showing the sheet format
    // Millimetre flag set, 720 left, 360 top, 3600 by 2160, 7 rows, 3 columns, no crop marks, and
    // a column gap of 144.
    writeProgramFile("stock.fmt", "False\r\nTrue\r\n720\r\n360\r\n3600\r\n2160\r\n7\r\n3\r\n"
                                  "0\r\n144\r\n0\r\n\r\n");
    prompts.answerFile(programFolder.filePath("stock.fmt"));
    command("openmenu")->trigger();
    // 720 twips is 12.70 mm and 360 is 6.35 mm.
    EXPECT_EQ(fieldTexts(),
              (QStringList{"12.70", "6.35", "63.50", "38.10", "7", "3", "2.54", "0.00"}));
    click("OKButton");
    // OK with nothing changed applies the stored twips, not values converted back from the rounded
    // texts.
    EXPECT_EQ(f.LabelWidth, 3600) << "applied as stored";
    EXPECT_EQ(f.LabelHeight, 2160);
    EXPECT_EQ(f.LeftMargin, 720);
}

TEST_F(FormatControlWindowTest, ATemplateWithNeitherUnitShowsMillimetresWithNoOptionSelected) {
    writeProgramFile("odd.fmt",
                     "yes\r\nno\r\n576\r\n576\r\n576\r\n576\r\n1\r\n1\r\n0\r\n0\r\n0\r\n\r\n");
    open();
    prompts.answerFile(programFolder.filePath("odd.fmt"));
    command("openmenu")->trigger();
    EXPECT_FALSE(inches()->isChecked());
    EXPECT_FALSE(millimetres()->isChecked());
    // 576 / 1440 × 25.4 = 10.16.
    EXPECT_EQ(field(0)->text(), "10.16") << "576 twips in true millimetres";
}

TEST_F(FormatControlWindowTest, APrivateFormatChangesTheCanvasAtOnceOpeningItDoesNotUntilOk) {
    writeProgramFile(
        "small.fmt",
        "True\r\nFalse\r\n360\r\n720\r\n2880\r\n1440\r\n10\r\n3\r\n1\r\n240\r\n0\r\n\r\n");
    const QString path = programFolder.filePath("small.fmt");
    start();
    find("mnubuscards")->trigger();
    const std::size_t businessCardGrid = editor->canvas()->grid().lines.size();

    prompts.answerFile(path);
    find("mnuCustomize")->trigger();
    formats = window->findChild<FormatControlWindow*>("Formats");
    // Opening the template only fills the fields, where 2880 twips reads "2.00" inches; the design
    // keeps 5040 and the grid is unchanged until OK.
    command("openmenu")->trigger();
    EXPECT_EQ(field(2)->text(), "2.00");
    EXPECT_EQ(design().SheetFormat.LabelWidth, 5040);
    EXPECT_EQ(editor->canvas()->grid().lines.size(), businessCardGrid);
    click("OKButton");
    EXPECT_EQ(design().SheetFormat.LabelWidth, 2880);
    EXPECT_NE(editor->canvas()->grid().lines.size(), businessCardGrid);

    find("mnubuscards")->trigger();
    EXPECT_EQ(editor->canvas()->grid().lines.size(), businessCardGrid);
    // The choice is cleared before the template, which has crop marks 1, is applied; the checks
    // below show the choice stays 0.
    state().CropMarksChoice = 0;
    prompts.answerFile(path);
    // Private Formats applies the template straight from the file, with no OK, and the design
    // still has no pending changes.
    find("mnuPrivateFormats")->trigger();
    EXPECT_EQ(prompts.shown.back().kind, "open");
    EXPECT_EQ(prompts.shown.back().filter, "Form Templates (*.fmt)");
    EXPECT_EQ(prompts.shown.back().folder, state().AppPath);
    const SheetFormat& f = design().SheetFormat;
    EXPECT_EQ(f.LabelWidth, 2880);
    EXPECT_EQ(f.LabelHeight, 1440);
    EXPECT_EQ(f.RowCount, 10);
    EXPECT_EQ(f.ColumnCount, 3);
    EXPECT_EQ(f.CropMarks, 1);
    EXPECT_EQ(f.ColumnGap, 240);
    EXPECT_EQ(editor->canvas()->grid().lines.size(), gridLines(2880, 1440));
    // The expected title ends in exactly 31 spaces.
    EXPECT_EQ(editor->windowTitle(), "Form Editor (" + path + ")" + QString(31, u' '));
    EXPECT_EQ(state().CropMarksChoice, 0);
    EXPECT_FALSE(document().changesPending());
}

TEST_F(FormatControlWindowTest, ReturningToTheWindowShowsTheCurrentFormatAgain) {
    open();
    type(2, "9");
    cropMarks()->setChecked(true);
    // The choice is changed behind the window; once the window is back, the check box follows it.
    state().CropMarksChoice = 0;
    activateEditor();
    EXPECT_EQ(activeChild(), editor);
    // Reactivating the window reloads the fields from the current format, dropping the typed 9,
    // and opens no second window.
    window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(formats->parentWidget()));
    EXPECT_EQ(activeChild(), formats);
    EXPECT_EQ(fieldTexts(), texts(businessCardInches));
    EXPECT_FALSE(cropMarks()->isChecked());
    EXPECT_EQ(window->findChildren<FormatControlWindow*>().size(), 1);
}

TEST_F(FormatControlWindowTest, RestoreClearAndNew) {
    open();
    type(2, "9");
    cropMarks()->setChecked(true);
    // Restore reloads the fields from the format but leaves the crop-mark box as it is.
    click("Restorebutton");
    EXPECT_EQ(fieldTexts(), texts(businessCardInches));
    EXPECT_TRUE(cropMarks()->isChecked()) << "Restore leaves the crop marks";
    click("Clearbutton");
    EXPECT_EQ(fieldTexts(), QStringList(8, QString()));
    EXPECT_TRUE(cropMarks()->isChecked());
    click("Restorebutton");
    // New empties the fields even right after a restore, clears the crop marks and the choice, and
    // leaves the title with a trailing space.
    command("newmenu")->trigger();
    EXPECT_EQ(fieldTexts(), QStringList(8, QString()));
    EXPECT_FALSE(cropMarks()->isChecked());
    EXPECT_EQ(state().CropMarksChoice, 0);
    EXPECT_EQ(editor->windowTitle(), "Form Editor ");
}

TEST_F(FormatControlWindowTest, CloseExitAndStandardFormatsCloseWithoutApplying) {
    // The window's Close button, its exit command, and a standard format from the main window's
    // menu, which is why that one is found with find.
    const char* closers[] = {"Closebutton", "exitmenu", "mnuLetter"};
    open();
    for (const char* closer : closers) {
        SCOPED_TRACE(closer);
        // Each round opens the window again, since the previous closer destroyed it.
        customize();
        const QPointer<FormatControlWindow> shown = formats;
        type(4, "9");
        if (QString(closer) == "Closebutton")
            click(closer);
        else if (QString(closer) == "exitmenu")
            command(closer)->trigger();
        else
            find(closer)->trigger();
        // The deferred delete is flushed so the QPointer turns null once the window is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(shown.isNull());
        // The 9 typed into the rows field is never applied.
        EXPECT_NE(design().SheetFormat.RowCount, 9);
    }
}

TEST_F(FormatControlWindowTest, ADefaultTemplateSavedWithGapsAndCropMarksStartsWithoutThem) {
    open();
    // A column gap of 0.25 inch is 360 twips, the tenth line, index 9.
    type(6, "0.25");
    type(7, "0.5");
    cropMarks()->setChecked(true);
    saveAs("DEFAULT.fmt");
    EXPECT_EQ(lines(programFolder.filePath("DEFAULT.fmt"))[9], "360\r");
    document().markUnchanged();
    window->close();
    startState.CropMarksChoice = 0;
    // Restarting with a metric locale still loads DEFAULT.fmt in inches, with width 5040 and 5
    // rows, but without its gaps or crop marks.
    start(QLocale::MetricSystem);
    const SheetFormat& f = design().SheetFormat;
    EXPECT_TRUE(f.InchesFlag);
    EXPECT_EQ(f.LabelWidth, 5040);
    EXPECT_EQ(f.RowCount, 5);
    EXPECT_EQ(f.ColumnGap, 0);
    EXPECT_EQ(f.RowGap, 0);
    EXPECT_EQ(f.CropMarks, 0);
}

TEST_F(FormatControlWindowTest, OnlineHelpOpensTheWindowsSection) {
    // A help page in the program folder whose section id matches the window's topic.
    writeProgramFile("pressfolio.html",
                     "<html><body><h2 id='Formats'>Format Control</h2></body></html>");
    open();
    command("helpsubmenu")->trigger();
    EXPECT_EQ(window->helpWindow()->currentTopic(), "Formats");
}

TEST_F(FormatControlWindowTest, ADialogInBetweenKeepsTheEdits) {
    open();
    type(2, "9");
    // Another top-level window takes activation and gives it back. Unlike activating the editor,
    // this keeps the typed 9.
    QWidget dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QCoreApplication::processEvents();
    QApplication::setActiveWindow(window.get());
    QCoreApplication::processEvents();
    EXPECT_EQ(activeChild(), formats);
    EXPECT_EQ(field(2)->text(), "9");
}

TEST_F(FormatControlWindowTest, LengthsOfAThousandAndMoreReadBackWithTheirSeparator) {
    open();
    // 115200 twips is 80 inches, or 2032 mm, shown with a group separator; OK has to read it back
    // without a message and as the same twips.
    changeSheetFormat([](SheetFormat& format) {
        format.InchesFlag = false;
        format.MillimetersFlag = true;
        format.LabelWidth = 115200;
    });
    activateEditor();
    customize();
    EXPECT_EQ(field(2)->text(), "2,032.00") << "80 inches";
    click("OKButton");
    EXPECT_EQ(prompts.messages(), QStringList{});
    EXPECT_EQ(design().SheetFormat.LabelWidth, 115200);
}

TEST_F(FormatControlWindowTest, ThePaperListSetsThePaperTheDesignPrintsOn) {
    open();
    auto* paper = control<QComboBox>("Paperbox");
    // The business-card format is made for Letter.
    EXPECT_EQ(paper->currentText(), QPageSize(QPageSize::Letter).name());
    paper->setFocus();
    // Legal is picked from the list by its QPageSize name.
    paper->setCurrentIndex(paper->findText(QPageSize(QPageSize::Legal).name()));
    click("OKButton");
    ASSERT_TRUE(document().sheetFormat().Paper);
    EXPECT_EQ(document().sheetFormat().Paper->id(), QPageSize::Legal);
    // The unit stays; only the paper changed.
    EXPECT_TRUE(document().sheetFormat().InchesFlag);
    // Restore keeps Legal because it was applied.
    click("Restorebutton");
    EXPECT_EQ(paper->currentText(), QPageSize(QPageSize::Legal).name());
    // The first entry clears the paper, so the format has none of its own and prints on Letter.
    paper->setCurrentIndex(0);
    click("OKButton");
    EXPECT_FALSE(document().sheetFormat().Paper);
    EXPECT_EQ(document().sheetFormat().printPaper().id(), QPageSize::Letter);
}

// The window needs no Form Editor: what it did reaches the other windows as its signals.
TEST(FormatControlWindowAlone, TellsWhatItDidBySignals) {
    // Only prompts, state and a document are built; no main window or editor exists.
    ScriptedPrompts prompts;
    AppState state;
    DesignDocument document;
    SheetFormat format;
    format.InchesFlag = true;
    format.LabelWidth = 5040;
    format.LabelHeight = 2880;
    format.RowCount = 1;
    format.ColumnCount = 1;
    document.adoptSheetFormat(format);
    FormatControlWindow formats(prompts, state, document, ScreenScale());
    QSignalSpy applied(&formats, &FormatControlWindow::formatApplied);
    QSignalSpy cleared(&formats, &FormatControlWindow::templateCleared);

    // The text is set directly, with no key events.
    formats.findChild<QLineEdit*>("Field(4)")->setText("5");
    QTest::mouseClick(formats.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    EXPECT_EQ(applied.count(), 1);
    EXPECT_EQ(document.sheetFormat().RowCount, 5);

    // New empties the fields, so OK meets missing data and formatApplied is not emitted again.
    formats.findChild<QAction*>("newmenu")->trigger();
    EXPECT_EQ(cleared.count(), 1);
    QTest::mouseClick(formats.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    EXPECT_EQ(prompts.messages(), QStringList{"Missing data"});
    EXPECT_EQ(applied.count(), 1) << "nothing applied, the editor stays behind";
}
