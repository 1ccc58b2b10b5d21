// The Print Control window through the designer's real windows and events.
#include "printcontrol/PrintControlWindow.h"
#include "DesignerFixture.h"
#include "PdfInspection.h"
#include "PrivateCups.h"
#include "editor/Canvas.h"
#include "print/RecordingSurface.h"
#include "printcontrol/PrintDestination.h"
#include "printcontrol/PrintPreviewDialog.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cups/cups.h>

using namespace PdfInspection;

namespace {

// Stands in for the desktop's file manager: keeps the folders it was asked to open.
class FolderCatcher : public QObject {
    Q_OBJECT
public:
    // Each URL handed to open, in call order; the last test compares it with the single folder it
    // expects the window to open.
    QList<QUrl> opened;
public slots:
    // Found by its name "open", which the test passes to QDesktopServices::setUrlHandler as a
    // string, so renaming this slot breaks that routing.
    void open(const QUrl& url) { opened << url; }
};

// A recording surface whose calls outlive it: the window ends its surface with the run.
class KeptSurface : public RecordingSurface {
public:
    // Holds a reference, so the vector passed in must outlive the surface; keepPrinted passes the
    // fixture's printed, which lives as long as the test.
    explicit KeptSurface(std::vector<Call>& kept) : kept_(kept) {}
    // Copies by assignment, so the vector holds only the calls of the surface destroyed last; a
    // run that never makes or ends a surface leaves it as it was.
    ~KeptSurface() override { kept_ = calls; }

private:
    // Not owned; filled only when the surface is destroyed.
    std::vector<Call>& kept_;
};

// Adds to DesignerFixture the steps for opening Print Control from the designer, placing text
// objects, catching what a run draws, and typing as a user does.
class PrintControlWindowTest : public DesignerFixture {
protected:
    // Opens the window from the Form Editor's File menu, printing on a recording surface.
    PrintControlWindow* open() {
        // The designer must be running before the sheet format can change or the menu can be
        // found.
        start();
        // One sheet holds 10 rows of 3 labels, 30 in all. At 1440 units to the inch (the offset
        // checks give 1 mm = 1440/25.4), a label is 2.625 by 1 inch, with margins of half an inch
        // at the top and a quarter inch on the left.
        changeSheetFormat([](SheetFormat& format) {
            format.RowCount = 10;
            format.ColumnCount = 3;
            format.LabelWidth = 3780;
            format.LabelHeight = 1440;
            format.TopMargin = 720;
            format.LeftMargin = 360;
        });
        // The window is opened the way a user does it, through the File menu's action, and then
        // found by its object name.
        find("mnuPrint")->trigger();
        auto* printing = window->findChild<PrintControlWindow*>("Printing");
        // An EXPECT rather than an ASSERT, since a fatal assertion only compiles in a function
        // returning void; a null window fails here and then crashes on the next call.
        EXPECT_NE(printing, nullptr);
        // By default every run draws on a plain RecordingSurface, so no printer or file is touched
        // and the drawn calls vanish with the surface unless keepPrinted swaps in a KeptSurface.
        printing->setSurfaceFactory([]() -> std::unique_ptr<PrinterSurface> {
            return std::make_unique<RecordingSurface>();
        });
        return printing;
    }

    // The window printing through its own Qt printer into a PDF on Letter, with a name from the
    // import file and a serial number from 100 on each label.
    PrintControlWindow* openPrintingNamesAndNumbersTo(const QString& pdf) {
        PrintControlWindow* printing = open();
        // An empty factory makes the window print through its own printer(), which the PDF
        // settings below then aim at a file.
        printing->setSurfaceFactory({});
        QPrinter& printer = printing->printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // Letter is fixed here so the page size does not depend on the design or on the machine's
        // default paper.
        printer.setPageSize(QPageSize(QPageSize::Letter));
        // Field 1 of each import record goes on the label at the top.
        addText("*Import*[1]");
        // Set 400 units down so the serial number does not overlap the name. Label n gets serial
        // 99 + n, so label 45 prints 144.
        addText("*Numbering* 100", ObjectKind::Text, 400);
        return printing;
    }

    // Reads as the window's widget under that object name; find searches the designer's windows.
    template <typename T> T* control(const QString& name) const { return find<T>(name); }

    // Creates an object of the given kind and sets its caption and position within the document's
    // setProperties call, so the change goes through the document.
    void addText(const QString& caption, ObjectKind kind = ObjectKind::Text, float top = 0) {
        document().setProperties(*document().create(kind), "Text", [&](const ObjectParts& parts) {
            parts.label->Caption = caption;
            parts.label->Left = 0;
            parts.label->Top = top;
        });
    }

