// The Print Control window through the designer's real windows and events.
#include "printcontrol/PrintControlWindow.h"
#include "DesignerFixture.h"
#include "editor/Canvas.h"
#include "print/RecordingSurface.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class PrintControlWindowTest : public DesignerFixture {
protected:
    // Opens the window from the Form Editor's File menu, printing on a recording surface.
    PrintControlWindow* open() {
        start();
        changeSheetFormat([](SheetFormat& format) {
            format.RowCount = 10;
            format.ColumnCount = 3;
            format.LabelWidth = 3780;
            format.LabelHeight = 1440;
            format.TopMargin = 720;
            format.LeftMargin = 360;
        });
        find("mnuPrint")->trigger();
        auto* printing = window->findChild<PrintControlWindow*>("Printing");
        EXPECT_NE(printing, nullptr);
        printing->setSurfaceFactory([]() -> std::unique_ptr<PrinterSurface> {
            return std::make_unique<RecordingSurface>();
        });
        return printing;
    }

    template <typename T> T* control(const QString& name) const { return find<T>(name); }

    void addText(const QString& caption) {
        document().setProperties(*document().create(ObjectKind::Text), "Text",
                                 [&](const ObjectParts& parts) { parts.label->Caption = caption; });
    }
};

} // namespace

TEST_F(PrintControlWindowTest, OpensFromTheFileMenuWithItsControlsAndPaperStock) {
    startState.CropMarksChoice = 1;
    PrintControlWindow* printing = open();
    EXPECT_EQ(printing->windowTitle(), "Print Control");
    EXPECT_EQ(window->mdiArea()->activeSubWindow()->widget(), printing);
    EXPECT_EQ(control<QLineEdit>("Field(11)")->text(), "1");
    EXPECT_TRUE(control<QCheckBox>("markercheck")->isChecked());
    EXPECT_EQ(control<QLabel>("Filepanel")->text(), "");
    EXPECT_EQ(control<QLabel>("Statusbox")->text(),
              "Paper stock:\r\nColumns: 3\r\nRows:      10\r\n");
    for (const char* name :
         {"Browsebutton", "Printbutton", "Setupbutton", "Stopbutton", "Closebutton"})
        EXPECT_NE(window->findChild<QPushButton*>(name), nullptr) << name;
    QStringList menus;
    for (QAction* action : window->menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Help"}));
    for (const char* name : {"printmenu", "mnuStop", "printersetupmenu", "exitmenu", "helpsubmenu"})
        EXPECT_NE(window->findChild<QAction*>(name), nullptr) << name;
}

TEST_F(PrintControlWindowTest, TheSheetCountTakesOnlyDigits) {
    open();
    QLineEdit* field = control<QLineEdit>("Field(11)");
    field->clear();
    QTest::keyClicks(field, "1x2.-34");
    EXPECT_EQ(field->text(), "1234");
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(field->text(), "123");
}

TEST_F(PrintControlWindowTest, ChoosingTheImportFileSetsTheSheetCount) {
    open();
    prompts.answerFile("/data/addresses.txt");
    QTest::mouseClick(control<QPushButton>("Browsebutton"), Qt::LeftButton);
    EXPECT_EQ(prompts.shown.back().kind, "open");
    EXPECT_EQ(prompts.shown.back().filter, "Text Import File (*.txt)");
    EXPECT_EQ(prompts.shown.back().folder, state().AppPath);
    EXPECT_EQ(control<QLabel>("Filepanel")->text(), "/data/addresses.txt");
    EXPECT_EQ(control<QLineEdit>("Field(11)")->text(), "...");
    QTest::mouseClick(control<QLabel>("Filepanel"), Qt::LeftButton); // cancelled
    EXPECT_EQ(control<QLabel>("Filepanel")->text(), "");
    EXPECT_EQ(control<QLineEdit>("Field(11)")->text(), "1");
}

TEST_F(PrintControlWindowTest, PrintPrintsTheSheetsAndStopEndsAtTheNextLabel) {
    PrintControlWindow* printing = open();
    addText("Hello");
    control<QLineEdit>("Field(11)")->setText("2");
    QTest::mouseClick(control<QPushButton>("Printbutton"), Qt::LeftButton);
    EXPECT_EQ(printing->runState().LabelCounter, 60);
    EXPECT_EQ(control<QLineEdit>("Field(11)")->text(), "1");
    EXPECT_EQ(control<QLabel>("Statusbox")->text(), "");

    control<QLineEdit>("Field(11)")->setText("3");
    QTimer::singleShot(0, window.get(), [this] {
        QTest::mouseClick(control<QPushButton>("Stopbutton"), Qt::LeftButton);
    });
    find("printmenu")->trigger();
    EXPECT_EQ(printing->runState().StopRequested, 1);
    EXPECT_EQ(printing->runState().LabelCounter, 1) << "the stop took effect at the first label";
}

TEST_F(PrintControlWindowTest, TheDesignCannotBeChangedWhileARunGoesOn) {
    open();
    addText("Hello");
    control<QLineEdit>("Field(11)")->setText("3");
    const QStringList editing{"filenew",      "fileopen",      "mnubuscards", "mnuPrivateFormats",
                              "mnuCustomize", "addobjectmenu", "mnuUndo",     "mnuRedo"};
    auto enabledStates = [this, &editing] {
        QStringList enabled;
        for (const QString& name : editing + QStringList{"mnuSave", "savemenu", "mnuExit"})
            if (find(name)->isEnabled())
                enabled << name;
        if (editor->canvas()->isEnabled())
            enabled << "canvas";
        return enabled;
    };
    const QStringList before = enabledStates();
    QStringList during;
    QTimer::singleShot(0, window.get(), [&] {
        during = enabledStates();
        QTest::mouseClick(control<QPushButton>("Stopbutton"), Qt::LeftButton);
    });
    find("printmenu")->trigger();
    EXPECT_EQ(during, (QStringList{"mnuSave", "savemenu", "mnuExit"}));
    EXPECT_EQ(enabledStates(), before) << "a command disabled for its own reason stays disabled";
    EXPECT_TRUE(before.contains("mnuUndo"));
    EXPECT_FALSE(before.contains("mnuRedo"));
}

TEST_F(PrintControlWindowTest, TheCropMarksAndAtLeastOneColumnStayInTheSheetFormat) {
    open();
    addText("Hello");
    changeSheetFormat([](SheetFormat& format) { format.ColumnCount = 0; });
    control<QCheckBox>("markercheck")->setChecked(true);
    QTest::mouseClick(control<QPushButton>("Printbutton"), Qt::LeftButton);
    EXPECT_EQ(design().SheetFormat.ColumnCount, 1);
    EXPECT_EQ(design().SheetFormat.CropMarks, 1);
    EXPECT_EQ(design().SheetFormat.LeftMargin, 360) << "the margins are the design's again";
    document().markUnchanged();
    QTest::mouseClick(control<QPushButton>("Printbutton"), Qt::LeftButton);
    EXPECT_FALSE(document().changesPending()) << "printing changes nothing the user made";
}

TEST_F(PrintControlWindowTest, PrinterSetUpAllowsOnlyOneCopy) {
    PrintControlWindow* printing = open();
    printing->printer().setCopyCount(3);
    prompts.answerPrintSetup(true);
    QTest::mouseClick(control<QPushButton>("Setupbutton"), Qt::LeftButton);
    EXPECT_EQ(prompts.messages(), QStringList{"Only one (1) copy is allowed."});
    EXPECT_EQ(printing->printer().copyCount(), 1);
}

TEST_F(PrintControlWindowTest, WithoutAPrinterPrintWritesThePdfFileChosenEveryTime) {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    PrintControlWindow* printing = open();
    printing->setSurfaceFactory({});
    addText("Hello");
    const QString pdf = programFolder.filePath("sheets.pdf");
    const auto pages = [&pdf] {
        QFile file(pdf);
        return file.open(QIODevice::ReadOnly) ? int(file.readAll().count("/Type /Page\n")) : -1;
    };

    prompts.answerPrintSetup(true, [&pdf](QPrinter& printer) { printer.setOutputFileName(pdf); });
    QTest::mouseClick(control<QPushButton>("Printbutton"), Qt::LeftButton);
    EXPECT_EQ(prompts.shown.back().kind, "print") << "the set-up asks where the file goes";
    EXPECT_EQ(pages(), 1);
    ASSERT_TRUE(QFile::remove(pdf));
    control<QLineEdit>("Field(11)")->setText("2");
    QTest::mouseClick(control<QPushButton>("Printbutton"), Qt::LeftButton);
    EXPECT_EQ(pages(), 2) << "the second Print writes the same file again";

    // A set-up cancelled at Print prints nothing; choosing the file in Printer Setup then works.
    ASSERT_TRUE(QFile::remove(pdf));
    printing->printer().setOutputFileName({});
    QTest::mouseClick(control<QPushButton>("Printbutton"), Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(pdf));
    prompts.answerPrintSetup(true, [&pdf](QPrinter& printer) { printer.setOutputFileName(pdf); });
    QTest::mouseClick(control<QPushButton>("Setupbutton"), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>("Printbutton"), Qt::LeftButton);
    EXPECT_EQ(pages(), 1);
    EXPECT_EQ(prompts.messages(), QStringList{});
}

TEST_F(PrintControlWindowTest, ExitClosesTheWindow) {
    const QPointer<PrintControlWindow> printing = open();
    find("exitmenu")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(printing.isNull());
}
