// Start-up, the application frame's commands and the end of the program, through the real windows.
#include "DesignerFixture.h"
#include "PanelControls.h"
#include "app/HelpWindow.h"
#include "app/MenuShortcutPriority.h"
#include "document/FormFileWriter.h"
#include "editor/Canvas.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

class MainWindowTest : public DesignerFixture {};

// Collects each item's text in row order, so lists compare with == and an empty row still counts
// as an entry.
QStringList entries(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

TEST(AppSetup, PathEndsInOneSeparatorAndHelpIsNamedAfterTheProgram) {
    AppState state;
    const QString sep = QDir::separator();
    // A program folder with no trailing separator gets exactly one added, and the help file is the
    // program's name plus .html in that folder.
    AppSetup::setTitlesAndPaths(state, "/opt/pressfolio", "pressfolio");
    EXPECT_EQ(state.AppPath, "/opt/pressfolio" + sep);
    EXPECT_EQ(state.HelpFilePath, "/opt/pressfolio" + sep + "pressfolio.html");
    // The root folder already ends in a separator, so none is added: AppPath is the separator
    // alone, not two of them.
    AppSetup::setTitlesAndPaths(state, "/", "pressfolio");
    EXPECT_EQ(state.AppPath, sep);
    EXPECT_EQ(state.AppTitle, "Pressfolio 4.0");
    EXPECT_EQ(state.AppDate, " (31-Jan-97)");
}

TEST(AppSetup, AnInstalledProgramFindsItsHelpInTheSharedDocumentationFolder) {
    // Each row says which help files exist under a fresh prefix and where the help must then be
    // found. If only the shared copy exists, it is used. If both exist, the copy beside the
    // program wins. If neither exists, the path beside the program is still given.
    const struct {
        bool beside;
        bool installed;
        const char* found; // relative to the prefix
    } rows[] = {
        {false, true, "share/doc/pressfolio/pressfolio.html"},
        {true, true, "bin/pressfolio.html"},
        {false, false, "bin/pressfolio.html"},
    };
    for (const auto& row : rows) {
        QTemporaryDir prefix;
        QDir(prefix.path()).mkpath("bin");
        QDir(prefix.path()).mkpath("share/doc/pressfolio");
        if (row.beside)
            QFile(prefix.filePath("bin/pressfolio.html")).open(QIODevice::WriteOnly);
        if (row.installed)
            QFile(prefix.filePath("share/doc/pressfolio/pressfolio.html"))
                .open(QIODevice::WriteOnly);
        AppState state;
        // The program folder is prefix/bin. The rows expect the shared copy under the prefix,
        // beside bin, in share/doc/pressfolio.
        AppSetup::setTitlesAndPaths(state, prefix.filePath("bin"), "pressfolio");
        // The expected path is built with forward slashes, so it is turned into native separators
        // before the comparison.
        EXPECT_EQ(state.HelpFilePath, QDir::toNativeSeparators(prefix.filePath(row.found)))
            << row.found;
    }
}

TEST_F(MainWindowTest, AFormFileNamedOnTheCommandLineOpensInTheFormEditor) {
    start();
    QTemporaryDir dir;
    const QString path = dir.filePath("card.frm");
    Design design;
    design.Textbox.at(design.createObject(ObjectKind::Text)->index)->Caption = "From the desktop";
    ASSERT_TRUE(FormFileWriter::save(path, design));
    // The program name with no file after it opens nothing and leaves the design empty.
    window->openArguments({"pressfolio"});
    EXPECT_TRUE(window->document().design().isEmpty());
    window->openArguments({"pressfolio", path});
    EXPECT_EQ(window->document().fileName(), path);
    EXPECT_EQ(window->document().design().Textbox.at(1)->Caption, "From the desktop");
    // Basepanel shows at start-up and must be hidden once a form is open.
    EXPECT_FALSE(PanelControls(editor).Basepanel->isVisibleTo(editor));
    EXPECT_TRUE(editor->windowTitle().contains("card.frm"));
    // A file that does not exist gets the same single message as a file that is no form.
    window->openArguments({"pressfolio", dir.filePath("missing.frm")});
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "Incompatible format.");
}