    // Prints on a recording surface whose calls land in `printed`.
    void keepPrinted(PrintControlWindow* printing) {
        // Each surface the window makes from now on writes its calls into printed when the run
        // ends and destroys it.
        printing->setSurfaceFactory([this]() -> std::unique_ptr<PrinterSurface> {
            return std::make_unique<KeptSurface>(printed);
        });
    }

    // Chooses an import file of `count` records "Name n","CODE-n" through Browse.
    void chooseRecords(int count) {
        // Written into the program folder with CRLF line ends and quoted, comma-separated fields.
        // For count 2 the lines are "Name 1","CODE-1" and "Name 2","CODE-2".
        const QString path = programFolder.filePath("records.txt");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (int i = 1; i <= count; ++i)
            file.write(QStringLiteral("\"Name %1\",\"CODE-%1\"\r\n").arg(i).toLatin1());
        file.close();
        // The answer is queued before the click, so the open dialog that Browse shows returns this
        // path without a user.
        prompts.answerFile(path);
        QTest::mouseClick(control<QPushButton>("Browsebutton"), Qt::LeftButton);
    }

    // Types into a spin box as a user does, ending with Enter.
    static void type(QAbstractSpinBox* box, const QString& text) {
        // Focus and a full selection make the typed text replace the current value instead of
        // adding to it.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        // Return ends the edit as the user's Enter does, so the window sees the new value before
        // the next step.
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Calls from the KeptSurface destroyed last; tests clear it when they need to see that a run
    // drew nothing.
    std::vector<RecordingSurface::Call> printed;
};

} // namespace

TEST_F(PrintControlWindowTest, OpensFromTheFileMenuWithItsControlsAndPaperStock) {
    // Set before open so the window reads it at start; the crop-mark checkbox must then come up
    // checked.
    startState.CropMarksChoice = 1;
    PrintControlWindow* printing = open();
    EXPECT_EQ(printing->windowTitle(), "Print Control");
    EXPECT_EQ(window->mdiArea()->activeSubWindow()->widget(), printing);
    EXPECT_EQ(control<QLineEdit>("Field(11)")->text(), "1");
    EXPECT_TRUE(control<QCheckBox>("markercheck")->isChecked());
    EXPECT_EQ(control<QLabel>("Filepanel")->text(), "");
    // Column and row counts come from the format set in open; lines end in CRLF.
    EXPECT_EQ(control<QLabel>("Statusbox")->text(),
              "Paper stock:\r\nColumns: 3\r\nRows:      10\r\n");
    for (const char* name :
         {"Browsebutton", "Printbutton", "Setupbutton", "Stopbutton", "Closebutton"})
        EXPECT_NE(window->findChild<QPushButton*>(name), nullptr) << name;
    QStringList menus;
    for (QAction* action : window->menuBar()->actions())
        menus << action->text();
    // While Print Control is active the menu bar holds only File and Help.
    EXPECT_EQ(menus, (QStringList{"&File", "&Help"}));
    for (const char* name : {"printmenu", "mnuStop", "printersetupmenu", "exitmenu", "helpsubmenu"})
        EXPECT_NE(window->findChild<QAction*>(name), nullptr) << name;
}

// The sheet count field drops every non-digit as it is typed: "1x2.-34" leaves "1234".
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
    // The scripted open dialog returns this path without the file having to exist.
    prompts.answerFile("/data/addresses.txt");
    QTest::mouseClick(control<QPushButton>("Browsebutton"), Qt::LeftButton);
    EXPECT_EQ(prompts.shown.back().kind, "open");
    EXPECT_EQ(prompts.shown.back().filter, "Text and CSV files (*.txt *.csv *.tsv);;All files (*)");
    // Browse opens in the program's own folder and offers text, CSV and TSV files first.
    EXPECT_EQ(prompts.shown.back().folder, state().AppPath);
    EXPECT_EQ(control<QLabel>("Filepanel")->text(), "/data/addresses.txt");
    // With an import file chosen the sheet count shows "..." instead of a number.
    EXPECT_EQ(control<QLineEdit>("Field(11)")->text(), "...");
    // No answer is queued, so the dialog that a click on the path opens counts as cancelled; that
    // clears the file and puts the sheet count back to 1.
    QTest::mouseClick(control<QLabel>("Filepanel"), Qt::LeftButton); // cancelled
    EXPECT_EQ(control<QLabel>("Filepanel")->text(), "");
    EXPECT_EQ(control<QLineEdit>("Field(11)")->text(), "1");
}

