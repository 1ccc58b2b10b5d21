// Recovery of unsaved work through the real windows: the copy written while the design has
// unsaved changes, the offer on the next start and its three answers.
#include "app/DesignRecovery.h"
#include "DesignerFixture.h"
#include "document/FormFileWriter.h"
#include "editor/FileCommands.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace std::chrono_literals;

// Each test builds its DesignRecovery over a temporary folder of its own, so copies() counts only
// what that recovery or leaveOrphan wrote there.
class DesignRecoveryTest : public DesignerFixture {
protected:
    // The default interval of one hour keeps the timer from writing during a test; a test that
    // needs the timer passes a short one, such as 10ms.
    std::unique_ptr<DesignRecovery> recovery(std::chrono::milliseconds interval = 1h) {
        return std::make_unique<DesignRecovery>(prompts, state(), document(),
                                                *editor->fileCommands(), folder.path(), interval);
    }
    // What an earlier designer left when it ended with a text object unsaved.
    void leaveOrphan(const QString& originalName) {
        // Adding an object leaves the design with unsaved changes, which is the state an orphaned
        // copy is written from.
        find("addobjectmenu")->trigger();
        RecoveryStore(folder.path()).writeDesign(design(), originalName);
        // The text is recorded before the document is cleared, so a row can tell a recovered
        // design by comparing its text with this one.
        expected = FormFileWriter::text(design());
        document().clear();
    }
    // Only *.frm files directly in the folder count, not files in subfolders.
    QStringList copies() const { return QDir(folder.path()).entryList({"*.frm"}, QDir::Files); }

    QTemporaryDir folder;
    QString expected;
};

} // namespace

// The steps run in order: an unchanged design writes nothing, one new object makes one copy, a
// save removes it, and a later writeCopy writes none while nothing is unsaved.
TEST_F(DesignRecoveryTest, ACopyIsWrittenOnlyWhileChangesAreUnsavedAndGoesWithASave) {
    start();
    auto keeper = recovery();
    keeper->writeCopy();
    EXPECT_TRUE(copies().isEmpty()) << "nothing to keep in an unchanged design";
    document().create(ObjectKind::Text);
    keeper->writeCopy();
    EXPECT_EQ(copies().size(), 1);

    const QString form = programFolder.filePath("card.frm");
    ASSERT_TRUE(document().save(form));
    EXPECT_TRUE(copies().isEmpty()) << "a save leaves nothing to recover";
    keeper->writeCopy();
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(DesignRecoveryTest, TheTimerWritesTheCopyAndACleanEndRemovesIt) {
    start();
    auto keeper = recovery(10ms);
    document().create(ObjectKind::Text);
    // Polls for up to 5000 ms until the 10 ms timer has written the copy.
    ASSERT_TRUE(QTest::qWaitFor([&] { return copies().size() == 1; }, 5000));
    keeper->endCleanly();
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(DesignRecoveryTest, EachAnswerToTheOffer) {
    // The answer is the index of the chosen button (0 Recover, 1 Discard, 2 Later); copyKept is
    // checked only for rows that do not recover.
    const struct {
        int answer; // Recover, Discard, Later
        bool recovered;
        bool copyKept;
    } rows[] = {{0, true, false}, {1, false, false}, {2, false, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.answer);
        start();
        const QString original = programFolder.filePath("card.frm");
        leaveOrphan(original);
        auto keeper = recovery();
        prompts.answerChoice(row.answer);
        keeper->offerOrphans();

        ASSERT_EQ(prompts.shown.back().kind, "choice");
        EXPECT_TRUE(prompts.shown.back().text.startsWith("Recover the unsaved design from "));
        EXPECT_EQ(prompts.shown.back().choices, QStringList({"&Recover", "&Discard", "&Later"}));
        EXPECT_EQ(FormFileWriter::text(design()) == expected, row.recovered);
        if (row.recovered) {
            EXPECT_EQ(document().fileName(), original);
            EXPECT_TRUE(document().changesPending());
            EXPECT_EQ(editor->windowTitle().trimmed(), "Form Editor (" + original + ")");
            EXPECT_EQ(copies().size(), 1) << "the recovered design is this designer's copy now";
        } else {
            EXPECT_EQ(copies().size(), row.copyKept ? 1 : 0);
        }
        // Everything this row made is torn down and the folder emptied and made again, so the next
        // row's start and leaveOrphan begin with no copy left over.
        keeper.reset();
        document().markUnchanged();
        window.reset();
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
    }
}
