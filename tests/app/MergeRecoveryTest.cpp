// Recovery of the Merge File Editor's unsaved records through the real windows: the copy written
// while the grid has unsaved changes, removed by a save or a clean end, and the offer on the next
// start with its three answers.
#include "app/MergeRecovery.h"
#include "DesignerFixture.h"
#include "mergeeditor/MergeEditorWindow.h"

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace std::chrono_literals;

class MergeRecoveryTest : public DesignerFixture {
protected:
    // Builds a MergeRecovery on the fixture's prompts, state and main window, writing its copies
    // into the temporary folder. The one-hour default keeps the timer from firing during a test,
    // so only the explicit writeCopy calls decide what is on disk; the timer test passes 10 ms
    // instead.
    std::unique_ptr<MergeRecovery> recovery(std::chrono::milliseconds interval = 1h) {
        return std::make_unique<MergeRecovery>(prompts, state(), *window, folder.path(), interval);
    }

    // Returns null if no child named Editorform appears after the menu action, which the callers
    // check before using it.
    MergeEditorWindow* openMergeEditor() {
        QApplication::setActiveWindow(window.get());
        find("mnuMergeEditor")->trigger();
        return window->findChild<MergeEditorWindow*>("Editorform");
    }

    // Types two cells of the first record as the user does, Enter after each.
    void typeRecord(MergeEditorWindow* merge) {
        // The click on the centre of cell (0, 0) selects the first record, so the two typed texts
        // land in its first two cells, which the recovery test later reads back with mid(0, 2).
        auto* grid = merge->findChild<QTableView*>("Thegrid");
        const QRect first = grid->visualRect(grid->model()->index(0, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, first.center());
        auto* entry = merge->findChild<QPlainTextEdit*>("Entry");
        QTest::keyClicks(entry, "Jo");
        QTest::keyClick(entry, Qt::Key_Return);
        QTest::keyClicks(entry, "12 Main St");
        QTest::keyClick(entry, Qt::Key_Return);
    }

    // Only files in the temporary folder whose names end in "-" plus the copy kind count, so other
    // files there are ignored.
    QStringList copies() const {
        return QDir(folder.path()).entryList({"*-" + MergeRecovery::copyKind()}, QDir::Files);
    }

    // Removed with its contents when the fixture is destroyed; the answer test also empties and
    // remakes it between rows.
    QTemporaryDir folder;
};

} // namespace

// The checks run in a fixed order: no editor gives no copy, an unchanged grid gives no copy, one
// typed record gives exactly one copy, and a save both matches the copy byte for byte and makes
// the next writeCopy remove it.
TEST_F(MergeRecoveryTest, ACopyIsWrittenOnlyWhileTheGridHasUnsavedChangesAndGoesWithASave) {
    start();
    auto keeper = recovery();
    keeper->writeCopy();
    EXPECT_TRUE(copies().isEmpty()) << "no Merge File Editor open";
    MergeEditorWindow* merge = openMergeEditor();
    ASSERT_NE(merge, nullptr);
    keeper->writeCopy();
    EXPECT_TRUE(copies().isEmpty()) << "nothing to keep in an unchanged grid";
    typeRecord(merge);
    // Stops here if typing did not mark the grid changed, since every later check depends on that.
    ASSERT_EQ(merge->gridChanged(), 1);
    keeper->writeCopy();
    ASSERT_EQ(copies().size(), 1);

    const QString saved = programFolder.filePath("records.txt");
    ASSERT_TRUE(merge->saveFile(saved));
    QFile copy(QDir(folder.path()).filePath(copies().value(0)));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compares the copy's bytes with the bytes of the saved file.
    EXPECT_EQ(copy.readAll(), file.readAll()) << "the copy holds what a save writes";
    // A writeCopy after the save removes the copy that is already there, rather than only skipping
    // a new one.
    keeper->writeCopy();
    EXPECT_TRUE(copies().isEmpty()) << "a save leaves nothing to recover";
}

TEST_F(MergeRecoveryTest, TheTimerWritesTheCopyAndACleanEndRemovesIt) {
    start();
    auto keeper = recovery(10ms);
    typeRecord(openMergeEditor());
    // qWaitFor processes events while it polls, which lets the 10 ms timer fire; it gives up after
    // 5000 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return copies().size() == 1; }, 5000));
    keeper->endCleanly();
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(MergeRecoveryTest, EachAnswerToTheOffer) {
    const struct {
        int answer; // Recover, Discard, Later
        bool recovered;
        bool copyKept;
    } rows[] = {{0, true, false}, {1, false, false}, {2, false, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer);
        // What an earlier designer left when it ended with records unsaved.
        RecoveryStore(folder.path())
            .writeCopy(MergeRecovery::copyKind(), "\"Jo\",\"12 Main St\",\"\",\"\",\"\",\"\",\"\","
                                                  "\"\",\"\"\r\n\r\n");
        // The copy is planted before start(), so the new designer finds it as one left by an
        // earlier run.
        start();
        auto keeper = recovery();
        // The answer is queued before the offer, because the prompt is answered at the moment it
        // is shown.
        prompts.answerChoice(row.answer);
        keeper->offerOrphans();

        // shown.back() is the last prompt recorded, which must be the choice offer.
        ASSERT_EQ(prompts.shown.back().kind, "choice");
        EXPECT_TRUE(prompts.shown.back().text.startsWith(
            "Recover the unsaved Merge File Editor records from "));
        EXPECT_EQ(prompts.shown.back().choices, QStringList({"&Recover", "&Discard", "&Later"}));
        auto* merge = window->findChild<MergeEditorWindow*>("Editorform");
        EXPECT_EQ(merge != nullptr, row.recovered);
        if (row.recovered) {
            ASSERT_NE(merge, nullptr);
            EXPECT_EQ(merge->rows().value(0).mid(0, 2), QStringList({"Jo", "12 Main St"}));
            EXPECT_EQ(merge->gridChanged(), 1) << "the recovered records are unsaved";
            // The folder still holds one copy after recovery, now standing for this designer's
            // unsaved records.
            EXPECT_EQ(copies().size(), 1) << "the recovered records are this designer's copy now";
            // The user discards them on the way out.
            prompts.answer(Prompts::Answer::Yes);
        } else {
            EXPECT_EQ(copies().size(), row.copyKept ? 1 : 0);
        }
        // The recovery is released before the window it watches, and the folder is emptied and
        // remade, so the next row starts with only the copy it plants itself.
        keeper.reset();
        document().markUnchanged();
        window.reset();
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
    }
}