TEST_F(PrintControlWindowTest, ASpreadsheetsHeaderIsFoundAndOnlyTheChosenRecordsPrint) {
    PrintControlWindow* printing = open();
    keepPrinted(printing);
    addText("*Import*[1]");
    // A header row and 30 records separated by semicolons, so the window must find both the
    // separator and the header.
    const QString path = programFolder.filePath("addresses.csv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("name;city\r\n");
    for (int row = 1; row <= 30; ++row)
        file.write(QStringLiteral("Name%1;City%1\r\n").arg(row).toLatin1());
    file.close();
    prompts.answerFile(path);
    QTest::mouseClick(control<QPushButton>("Browsebutton"), Qt::LeftButton);
    auto* header = control<QCheckBox>("Headercheck");
    // Choosing the file checks the header box by itself when the first row reads as a header.
    EXPECT_TRUE(header->isChecked());
    // Collects the non-blank texts drawn in the last run; blank texts from empty label slots are
    // skipped.
    const auto printedNames = [this] {
        QStringList names;
        for (const RecordingSurface::Call& call : printed)
            if (call.op == u"text" && !call.text.trimmed().isEmpty())
                names << call.text;
        return names;
    };

    auto* records = control<QLineEdit>("Recordsfield");
    // Records 5 to 12 and 20, nine in all; the header is not counted, so record 5 is Name5.
    QTest::keyClicks(records, "5-12,20");
    QTest::mouseClick(control<QPushButton>("Printbutton"), Qt::LeftButton);
    const QStringList names = printedNames();
    // value() returns an empty string instead of crashing when fewer names were printed.
    EXPECT_EQ(names.size(), 9) << names.join(u' ').toStdString();
    EXPECT_EQ(names.value(0), "Name5");
    EXPECT_EQ(names.value(8), "Name20");

    // A run that used up its records leaves no import file chosen; chosen again and switched
    // off, the header prints as the first record, and every record prints without a list.
    EXPECT_EQ(control<QLabel>("Filepanel")->text(), "");
    prompts.answerFile(path);
    QTest::mouseClick(control<QPushButton>("Browsebutton"), Qt::LeftButton);
    ASSERT_TRUE(header->isChecked());
    // Unchecking the header makes the first row an ordinary record: 30 records plus "name" give 31
    // labels.
    header->click();
    records->clear();
    QTest::mouseClick(control<QPushButton>("Printbutton"), Qt::LeftButton);
    EXPECT_EQ(printedNames().size(), 31);
    EXPECT_EQ(printedNames().value(0), "name");

    // A list that names no records is refused with its reason, and nothing prints.
    printed.clear();
    // The fields were cleared after the run above, so the list is only "12-5", a range that runs
    // backwards and names no record.
    QTest::keyClicks(records, "12-5");
    QTest::mouseClick(control<QPushButton>("Printbutton"), Qt::LeftButton);
    // No surface was made or ended, so printed stays empty after the clear above.
    EXPECT_TRUE(printed.empty());
    ASSERT_FALSE(prompts.messages().isEmpty());
    EXPECT_TRUE(prompts.messages().back().contains("5-12,20"))
        << prompts.messages().back().toStdString();
}

TEST_F(PrintControlWindowTest, PrintPrintsTheSheetsAndStopEndsAtTheNextLabel) {
    PrintControlWindow* printing = open();
    addText("Hello");
    // Two sheets of 30 labels: the label counter must reach 60.
    control<QLineEdit>("Field(11)")->setText("2");
    QTest::mouseClick(control<QPushButton>("Printbutton"), Qt::LeftButton);
    EXPECT_EQ(printing->runState().LabelCounter, 60);
    // A finished run puts the sheet count back to 1 and empties the status box.
    EXPECT_EQ(control<QLineEdit>("Field(11)")->text(), "1");
    EXPECT_EQ(control<QLabel>("Statusbox")->text(), "");

    control<QLineEdit>("Field(11)")->setText("3");
    // The zero-time timer fires only once the run hands control to the event loop, so this click
    // lands while the run is going and must stop it before its second label.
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
    // Commands that edit the design; Save, Exit and the canvas are checked as well, to see that
    // those commands alone stay enabled.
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
    // Runs inside the print run's event processing, records the enabled set there, then stops the
    // run so the trigger below returns.
    QTimer::singleShot(0, window.get(), [&] {
        during = enabledStates();
        QTest::mouseClick(control<QPushButton>("Stopbutton"), Qt::LeftButton);
    });
    find("printmenu")->trigger();
    EXPECT_EQ(during, (QStringList{"mnuSave", "savemenu", "mnuExit"}));
    // Undo was enabled before because addText made a change, and Redo was not, as there is nothing
    // to redo; the run must bring back each command's own state instead of enabling all.
    EXPECT_EQ(enabledStates(), before) << "a command disabled for its own reason stays disabled";
    EXPECT_TRUE(before.contains("mnuUndo"));
    EXPECT_FALSE(before.contains("mnuRedo"));
}

TEST_F(PrintControlWindowTest, TheCropMarksAndAtLeastOneColumnStayInTheSheetFormat) {
    open();
    addText("Hello");
    // Zero columns; the run must print with one column and leave that in the design.
    changeSheetFormat([](SheetFormat& format) { format.ColumnCount = 0; });
    control<QCheckBox>("markercheck")->setChecked(true);
    QTest::mouseClick(control<QPushButton>("Printbutton"), Qt::LeftButton);
    EXPECT_EQ(design().SheetFormat.ColumnCount, 1);
    EXPECT_EQ(design().SheetFormat.CropMarks, 1);
    // The run shifts margins only while it prints; afterwards the design has its own 360 again.
    EXPECT_EQ(design().SheetFormat.LeftMargin, 360) << "the margins are the design's again";
    // After the first run has saved its fixes, a second run must leave the document unchanged.
    document().markUnchanged();
    QTest::mouseClick(control<QPushButton>("Printbutton"), Qt::LeftButton);
    EXPECT_FALSE(document().changesPending()) << "printing changes nothing the user made";
}

TEST_F(PrintControlWindowTest, PrinterSetUpAllowsOnlyOneCopy) {
    PrintControlWindow* printing = open();
    // Three copies before setup; accepting the setup dialog must warn and force the count to 1.
    printing->printer().setCopyCount(3);
    prompts.answerPrintSetup(true);
    QTest::mouseClick(control<QPushButton>("Setupbutton"), Qt::LeftButton);
    EXPECT_EQ(prompts.messages(), QStringList{"Only one (1) copy is allowed."});
    EXPECT_EQ(printing->printer().copyCount(), 1);
}

TEST_F(PrintControlWindowTest, WithoutAPrinterEveryRunAsksForItsFileAndSaysWhereItWent) {
    // Only on a machine with no printer does every run go to a PDF file chosen in a save dialog.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    PrintControlWindow* printing = open();
    // Runs go through the window's own printer, so real PDF files appear.
    printing->setSurfaceFactory({});
    addText("Hello");
    const QString cards = programFolder.filePath("cards.pdf");
    const QString tickets = programFolder.filePath("tickets.pdf");
    const auto bytes = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Counts the save dialogs shown so far; each run and each calibration sheet adds one.
    const auto asked = [this] {
        return std::count_if(
            prompts.shown.begin(), prompts.shown.end(),
            [](const ScriptedPrompts::Shown& shown) { return shown.kind == "save"; });
    };
    auto* outputLine = control<QLabel>("Outputline");

    prompts.answerFile(cards);
    QTest::mouseClick(control<QPushButton>("Printbutton"), Qt::LeftButton);
    ASSERT_EQ(asked(), 1);
    // The first dialog proposes "labels.pdf"; later ones propose the name of the file written
    // last, in its folder.
    EXPECT_EQ(prompts.shown.back().proposedName, "labels.pdf");
    EXPECT_EQ(pdfInfoPages(cards), 1);
    // One sheet reads "sheet", more read "sheets"; the path is shown with the platform's
    // separators.
    EXPECT_EQ(outputLine->text(), "1 sheet written to " + QDir::toNativeSeparators(cards));
    EXPECT_FALSE(control<QPushButton>("Openfolderbutton")->isHidden());
    const QByteArray firstJob = bytes(cards);

    // The second run asks again, offering the file written last, and leaves that file whole.
    control<QLineEdit>("Field(11)")->setText("2");
    prompts.answerFile(tickets);
    QTest::mouseClick(control<QPushButton>("Printbutton"), Qt::LeftButton);
    ASSERT_EQ(asked(), 2);
    EXPECT_EQ(prompts.shown.back().proposedName, "cards.pdf");
    EXPECT_EQ(QDir(prompts.shown.back().folder), QDir(programFolder.path()));
    EXPECT_EQ(bytes(cards), firstJob);
    EXPECT_EQ(pdfInfoPages(tickets), 2);
    EXPECT_EQ(outputLine->text(), "2 sheets written to " + QDir::toNativeSeparators(tickets));

    // The calibration sheet asks too; a file that exists is replaced only when the user says so.
    prompts.answerFile(cards);
    // Cancel answers the overwrite question, so cards.pdf must keep the first run's bytes.
    prompts.answer(Prompts::Answer::Cancel);
    QTest::mouseClick(control<QPushButton>("Calibrationbutton"), Qt::LeftButton);
    EXPECT_EQ(prompts.messages(), QStringList{"File already exists.  OK to overwrite?"});
    EXPECT_EQ(prompts.shown.back().icon, Prompts::Icon::Question);
    EXPECT_EQ(bytes(cards), firstJob);
    prompts.answerFile(cards);
    prompts.answer(Prompts::Answer::Ok);
    QTest::mouseClick(control<QPushButton>("Calibrationbutton"), Qt::LeftButton);
    EXPECT_TRUE(pdfText(cards).contains("Calibration sheet"));
    EXPECT_EQ(outputLine->text(), "1 sheet written to " + QDir::toNativeSeparators(cards));
    // Two runs and two calibration attempts make four save dialogs.
    EXPECT_EQ(asked(), 4);

    // A cancelled file dialog prints nothing.
    const QByteArray secondJob = bytes(tickets);
    // No file answer is queued, so the save dialog counts as cancelled: tickets.pdf must stay as
    // it was and no new message may appear beyond the two overwrite questions.
    QTest::mouseClick(control<QPushButton>("Printbutton"), Qt::LeftButton);
    EXPECT_EQ(asked(), 5);
    EXPECT_EQ(bytes(tickets), secondJob);
    EXPECT_EQ(prompts.messages().size(), 2);

    // Open Folder opens the folder of the file written last.
    FolderCatcher catcher;
    // Routes every file URL that QDesktopServices opens to the catcher's open slot instead of the
    // desktop.
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    QTest::mouseClick(control<QPushButton>("Openfolderbutton"), Qt::LeftButton);
    // Removed straight away so later tests open folders as usual.
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(programFolder.path())});
}

