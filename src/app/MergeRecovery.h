// Keeps the Merge File Editor's unsaved records safe from a crash, as the design is kept: while
// its grid has changes that are not saved, a copy of the records is written every interval into
// the user's recovery folder; a save, a discarded grid or a clean exit removes it, and the next
// start offers what a designer that died left.
#pragma once

#include "document/RecoveryStore.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <chrono>

class MergeEditorWindow;
class Prompts;
class QWidget;
struct AppState;

class MergeRecovery : public QObject {
    Q_OBJECT
public:
    // The kind of copy in the recovery folder.
    static QString copyKind() { return QStringLiteral("records.txt"); }

    // Watches the Merge File Editor inside `mainWindow`, opened from its "mnuMergeEditor".
    MergeRecovery(Prompts& prompts, const AppState& state, QWidget& mainWindow,
                  const QString& folder, std::chrono::milliseconds interval,
                  QObject* parent = nullptr);

    // Asks about the newest records a designer that died left behind: Recover opens them in the
    // Merge File Editor as unsaved records, Discard removes the copy, Later keeps it.
    void offerOrphans();
    // Writes the copy now when the grid has unsaved changes that differ from the last copy;
    // removes it when the grid has none.
    void writeCopy();
    // The program ends cleanly: nothing is left to recover.
    void endCleanly();

private:
    MergeEditorWindow* editor() const;
    void removeCopy();

    Prompts& prompts_;
    const AppState& state_;
    QWidget& mainWindow_;
    RecoveryStore store_;
    QTimer timer_;
    bool copyWritten_ = false;
    QByteArray lastCopy_;
};