TEST_F(MainWindowTest, StartsWithTheFormEditorInsideTheTitledMainWindow) {
    start();
    EXPECT_EQ(window->windowTitle(), "Pressfolio 4.0");
    EXPECT_EQ(window->objectName(), "MDIForm1");
    // The editor must be the active subwindow straight after start(), with no click needed, and
    // its frame must have neither a close nor a minimize button.
    QMdiSubWindow* frame = window->mdiArea()->activeSubWindow();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->widget(), editor);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowMinimizeButtonHint);
    QStringList menus;
    for (const QAction* menu : window->menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus,
              (QStringList{"&File", "&Edit", "&View", "&Objects", "For&mats", "&Tools", "&Help"}));

    const PanelControls controls(editor);
    const PanelControls* panels = &controls;
    EXPECT_TRUE(panels->Basepanel->isVisibleTo(editor));
    EXPECT_FALSE(panels->Textpanel->isVisibleTo(editor));
    EXPECT_TRUE(
        panels->Instructionslabel->text().startsWith("Welcome to Pressfolio.\r\n\r\nTo create"));
    // The import list starts with sixteen rows, the first of them empty, and none of them
    // selected.
    EXPECT_EQ(entries(panels->Importlist).size(), 16);
    EXPECT_EQ(entries(panels->Importlist).first(), "");
    EXPECT_TRUE(panels->Importlist->selectedItems().isEmpty());
    EXPECT_EQ(entries(panels->Thicknesslist),
              (QStringList{"1", "2", "3", "5", "7", "10", "15", "20"}));
    // Border style starts on row 0, and row 6 reads Inside.
    EXPECT_EQ(panels->Borderstylelist->currentRow(), 0);
    EXPECT_EQ(panels->Borderstylelist->item(6)->text(), "Inside");
    EXPECT_EQ(panels->Rotatelist->currentText(), "None");
    EXPECT_EQ(design().ObjectCount, 0);
}

TEST_F(MainWindowTest, ExitWithoutPendingChangesAsksNothing) {
    start();
    // With no pending changes, exit closes the window and shows no prompt at all.
    find("mnuExit")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(MainWindowTest, ExitWithPendingChangesAsksAndCancelKeepsEverything) {
    start();
    document().markChanged();
    // The answer is scripted before the trigger. Cancel must leave the window shown and the
    // changes still pending.
    prompts.answer(Prompts::Answer::Cancel);
    find("mnuExit")->trigger();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "The changes have not been saved.  OK to discard?");
    EXPECT_EQ(prompts.shown[0].title, "Exit");
    EXPECT_EQ(prompts.shown[0].icon, Prompts::Icon::Question);
    EXPECT_EQ(prompts.shown[0].buttons, Prompts::Buttons::OkCancel);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(document().changesPending());

    // prompts.shown is not cleared, so this second exit's prompt is added after the first. Ok
    // hides the window and clears the pending changes.
    prompts.answer(Prompts::Answer::Ok);
    find("mnuExit")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(document().changesPending());
}

TEST_F(MainWindowTest, ClosingTheMainWindowAsksTheSameQuestion) {
    start();
    document().markChanged();
    prompts.answer(Prompts::Answer::Cancel);
    // close() returns false when the close is refused, and the editor inside stays visible too.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(document().changesPending());
    prompts.answer(Prompts::Answer::Ok);
    EXPECT_TRUE(window->close());
    // One prompt for each close attempt, two in all.
    EXPECT_EQ(prompts.shown.size(), 2u);
}

TEST_F(MainWindowTest, TechInfoAndTechnicalSupport) {
    start();
    find("mnuTechInfo")->trigger();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text, "Application: Pressfolio 4.0  (31-Jan-97)\r\n");
    EXPECT_EQ(prompts.shown[0].title, "Technical Info");
    EXPECT_EQ(prompts.shown[0].icon, Prompts::Icon::Information);

    find("mnuTechSupp")->trigger();
    auto* support = find<ChildWindow>("Support");
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(support->windowTitle(), "Technical Support");
    EXPECT_TRUE(window->mdiArea()->activeSubWindow()->widget() == support);
    // The support window's Command1 button closes it.
    QTest::mouseClick(find<QWidget>("Command1"), Qt::LeftButton);
    // Delivers pending deferred deletions now, so a window scheduled with deleteLater is gone
    // before findChild looks for it by name.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->findChild<ChildWindow*>("Support"), nullptr);
    // Back in the Form Editor, nothing is selected and no object panel shows.
    EXPECT_EQ(window->mdiArea()->activeSubWindow()->widget(), editor);
    EXPECT_FALSE(PanelControls(editor).Textpanel->isVisibleTo(editor));
}