TEST(PrintDestinationTest, NamesTheSheetsAndWhereTheyWent) {
    // A path under the home folder is shortened to "~"; ten sheets read "sheets".
    EXPECT_EQ(PrintDestination::written(10, QDir::home().filePath("cards.pdf")),
              QDir::toNativeSeparators("10 sheets written to ~/cards.pdf"));
    EXPECT_EQ(PrintDestination::written(1, "/srv/jobs/a.pdf"),
              QDir::toNativeSeparators("1 sheet written to /srv/jobs/a.pdf"));
    // A job sent to a printer names the printer instead of a file.
    EXPECT_EQ(PrintDestination::sent(10, "Office"), "10 sheets sent to Office");
}

TEST_F(PrintControlWindowTest, PagesComeOnTheDesignsPaperUnlessPrinterSetupChoseOne) {
    PrintControlWindow* printing = open();
    printing->setSurfaceFactory({});
    printing->printer().setOutputFormat(QPrinter::PdfFormat);
    addText("Hello");
    const struct {
        const char* file;
        std::optional<QPageSize> paper;
        QSizeF points;
    } cases[] = {{"a4.pdf", QPageSize(QPageSize::A4), {595.3, 841.9}},
                 {"letter.pdf", QPageSize(QPageSize::Letter), {612, 792}},
                 // A design that never chose a paper prints on the paper of its unit.
                 {"none.pdf", std::nullopt, {612, 792}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        changeSheetFormat([&c](SheetFormat& format) {
            format.Paper = c.paper;
            // Inches with no paper chosen must fall back to Letter.
            format.InchesFlag = true;
            format.MillimetersFlag = false;
        });
        const QString pdf = programFolder.filePath(c.file);
        // Each case answers the save dialog with its own file.
        prompts.answerFile(pdf);
        QTest::mouseClick(control<QPushButton>("Printbutton"), Qt::LeftButton);
        // Half a point of slack absorbs the rounding of A4's millimetre size into points.
        EXPECT_NEAR(PdfInspection::pdfPagePoints(pdf).width(), c.points.width(), 0.5);
        EXPECT_NEAR(PdfInspection::pdfPagePoints(pdf).height(), c.points.height(), 0.5);
    }
    // The labels fit every one of these papers: no fit warning.
    EXPECT_EQ(prompts.messages(), QStringList{});

    // A paper picked in Printer Setup stays the printer's whatever the design says.
    prompts.answerPrintSetup(
        true, [](QPrinter& printer) { printer.setPageSize(QPageSize(QPageSize::Legal)); });
    QTest::mouseClick(control<QPushButton>("Setupbutton"), Qt::LeftButton);
    changeSheetFormat([](SheetFormat& format) { format.Paper = QPageSize(QPageSize::A4); });
    const QString legal = programFolder.filePath("legal.pdf");
    prompts.answerFile(legal);
    QTest::mouseClick(control<QPushButton>("Printbutton"), Qt::LeftButton);
    // Legal is 14 inches long, 14 × 72 = 1008 points, so the printer's choice wins.
    EXPECT_NEAR(PdfInspection::pdfPagePoints(legal).height(), 1008, 0.5);
}

TEST_F(PrintControlWindowTest, ExitClosesTheWindow) {
    const QPointer<PrintControlWindow> printing = open();
    find("exitmenu")->trigger();
    // The window is deleted later, so the deferred deletes must run before the pointer turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(printing.isNull());
}

TEST_F(PrintControlWindowTest, StartAtLabelAndPrinterOffsetsReachThePrintedPage) {
    PrintControlWindow* printing = open();
    changeSheetFormat([](SheetFormat& format) {
        format.InchesFlag = false;
        format.MillimetersFlag = true;
        // Gaps of zero put each label exactly one label height below the one above.
        format.ColumnGap = 0;
        format.RowGap = 0;
    });
    // The window reads the design's units when activated; the offset boxes then show millimetres.
    printing->activate();
    keepPrinted(printing);
    addText("*Numbering* 1");
    EXPECT_EQ(control<QDoubleSpinBox>("Offsetx")->suffix(), " mm");
    // Starting at label 7 skips six positions, so 30 − 7 + 1 = 24 labels print, numbered from 1.
    type(control<QSpinBox>("Startfield"), "7");
    type(control<QDoubleSpinBox>("Offsetx"), "1");
    type(control<QDoubleSpinBox>("Offsety"), "-0.5");
    // 1 mm across is 1440/25.4 units and −0.5 mm down is −720/25.4.
    EXPECT_NEAR(printing->printerOffset().x(), 1440 / 25.4, 1e-9);
    EXPECT_NEAR(printing->printerOffset().y(), -720 / 25.4, 1e-9);
    QTest::mouseClick(control<QPushButton>("Printbutton"), Qt::LeftButton);
    std::vector<RecordingSurface::Call> texts;
    for (const auto& call : printed)
        if (call.op == "text")
            texts.push_back(call);
    ASSERT_EQ(texts.size(), 24u) << "positions 7 to 30";
    EXPECT_EQ(texts.front().text, "1");
    // Position 7: column 1 of the third row, the margins shifted to the printable area.
    EXPECT_NEAR(texts.front().rect.left(), 1440 / 25.4, 1e-6);
    EXPECT_NEAR(texts.front().rect.top(), 360 + 2 * 1440 - 720 / 25.4, 1e-6);

    // In inches the same offsets read in inches.
    changeSheetFormat([](SheetFormat& format) {
        format.InchesFlag = true;
        format.MillimetersFlag = false;
    });
    // Activating again makes the boxes read the new units.
    printing->activate();
    EXPECT_EQ(control<QDoubleSpinBox>("Offsetx")->suffix(), " in");
    // 1 mm is about 0.0394 in, shown as 0.039; the offset kept in units is not rounded by this.
    EXPECT_NEAR(control<QDoubleSpinBox>("Offsetx")->value(), 0.039, 1e-9);
    EXPECT_NEAR(printing->printerOffset().x(), 1440 / 25.4, 1e-9) << "showing changes nothing";

    // Label 31 lies past the 30 on a sheet, so the run is refused with the sheet's size.
    type(control<QSpinBox>("Startfield"), "31");
    QTest::mouseClick(control<QPushButton>("Printbutton"), Qt::LeftButton);
    EXPECT_EQ(
        prompts.messages(),
        QStringList{"Start at label 31 is beyond the sheet: it holds 30 labels (10 rows of 3)."});
}

TEST_F(PrintControlWindowTest, TheCalibrationSheetPrintsCrosshairsAndItsOffsets) {
    PrintControlWindow* printing = open();
    changeSheetFormat([](SheetFormat& format) {
        format.InchesFlag = false;
        format.MillimetersFlag = true;
    });
    printing->activate();
    keepPrinted(printing);
    // This text is in the design, but the calibration sheet must leave it out.
    addText("Not on the calibration sheet");
    type(control<QDoubleSpinBox>("Offsetx"), "1");
    type(control<QDoubleSpinBox>("Offsety"), "-0.5");
    QTest::mouseClick(control<QPushButton>("Calibrationbutton"), Qt::LeftButton);
    QStringList texts;
    int lines = 0;
    for (const auto& call : printed) {
        // Each non-text call adds an empty string, removed below, so only the text order is
        // compared.
        texts << (call.op == "text" ? call.text : QString());
        lines += call.op == "line";
    }
    texts.removeAll(QString());
    EXPECT_EQ(texts, (QStringList{"Calibration sheet", "+ on each label corner, ticks 1 mm",
                                  "Offsets: 1.00 mm across, -0.50 mm down"}));
    // A crosshair on each of the 4 x 11 label corners: two arms and two ticks a millimetre.
    EXPECT_EQ(lines, 4 * 11 * (2 + 2 * 10));
    // The sheet ends its document like any run.
    EXPECT_EQ(printed.back().op, "endDoc");
    EXPECT_EQ(prompts.messages(), QStringList{});
}

TEST_F(PrintControlWindowTest, ThePreviewShowsThePagesOfThePdfOneAtATimeAndPrintsFromThere) {
    const QString pdf = programFolder.filePath("sheets.pdf");
    PrintControlWindow* printing = openPrintingNamesAndNumbersTo(pdf);
    const QPrinter& printer = printing->printer();
    // 45 records on 30-label sheets make 2 pages.
    chooseRecords(45);

    QTest::mouseClick(control<QPushButton>("Previewbutton"), Qt::LeftButton);
    PrintPreviewDialog* preview = printing->preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    // The preview counts its pages after it opens, so the test waits up to 30 seconds for the
    // count.
    EXPECT_TRUE(QTest::qWaitFor([preview] { return preview->pageCount() > 0; }, 30000));
    EXPECT_EQ(preview->pageCount(), 2);
    EXPECT_EQ(control<QLabel>("Pagecount")->text(), " of 2");
    // The preview widget holds only the current page; the dialog counts all pages itself.
    EXPECT_EQ(preview->previewWidget()->pageCount(), 1) << "the preview holds one page";
    QStringList previewed;
    for (int page = 1; page <= 2; ++page) {
        // Home shows page 1 and PageDown moves to page 2.
        QTest::keyClick(preview, page == 1 ? Qt::Key_Home : Qt::Key_PageDown);
        EXPECT_EQ(preview->currentPage(), page);
        // The page the preview widget shows, drawn into a PDF of its own to read it.
        QPrinter target;
        target.setOutputFormat(QPrinter::PdfFormat);
        target.setOutputFileName(programFolder.filePath(QStringLiteral("page%1.pdf").arg(page)));
        target.setPageLayout(printer.pageLayout());
        // The shown page is drawn into a PDF with the printer's layout so its text can be compared
        // with the real print.
        preview->paintPage(&target);
        previewed << pdfText(target.outputFileName());
    }
    // A real run clears the import file, but previewing must not.
    EXPECT_TRUE(control<QLabel>("Filepanel")->text().endsWith("records.txt"))
        << "previewing leaves the window as it was";

    prompts.answerFile(pdf);
    // Printing from the preview still asks for a file, then closes the preview.
    find("previewprint")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(prompts.shown.back().kind, "save") << "the print from the preview asks for its file";
    EXPECT_EQ(control<QLabel>("Outputline")->text(),
              "2 sheets written to " + QDir::toNativeSeparators(pdf));
    EXPECT_FALSE(preview->isVisible());
    ASSERT_EQ(pdfInfoPages(pdf), 2);
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(previewed[page - 1].toStdString(), pdfText(pdf, page).toStdString());
    }
    EXPECT_TRUE(previewed[1].contains("Name 31"));
    // Page 2 holds records 31 to 45; the last serial is 100 + 44 = 144.
    EXPECT_TRUE(previewed[1].contains("144"));
    EXPECT_EQ(prompts.messages(), QStringList{});
}

