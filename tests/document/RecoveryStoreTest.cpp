// Recovery copies: written beside a lock, never over the user's file; a copy is offered only
// once its designer no longer runs, whether it ended or died.
#include "document/RecoveryStore.h"
#include "document/Design.h"
#include "document/FormFileReader.h"
#include "document/FormFileWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The caption is set through the index of the reference that createObject returns, so the design
// holds exactly one text object carrying the given text.
Design designWithText(const QString& text) {
    Design design;
    const std::optional<ElementRef> added = design.createObject(ObjectKind::Text);
    design.Textbox.at(added->index)->Caption = text;
    return design;
}

// A file that cannot be opened yields empty bytes, so a comparison against expected contents then
// fails instead of throwing.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A designer that writes its copy and dies at once: no destructor runs, its lock stays behind.
void writeCopyAndDie(const QString& folder, const Design& design, const QString& original) {
    // The child does the writing so that the child process, not the test, owns the lock; _exit
    // ends it without running destructors or atexit handlers, so the lock stays in the folder.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        RecoveryStore store(folder);
        // The exit status carries the result of writeDesign back to the parent: 0 when the write
        // succeeded, 1 when it failed.
        _exit(store.writeDesign(design, original) ? 0 : 1);
    }
    int status = 0;
    // Once waitpid has reaped the child, the designer that wrote the copy no longer runs.
    waitpid(child, &status, 0);
    // An ASSERT in a void helper returns only from the helper; the calling test goes on, with the
    // failure recorded.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

} // namespace

TEST(RecoveryStore, ACopyIsAnOrphanOnlyOnceItsDesignerNoLongerRuns) {
    QTemporaryDir folder;
    const Design design = designWithText("Unsaved card");
    // Held through a unique_ptr so that reset can end this designer partway through the test.
    auto running = std::make_unique<RecoveryStore>(folder.path());
    ASSERT_TRUE(running->writeDesign(design, "/home/user/card.frm"));
    // A second store on the same folder stands for the next designer started; while the first one
    // lives, its copy must not be offered.
    RecoveryStore next(folder.path());
    EXPECT_TRUE(next.orphanedDesigns().isEmpty()) << "a running designer's copy is its own";

    running.reset(); // ended without removing its copy
    const QList<RecoveryStore::Orphan> orphans = next.orphanedDesigns();
    ASSERT_EQ(orphans.size(), 1);
    EXPECT_EQ(orphans[0].originalName, "/home/user/card.frm");
    QByteArray expected;
    {
        // The expected bytes come from an ordinary save of the same design into a separate folder,
        // which is removed when the block ends.
        QTemporaryDir saved;
        ASSERT_TRUE(FormFileWriter::save(saved.filePath("card.frm"), design));
        expected = bytesOf(saved.filePath("card.frm"));
    }
    EXPECT_EQ(bytesOf(orphans[0].copyPath), expected);

    // After the discard the folder lists no files at all, so nothing of the ended designer's copy
    // is left beside it.
    RecoveryStore::discard(orphans[0].copyPath);
    EXPECT_TRUE(next.orphanedDesigns().isEmpty());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST(RecoveryStore, ADesignerThatDiedLeavesAnOrphanWithItsLock) {
    QTemporaryDir folder;
    // An empty original name stands for a design never saved, and the orphan reports it back as
    // empty.
    writeCopyAndDie(folder.path(), designWithText("Lost in a crash"), QString());
    RecoveryStore next(folder.path());
    const QList<RecoveryStore::Orphan> orphans = next.orphanedDesigns();
    ASSERT_EQ(orphans.size(), 1);
    EXPECT_TRUE(orphans[0].originalName.isEmpty());
    Design read;
    ASSERT_EQ(FormFileReader::read(orphans[0].copyPath, read), FormFileReader::Result::Read);
    // The single text object created reads back at index 1 of Textbox.
    EXPECT_EQ(read.Textbox.at(1)->Caption, "Lost in a crash");
}

TEST(RecoveryStore, TwoDesignersKeepCopiesOfTheirOwnAndRemoveOnlyTheirs) {
    QTemporaryDir folder;
    RecoveryStore first(folder.path());
    RecoveryStore second(folder.path());
    ASSERT_TRUE(first.writeDesign(designWithText("first"), "a.frm"));
    ASSERT_TRUE(second.writeDesign(designWithText("second"), "b.frm"));
    ASSERT_TRUE(second.writeCopy("merge.txt", "1,2\r\n"));
    // Both stores share one folder and both copies match *-design.frm, yet removeOwn must take
    // away only the caller's.
    EXPECT_EQ(QDir(folder.path()).entryList({"*-design.frm"}, QDir::Files).size(), 2);
    second.removeOwn();
    // The named form drops the extra copy that second wrote under that name with writeCopy.
    second.removeOwn("merge.txt");
    const QStringList left = QDir(folder.path()).entryList({"*-design.frm"}, QDir::Files);
    ASSERT_EQ(left.size(), 1);
    Design read;
    ASSERT_EQ(FormFileReader::read(QDir(folder.path()).filePath(left[0]), read),
              FormFileReader::Result::Read);
    EXPECT_EQ(read.Textbox.at(1)->Caption, "first");
}

TEST(RecoveryStore, AFolderThatCannotBeMadeIsAFailureNotACrash) {
    QTemporaryDir folder;
    // A plain file stands where the store's parent folder would have to be, so file/recovery
    // cannot be created.
    QFile blocker(folder.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    RecoveryStore store(folder.filePath("file/recovery"));
    QString error;
    // A write that fails reports false and fills in the error text instead of leaving it empty.
    EXPECT_FALSE(store.writeDesign(designWithText("x"), {}, &error));
    EXPECT_FALSE(error.isEmpty());
}
