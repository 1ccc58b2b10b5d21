// The user's choices kept from one run of the designer to the next, through the real windows:
// the forms opened last, the folders files were taken from, the printer offsets. Every test
// program keeps its settings in a temporary folder, never the user's.
#include "DesignerFixture.h"
#include "PrivateCups.h"
#include "base/AppSettings.h"
#include "editor/Canvas.h"
#include "printcontrol/PrintControlWindow.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <cups/cups.h>

namespace {

class SettingsTest : public DesignerFixture {
protected:
    // Ends the designer as the user does and starts it again.
    void restart() {
        // The document's changed mark is cleared before closing, so the form's unsaved state
        // cannot hold up the close.
        document().markUnchanged();
        window->close();
        // The window is destroyed before start() builds a new one, which has to read everything
        // back from the settings.
        window.reset();
        start();
    }

    QString putForm(const QString& relative) {
        const QString path = programFolder.filePath(relative);
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(QStringLiteral(FORM_FIXTURES_DIR "/hello.frm"), path));
        // Owner read and write are set whatever permissions the fixture file carries, so later
        // tests can change or delete the copy.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    void openForm(const QString& path) {
        // The file answer is queued before the open action, which takes it when it asks for a
        // file.
        prompts.answerFile(path);
        find("fileopen")->trigger();
    }

    PrintControlWindow* printControl() {
        find("mnuPrint")->trigger();
        return find<PrintControlWindow>("Printing");
    }
};

} // namespace

TEST_F(SettingsTest, TheSettingsLiveInTheTestsOwnFolder) {
    // Builds the same organisation and application settings object the designer would use and asks
    // for its file name.
    const QString file = QSettings(QSettings::IniFormat, QSettings::UserScope,
                                   QStringLiteral("Pressfolio"), QStringLiteral("pressfolio"))
                             .fileName();
    EXPECT_TRUE(QStandardPaths::isTestModeEnabled());
    EXPECT_FALSE(file.startsWith(QDir::homePath() + "/.config")) << file.toStdString();
}

// Tickets, opened last, must be entry 1 after the restart. mnuRecentForm(1) is the second entry,
// so triggering it opens cards and moves cards to the top. After that, tickets is entry 1.
TEST_F(SettingsTest, TheFormsOpenedLastAreOfferedAfterARestartNewestFirst) {
    start();
    const QString cards = putForm("forms/cards.frm");
    const QString tickets = putForm("forms/tickets.frm");
    openForm(cards);
    openForm(tickets);
    restart();
    auto* recent = find<QMenu>("mnuRecentForms");
    ASSERT_NE(recent, nullptr);
    ASSERT_EQ(recent->actions().size(), 2);
    EXPECT_EQ(recent->actions()[0]->text(), "&1 " + QDir::toNativeSeparators(tickets));
    EXPECT_EQ(recent->actions()[1]->text(), "&2 " + QDir::toNativeSeparators(cards));

    find("mnuRecentForm(1)")->trigger();
    EXPECT_EQ(document().fileName(), cards);
    EXPECT_EQ(design().ObjectCount, 1);
    EXPECT_EQ(recent->actions()[0]->text(), "&1 " + QDir::toNativeSeparators(cards));

    // A form that has gone since is named and leaves the list.
    ASSERT_TRUE(QFile::remove(tickets));
    // Entry 1 now names the deleted tickets form: the user is told it is gone, it drops from the
    // list, and the open form stays cards.
    find("mnuRecentForm(1)")->trigger();
    EXPECT_EQ(prompts.messages(), QStringList{"The form " + QDir::toNativeSeparators(tickets) +
                                              " is no longer there."});
    EXPECT_EQ(recent->actions().size(), 1);
    EXPECT_EQ(document().fileName(), cards);
}

TEST_F(SettingsTest, DialogsOpenInTheFolderUsedLastAfterARestart) {
    start();
    openForm(putForm("forms/cards.frm"));
    const QString records = programFolder.filePath("records/addresses.txt");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(records).path()));
    prompts.answerFile(records);
    // A Browse in Print Control takes a file from the records folder. The test then checks that
    // this folder is remembered separately from the one used for forms.
    QTest::mouseClick(printControl()->findChild<QPushButton*>("Browsebutton"), Qt::LeftButton);
    restart();

    find("fileopen")->trigger();
    // The open dialog is asked to start in the forms folder, the last one forms came from.
    EXPECT_EQ(QDir(prompts.shown.back().folder), QDir(programFolder.filePath("forms")));
    QTest::mouseClick(printControl()->findChild<QPushButton*>("Browsebutton"), Qt::LeftButton);
    EXPECT_EQ(QDir(prompts.shown.back().folder), QDir(programFolder.filePath("records")));
}