TEST_F(PrintControlWindowTest, APageFarIntoThePreviewRunsOnlyFromTheCheckpointBeforeIt) {
    const QString pdf = programFolder.filePath("sheets.pdf");
    PrintControlWindow* printing = openPrintingNamesAndNumbersTo(pdf);
    const QPrinter& printer = printing->printer();
    // 1200 records make 40 full sheets.
    chooseRecords(40 * 30);

    QTest::mouseClick(control<QPushButton>("Previewbutton"), Qt::LeftButton);
    PrintPreviewDialog* preview = printing->preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([preview] { return preview->pageCount() > 0; }, 30000));
    ASSERT_EQ(preview->pageCount(), 40);
    const struct {
        const char* how;
        std::function<void()> turn;
        int page;
        // Counts how many labels the run to the page placed, which shows where it started.
        qint64 labels; // the labels the run to the page began
    } turns[] = {
        // From the checkpoint at page 31 to the first label of page 38, where the run stops.
        {"typed", [&] { type(control<QSpinBox>("Pagebox"), "37"); }, 37, 7 * 30 + 1},
        {"Previous", [&] { QTest::keyClick(preview, Qt::Key_PageUp); }, 36, 6 * 30 + 1},
        {"Last", [&] { QTest::keyClick(preview, Qt::Key_End); }, 40, 10 * 30},
        {"First", [&] { QTest::keyClick(preview, Qt::Key_Home); }, 1, 30 + 1},
        {"Next", [&] { QTest::keyClick(preview, Qt::Key_PageDown); }, 2, 2 * 30 + 1},
    };
    QStringList previewed;
    for (const auto& turn : turns) {
        SCOPED_TRACE(turn.how);
        turn.turn();
        EXPECT_EQ(preview->currentPage(), turn.page);
        EXPECT_EQ(preview->labelsPlaced(), turn.labels);
        QPrinter target;
        target.setOutputFormat(QPrinter::PdfFormat);
        target.setOutputFileName(
            programFolder.filePath(QStringLiteral("page%1.pdf").arg(turn.page)));
        target.setPageLayout(printer.pageLayout());
        preview->paintPage(&target);
        previewed << pdfText(target.outputFileName());
    }
    // Page 37 starts at label 36 × 30 + 1 = 1081, so it shows record 1081 and serial 100 + 1080 =
    // 1180.
    EXPECT_TRUE(previewed[0].contains("Name 1081\n")) << previewed[0].toStdString();
    EXPECT_TRUE(previewed[0].contains("1180")); // the 1081st serial number from 100

    prompts.answerFile(pdf);
    find("previewprint")->trigger();
    QCoreApplication::processEvents();
    // The printed PDF's pages must match the previewed ones in the order they were visited.
    ASSERT_EQ(pdfInfoPages(pdf), 40);
    for (int i = 0; i < int(std::size(turns)); ++i) {
        SCOPED_TRACE(turns[i].how);
        EXPECT_EQ(previewed[i].toStdString(), pdfText(pdf, turns[i].page).toStdString());
    }
    EXPECT_EQ(prompts.messages(), QStringList{});
}

