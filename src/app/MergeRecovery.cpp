// Recovery copies of the Merge File Editor's records.
#include "app/MergeRecovery.h"

#include "base/AppState.h"
#include "base/Prompts.h"
#include "base/TextFileWriter.h"
#include "merge/MergeFileWriter.h"
#include "mergeeditor/MergeEditorWindow.h"

#include <QAction>
#include <QFileInfo>
#include <QWidget>
#include <algorithm>

MergeRecovery::MergeRecovery(Prompts& prompts, const AppState& state, QWidget& mainWindow,
                             const QString& folder, std::chrono::milliseconds interval,
                             QObject* parent)
    : QObject(parent), prompts_(prompts), state_(state), mainWindow_(mainWindow), store_(folder) {
    connect(&timer_, &QTimer::timeout, this, &MergeRecovery::writeCopy);
    timer_.start(interval);
}

MergeEditorWindow* MergeRecovery::editor() const {
    return mainWindow_.findChild<MergeEditorWindow*>();
}

void MergeRecovery::writeCopy() {
    const MergeEditorWindow* merge = editor();
    if (!merge || merge->gridChanged() != 1) {
        removeCopy();
        return;
    }
    // The records as a save would write them, so a recovered grid is what the user would have
    // saved.
    const QByteArray bytes = TextFileWriter::encode(MergeFileWriter::text(merge->rows()));
    if (copyWritten_ && bytes == lastCopy_)
        return;
    QString error;
    if (!store_.writeCopy(copyKind(), bytes, &error)) {
        // A copy that cannot be written must not interrupt the user's work.
        qWarning("The recovery copy of the records cannot be written: %s", qPrintable(error));
        return;
    }
    copyWritten_ = true;
    lastCopy_ = bytes;
}

void MergeRecovery::removeCopy() {
    if (!copyWritten_)
        return;
    store_.removeOwn(copyKind());
    copyWritten_ = false;
    lastCopy_.clear();
}

void MergeRecovery::offerOrphans() {
    QStringList copies = store_.orphanedCopies(copyKind());
    if (copies.isEmpty())
        return;
    const auto written = [](const QString& path) { return QFileInfo(path).lastModified(); };
    const QString newest = *std::max_element(
        copies.begin(), copies.end(),
        [&written](const QString& a, const QString& b) { return written(a) < written(b); });
    const int answer = prompts_.choice(
        QStringLiteral("Recover the unsaved Merge File Editor records from %1?")
            .arg(RecoveryStore::whenWritten(written(newest))),
        state_.AppTitle, Prompts::Icon::Question,
        {QStringLiteral("&Recover"), QStringLiteral("&Discard"), QStringLiteral("&Later")});
    if (answer == 0) {
        // Opened as the user opens it, from the Form Editor's File menu.
        if (auto* open = mainWindow_.findChild<QAction*>(QStringLiteral("mnuMergeEditor")))
            open->trigger();
        MergeEditorWindow* merge = editor();
        if (merge && merge->recover(newest)) {
            RecoveryStore::discard(newest);
            // The recovered records are this designer's unsaved work now.
            writeCopy();
        }
    } else if (answer == 1) {
        RecoveryStore::discard(newest);
    }
}

void MergeRecovery::endCleanly() {
    timer_.stop();
    store_.removeOwn(copyKind());
}
