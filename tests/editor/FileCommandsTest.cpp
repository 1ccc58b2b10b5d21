// The File commands through the real Form Editor with scripted prompts, and the canvas showing
// what a form file holds.
#include "DesignerFixture.h"
#include "FullFilesystem.h"
#include "document/Design.h"
#include "editor/Canvas.h"
#include "editor/CanvasView.h"

#include <QScrollBar>
#include <QTest>

namespace {

class FileCommandsTest : public DesignerFixture {
protected:
    void SetUp() override {
        DesignerFixture::SetUp();
        start();
    }

    // Every path the tests write or read lies in the fixture's programFolder, so a bare name such
    // as "card" becomes a file there.
    QString pathIn(const QString& name) const { return programFolder.filePath(name); }

    // Gives an empty array when the file cannot be opened, so a file that was never written
    // compares equal to an empty one; tests compare whole files byte for byte with this.
    QByteArray contents(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // QFile::copy will not replace an existing destination, so the old copy is removed first.
    // Owner read and write are then set so that a later save can overwrite the copy whatever
    // permissions the fixture file carried.
    void putFixture(const char* name, const QString& path) {
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(QStringLiteral(FORM_FIXTURES_DIR "/") + QLatin1String(name), path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }

    // The file answer is queued before the command runs, because a scripted answer has to be
    // waiting when the dialog asks for it.
    void openFile(const QString& path) {
        prompts.answerFile(path);
        find("fileopen")->trigger();
    }

    // Something changed in the design, as an edit leaves it.
    void edit() { document().create(ObjectKind::Circle); }

    // Counts only the recorded prompts of one kind, such as "save" or "open", so message boxes
    // shown along the way do not change the count.
    size_t dialogsShown(const QString& kind) const {
        return std::count_if(prompts.shown.begin(), prompts.shown.end(),
                             [&](const auto& shown) { return shown.kind == kind; });
    }
};

// A never-saved design with a change, saved with Ctrl+S: the dialog proposes "*.frm" in AppPath,
// the answer "card" is written as "card.frm", and the document takes that name with no pending
// changes.
TEST_F(FileCommandsTest, SaveOnNewDesignAsksForNameAndAddsExtension) {
    edit();
    prompts.answerFile(pathIn("card"));
    // The window is made active and the editor focused so that the Ctrl+S key press reaches the
    // shortcut.
    QApplication::setActiveWindow(window.get());
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dialogsShown("save"), 1u);
    const auto& dialog = prompts.shown.back();
    EXPECT_EQ(dialog.proposedName, "*.frm");
    EXPECT_EQ(dialog.filter, "Forms (*.frm)");
    EXPECT_EQ(dialog.folder, state().AppPath);
    const QString written = pathIn("card.frm");
    EXPECT_TRUE(contents(written).startsWith("FORMAT2\r\n"));
    // After a save the caption is the path followed by a single space.
    EXPECT_EQ(editor->windowTitle(), "Form Editor (" + written + ") ");
    EXPECT_EQ(document().fileName(), written);
    EXPECT_FALSE(document().changesPending());
}

TEST_F(FileCommandsTest, SaveAfterOpenWritesWithoutQuestion) {
    const QString path = pathIn("hello.frm");
    putFixture("hello.frm", path);
    openFile(path);
    // Right after an open the caption pads the path with 31 spaces; after the save below it
    // carries only one.
    EXPECT_EQ(editor->windowTitle(), "Form Editor (" + path + ")" + QString(31, u' '));
    EXPECT_EQ(design().ObjectCount, 1);
    edit();
    // The count is taken now so the check below shows that saving to a known name opens no dialog
    // and asks no question.
    const size_t shownBefore = prompts.shown.size();
    find("mnuSave")->trigger();
    EXPECT_EQ(prompts.shown.size(), shownBefore);
    // The added circle brings the count written after the *SHAPE* marker to 2, which shows that
    // the edit reached the file.
    EXPECT_TRUE(contents(path).contains("*SHAPE*\r\n2\r\n"));
    EXPECT_FALSE(document().changesPending());
    EXPECT_EQ(editor->windowTitle(), "Form Editor (" + path + ") ");
}

// Save As onto an existing file asks an OK/Cancel question titled with AppTitle. Cancel leaves the
// file byte-identical to the fixture, keeps the caption and the pending change, and gives the
// document no name.
TEST_F(FileCommandsTest, SaveAsOntoExistingFileAndCancelWritesNothing) {
    const QString path = pathIn("taken.frm");
    putFixture("hello.frm", path);
    edit();
    const QString caption = editor->windowTitle();
    // Answers are used in order: first the file dialog, then the overwrite question.
    prompts.answerFile(path);
    prompts.answer(Prompts::Answer::Cancel);
    find("savemenu")->trigger();
    ASSERT_EQ(prompts.messages(), QStringList{"File already exists.  OK to overwrite?"});
    EXPECT_EQ(prompts.shown.back().icon, Prompts::Icon::Question);
    EXPECT_EQ(prompts.shown.back().buttons, Prompts::Buttons::OkCancel);
    EXPECT_EQ(prompts.shown.back().title, state().AppTitle);
    EXPECT_EQ(contents(path), contents(FORM_FIXTURES_DIR "/hello.frm"));
    EXPECT_EQ(editor->windowTitle(), caption);
    EXPECT_TRUE(document().changesPending());
    EXPECT_TRUE(document().fileName().isEmpty());
}

// OK to the overwrite question writes the design over the fixture and gives the document that
// file's name.
TEST_F(FileCommandsTest, SaveAsOverwritesAfterOk) {
    const QString path = pathIn("taken.frm");
    putFixture("hello.frm", path);
    edit();
    prompts.answerFile(path);
    prompts.answer(Prompts::Answer::Ok);
    find("savemenu")->trigger();
    EXPECT_TRUE(contents(path).contains("*SHAPE*"));
    EXPECT_EQ(document().fileName(), path);
}

// New after an open empties the objects and drops the name but keeps the sheet format. With no
// file answer queued, the later save dialog is cancelled and the opened file stays as it was.
TEST_F(FileCommandsTest, NewClearThenSaveAsksForName) {
    const QString path = pathIn("hello.frm");
    putFixture("hello.frm", path);
    openFile(path);
    find("filenew")->trigger();
    EXPECT_TRUE(design().isEmpty());
    EXPECT_EQ(design().ObjectCount, 0);
    EXPECT_EQ(editor->windowTitle(), "Form Editor");
    EXPECT_EQ(design().SheetFormat.LabelWidth, 5040); // the format stays
    find("mnuSave")->trigger();
    EXPECT_EQ(dialogsShown("save"), 1u);
    EXPECT_EQ(prompts.shown.back().proposedName, "*.frm");
    EXPECT_EQ(contents(path), contents(FORM_FIXTURES_DIR "/hello.frm"));
}

// With a pending change, New and Open each ask before discarding, and Cancel stops both. The open
// dialog never appears, and the question asked for Open is also titled "New Form".
TEST_F(FileCommandsTest, AskToDiscardBeforeNewAndOpen) {
    edit();
    prompts.answer(Prompts::Answer::Cancel);
    find("filenew")->trigger();
    prompts.answer(Prompts::Answer::Cancel);
    find("fileopen")->trigger();
    EXPECT_EQ(prompts.messages(),
              QStringList(2, "The changes have not been saved.  OK to discard?"));
    EXPECT_EQ(prompts.shown.back().title, "New Form");
    EXPECT_EQ(dialogsShown("open"), 0u);
    EXPECT_FALSE(design().isEmpty());
    EXPECT_TRUE(document().changesPending());
}

// OK to discard followed by a cancelled open dialog keeps the objects but clears the pending
// change, and scrolls the view back to the top.
TEST_F(FileCommandsTest, OpenThenCancelKeepsDesignAndClearsChanges) {
    edit();
    // The maximum is raised first because setValue clamps to the scroll bar's range, and 700 must
    // be a real position for the reset to 0 to show.
    editor->view()->verticalScrollBar()->setMaximum(5000);
    editor->view()->verticalScrollBar()->setValue(700);
    prompts.answer(Prompts::Answer::Ok); // discard
    find("fileopen")->trigger();         // the open dialog is cancelled
    EXPECT_EQ(dialogsShown("open"), 1u);
    EXPECT_EQ(prompts.shown.back().filter, "Forms (*.frm)");
    EXPECT_FALSE(design().isEmpty());
    EXPECT_FALSE(document().changesPending());
    EXPECT_EQ(editor->view()->verticalScrollBar()->value(), 0);
}

// A file with a FORMAT1 header is refused with an exclamation message. The design is emptied and
// loses its name, but the caption still shows the file opened before.
TEST_F(FileCommandsTest, RejectedFileLeavesEmptyDesignWithoutName) {
    const QString good = pathIn("hello.frm");
    putFixture("hello.frm", good);
    openFile(good);
    const QString caption = editor->windowTitle();
    const QString bad = pathIn("bad.frm");
    writeProgramFile("bad.frm", "FORMAT1\r\n");
    // A sheet format changed before the failed open stays at 777, which shows that a refused file
    // does not reset the format.
    changeSheetFormat([](SheetFormat& format) { format.LabelWidth = 777; });
    openFile(bad);
    EXPECT_EQ(prompts.messages().back(), "Incompatible format.");
    EXPECT_EQ(prompts.shown.back().icon, Prompts::Icon::Exclamation);
    EXPECT_TRUE(design().isEmpty());
    EXPECT_TRUE(document().fileName().isEmpty());
    EXPECT_EQ(editor->windowTitle(), caption);
    EXPECT_EQ(design().SheetFormat.LabelWidth, 777);
}

// A save into a folder that does not exist shows exactly one non-empty message, and leaves the
// change pending, the name empty and the caption plain.
TEST_F(FileCommandsTest, FailedSaveSaysWhyAndKeepsChanges) {
    edit();
    prompts.answerFile(pathIn("no/such/folder/card.frm"));
    find("savemenu")->trigger();
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_FALSE(prompts.messages()[0].isEmpty());
    EXPECT_TRUE(document().changesPending());
    EXPECT_TRUE(document().fileName().isEmpty());
    EXPECT_EQ(editor->windowTitle(), "Form Editor");
}

TEST_F(FileCommandsTest, AFailedSaveOntoTheSameFileKeepsItWholeAndSaysWhy) {
    const FullFilesystem disk;
    // Mounting may be refused where the tests run; the test is then skipped rather than failed.
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here";
    const QString path = disk.filePath("hello.frm");
    ASSERT_TRUE(disk.put("hello.frm", contents(QStringLiteral(FORM_FIXTURES_DIR "/hello.frm"))));
    // The disk is filled only after the fixture is on it, so the file exists but there is no room
    // for a new copy.
    disk.fill();
    const QByteArray before = contents(path);
    openFile(path);
    const QString caption = editor->windowTitle();
    // Both Save and Save As must fail the same way. The queued file answer and the OK to overwrite
    // serve Save As.
    for (const char* command : {"mnuSave", "savemenu"}) {
        SCOPED_TRACE(command);
        edit();
        prompts.answerFile(path);
        prompts.answer(Prompts::Answer::Ok); // Save As: OK to overwrite
        // Cleared so that back() below is the message from this command and not from an earlier
        // one.
        prompts.shown.clear();
        find(command)->trigger();
        ASSERT_FALSE(prompts.shown.empty());
        EXPECT_EQ(prompts.shown.back().text, "No space left on device");
        EXPECT_EQ(prompts.shown.back().icon, Prompts::Icon::Exclamation);
        // Byte-equal to before: the failed write did not truncate or partly replace the file that
        // was already on the disk.
        EXPECT_EQ(contents(path), before);
        EXPECT_TRUE(document().changesPending());
        EXPECT_EQ(document().fileName(), path);
        EXPECT_EQ(editor->windowTitle(), caption);
    }
}

// The canvas after opening a file of nine objects is sampled in twips at three points, each a
// colour the file sets.
TEST_F(FileCommandsTest, CanvasShowsWhatTheFileHolds) {
    const QString path = pathIn("every-kind.frm");
    putFixture("every-kind.frm", path);
    openFile(path);
    ASSERT_EQ(design().ObjectCount, 9);
    const QImage shown = editor->canvas()->grab().toImage();
    // Twip coordinates are turned into canvas pixels, so the samples follow the file's positions
    // at any zoom.
    auto pixelAt = [&](const QPointF& twips) {
        return shown.pixelColor(editor->canvas()->toPixels(twips));
    };
    // Labels read later lie above: the POSTNET code's green covers the bar code's yellow.
    EXPECT_EQ(pixelAt({2000, 300}), QColor(0, 128, 0));
    // The thick outline of the circle (index 9, &HFF0000& is blue) at the left of its box.
    EXPECT_EQ(pixelAt({2100 + 60, 1440 + 360}), QColor(0, 0, 255));
    // The framed text (index 2) shows its light green background below the codes.
    const LabelPart& text = *design().Textbox.at(2);
    // For example, a Height of 1200 gives a lineHeight of 300, and 2.5 × 300 puts the sample 750
    // twips below the top, in the middle of the third line.
    const double lineHeight = text.Height / 4; // its third caption line is empty
    EXPECT_EQ(pixelAt({text.Left + text.Width / 2, text.Top + 2.5 * lineHeight}),
              QColor(0xC0, 0xFF, 0xC0));
}

} // namespace