TEST_F(MainWindowTest, OnlineHelpOpensTheActiveWindowsSection) {
    // The help file is written into the program folder before start(), so start-up finds it. Its
    // only anchor is Bizcard.
    writeProgramFile("pressfolio.html",
                     "<html><body><h2 id='Bizcard'>Form Editor</h2></body></html>");
    start();
    // Made active first, so the F1 press on the canvas counts as a key pressed in the designer.
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(static_cast<QWidget*>(editor->canvas()), Qt::Key_F1);
    EXPECT_TRUE(window->helpWindow()->isVisible());
    EXPECT_EQ(window->helpWindow()->currentTopic(), "Bizcard");
    // Closed, so the next visibility check shows that the Support window's help opened it again.
    window->helpWindow()->close();
    find("mnuTechSupp")->trigger();
    // With the Support window active, help opens at that window's own topic.
    find("helpsubmenu")->trigger();
    EXPECT_TRUE(window->helpWindow()->isVisible());
    EXPECT_EQ(window->helpWindow()->currentTopic(), "Support");
}

TEST_F(MainWindowTest, MissingHelpFileIsReported) {
    start();
    // No help file was written for this test, so the help command finds none and reports it by its
    // name.
    find("helpsubmenu")->trigger();
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].contains("pressfolio.html"));
}

TEST_F(MainWindowTest, ATextEntryKeepsSelectAllUndoAndRedoAndTheMenuKeepsTheRest) {
    start();
    // Installed on the whole application, the filter is what lets the entry keep Ctrl+A and its
    // undo and redo keys while the menus own them elsewhere.
    MenuShortcutPriority priority;
    qApp->installEventFilter(&priority);
    auto* edit = new QLineEdit(editor);
    int savesAs = 0;
    // "Save &As" holds Ctrl+A; its dialog is cancelled by the scripted prompts.
    QObject::connect(find("savemenu"), &QAction::triggered, [&] { ++savesAs; });
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    edit->show();
    edit->setFocus();
    // Typed in two bursts, yet the table expects a single Ctrl+Z to clear both.
    QTest::keyClicks(edit, "one");
    QTest::keyClicks(edit, " two");
    // The rows run in order, each key acting on the text the row before left: undo, redo by
    // Ctrl+Y, undo again, then redo by Ctrl+Shift+Z.
    const struct {
        Qt::KeyboardModifiers modifiers;
        Qt::Key key;
        const char* text;
    } rows[] = {
        {Qt::ControlModifier, Qt::Key_Z, ""},
        {Qt::ControlModifier, Qt::Key_Y, "one two"},
        {Qt::ControlModifier, Qt::Key_Z, ""},
        {Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z, "one two"},
    };
    for (const auto& row : rows) {
        QTest::keyClick(edit, row.key, row.modifiers);
        EXPECT_EQ(edit->text(), row.text);
    }
    // Deselected first, so the full selection afterwards can only come from the entry's own
    // Ctrl+A.
    edit->deselect();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit->selectedText(), "one two");
    // No save and no prompt show that the menu's Ctrl+A never fired while the entry had the focus.
    EXPECT_EQ(savesAs, 0);
    EXPECT_TRUE(prompts.shown.empty());
    // Outside a text entry the menu has its keys.
    editor->keyboardSink()->setFocus();
    QTest::keyClick(editor->keyboardSink(), Qt::Key_A, Qt::ControlModifier);
    // Removed once the last key has been sent.
    qApp->removeEventFilter(&priority);
    EXPECT_EQ(savesAs, 1);
}

TEST_F(MainWindowTest, TheFormEditorsFrameFollowsTheWorkspaceWhenTheWindowGrows) {
    start();
    // After the resize, events are run three times, so the queued layout and resize events reach
    // the workspace and its frame.
    window->resize(1100, 780);
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    QMdiSubWindow* frame = window->mdiArea()->activeSubWindow();
    ASSERT_NE(frame, nullptr);
    // Compared with the viewport, the area inside the workspace's scroll frame.
    EXPECT_EQ(frame->size(), window->mdiArea()->viewport()->size())
        << "the frame, not only the editor in it, fills the workspace";
    // editor->geometry() is relative to its parent, the frame, just as contentsRect is, so the two
    // compare directly.
    EXPECT_TRUE(frame->contentsRect().contains(editor->geometry()));
}