TEST_F(PrintControlWindowTest, ThePreviewAsksAndRefusesAsPrintDoes) {
    PrintControlWindow* printing = open();
    keepPrinted(printing);
    addText("*Import*[1]");
    // An import field with no import file is refused before a preview opens, with the same message
    // a print gives.
    QTest::mouseClick(control<QPushButton>("Previewbutton"), Qt::LeftButton);
    EXPECT_EQ(prompts.messages(), QStringList{"Please specify file name for imported text."});
    EXPECT_EQ(printing->preview(), nullptr);
    EXPECT_TRUE(printed.empty());
}

TEST_F(PrintControlWindowTest, PrintsOnTheCupsPrinterChosenInSetUpAndNamesOneThatRefusesOrIsGone) {
    // Needs a CUPS scheduler that the test can start for itself.
    if (!PrivateCups::installed())
        GTEST_SKIP() << "cupsd is not installed (Debian package cups)";
    const PrivateCups cups;
    ASSERT_EQ(cups.failure().toStdString(), "");
    // This process's CUPS calls, Qt's among them, go to the test's scheduler.
    qputenv("CUPS_SERVER", QFile::encodeName(cups.socket()));
    // Both the environment and libcups are pointed at the socket, since Qt and direct calls can
    // read the server in different ways.
    cupsSetServer(QFile::encodeName(cups.socket()).constData());
    PrintControlWindow* printing = open();
    printing->setSurfaceFactory({});
    addText("*Import*[1]");
    // A barcode with each record's second field, below the name.
    addText("*Import*[2]", ObjectKind::Barcode, 400);
    chooseRecords(45);
    prompts.answerPrintSetup(true, [&](QPrinter& printer) {
        // The setup dialog picks the test's queue and Letter paper.
        printer.setPrinterName(cups.queue());
        printer.setPageSize(QPageSize(QPageSize::Letter));
    });
    QTest::mouseClick(control<QPushButton>("Setupbutton"), Qt::LeftButton);
    EXPECT_EQ(printing->printer().printerName(), cups.queue());
    QTest::mouseClick(control<QPushButton>("Printbutton"), Qt::LeftButton);
    EXPECT_EQ(prompts.messages(), QStringList{});
    EXPECT_EQ(control<QLabel>("Outputline")->text(), "2 sheets sent to " + cups.queue());
    // A job sent to a printer has no folder, so Open Folder stays hidden.
    EXPECT_TRUE(control<QPushButton>("Openfolderbutton")->isHidden());
    const QStringList pdfs = cups.printedPdfs();
    ASSERT_EQ(pdfs.size(), 1);
    expectFortyFiveNamesAndCodes(pdfs[0]);

    // The queue now rejects jobs; the run must say so with the printer's name.
    ASSERT_TRUE(cups.command("cupsreject", {cups.queue()}));
    chooseRecords(3);
    QTest::mouseClick(control<QPushButton>("Printbutton"), Qt::LeftButton);
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith(
        QStringLiteral("The printer \"%1\" did not take the job: ").arg(cups.queue())))
        << prompts.messages()[0].toStdString();

    // With the queue deleted the printer is gone, and the window must point the user to Printer
    // Setup.
    ASSERT_TRUE(cups.command("lpadmin", {"-x", cups.queue()}));
    QTest::mouseClick(control<QPushButton>("Printbutton"), Qt::LeftButton);
    ASSERT_EQ(prompts.messages().size(), 2);
    EXPECT_EQ(prompts.messages()[1],
              QStringLiteral("The printer \"%1\" is not available. Choose a printer in Printer "
                             "Setup.")
                  .arg(cups.queue()));
    // Still the one PDF from the first job; the refused and missing-printer runs sent nothing.
    EXPECT_EQ(cups.printedPdfs(20).size(), 1) << "nothing more arrived";
}

#include "PrintControlWindowTest.moc"