TEST_F(SettingsTest, ThePrinterOffsetsAreKeptAndTheFormPrintsAsItDid) {
    start();
    const QString cards = putForm("forms/cards.frm");
    openForm(cards);
    const auto formBytes = [&cards] {
        QFile file(cards);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray form = formBytes();
    auto* offsetX = printControl()->findChild<QDoubleSpinBox*>("Offsetx");
    offsetX->setFocus();
    // Selecting everything first makes the typed text replace the old value; Return commits it.
    offsetX->selectAll();
    QTest::keyClicks(offsetX, "0.05");
    QTest::keyClick(offsetX, Qt::Key_Return);
    const QPointF offset = find<PrintControlWindow>("Printing")->printerOffset();
    // Typing 0.05 gives an offset of 72, which is 0.05 times 1440.
    EXPECT_NEAR(offset.x(), 72, 0.01);
    restart();
    openForm(cards);
    EXPECT_NEAR(printControl()->printerOffset().x(), 72, 0.01);
    EXPECT_NEAR(find<QDoubleSpinBox>("Offsetx")->value(), 0.05, 1e-9);
    // The form's bytes are unchanged, so the offset lives only in the settings.
    EXPECT_EQ(formBytes(), form) << "no setting is written into the form";
}

TEST_F(SettingsTest, ThePaperChosenInPrinterSetupIsOfferedAgainAfterARestart) {
    start();
    // The queued answer accepts the set-up and puts A5 on the printer, as a user's choice would.
    prompts.answerPrintSetup(
        true, [](QPrinter& printer) { printer.setPageSize(QPageSize(QPageSize::A5)); });
    QTest::mouseClick(printControl()->findChild<QPushButton*>("Setupbutton"), Qt::LeftButton);
    restart();
    EXPECT_EQ(printControl()->printer().pageLayout().pageSize().id(), QPageSize::A5);
}

TEST_F(SettingsTest, TheZoomStaysWhileTheProgramRunsAndIsNotKept) {
    start();
    find("mnuZoomIn")->trigger();
    const double zoom = editor->canvas()->zoom();
    EXPECT_GT(zoom, 1);
    openForm(putForm("forms/cards.frm"));
    find("filenew")->trigger();
    // Opening a form and starting a new one both keep the zoom within the run; a restart returns
    // it to 1.
    EXPECT_EQ(editor->canvas()->zoom(), zoom);
    restart();
    EXPECT_EQ(editor->canvas()->zoom(), 1);
}

TEST_F(SettingsTest, ThePrinterChosenLastAndItsOwnOffsetsAreTakenAgainAfterARestart) {
    if (!PrivateCups::installed())
        GTEST_SKIP() << "cupsd is not installed (Debian package cups)";
    // Comparing failure() with an empty string prints the private server's reason when it could
    // not start.
    const PrivateCups cups;
    ASSERT_EQ(cups.failure().toStdString(), "");
    // Both the environment variable and cupsSetServer point at the private server's socket; both
    // are undone at the end so later tests use the default server.
    qputenv("CUPS_SERVER", QFile::encodeName(cups.socket()));
    cupsSetServer(QFile::encodeName(cups.socket()).constData());
    start();
    PrintControlWindow* printing = printControl();
    prompts.answerPrintSetup(true,
                             [&](QPrinter& printer) { printer.setPrinterName(cups.queue()); });
    QTest::mouseClick(printing->findChild<QPushButton*>("Setupbutton"), Qt::LeftButton);
    auto* offsetY = printing->findChild<QDoubleSpinBox*>("Offsety");
    offsetY->setFocus();
    offsetY->selectAll();
    QTest::keyClicks(offsetY, "-0.1");
    QTest::keyClick(offsetY, Qt::Key_Return);
    restart();
    printing = printControl();
    EXPECT_EQ(printing->printer().printerName(), cups.queue());
    // Typing -0.1 into the Y offset gives -144 for the chosen queue, which is -0.1 times 1440.
    EXPECT_NEAR(printing->printerOffset().y(), -144, 0.01);
    qunsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
}
