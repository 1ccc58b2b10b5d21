// Recovery copies of the design being edited.
#include "app/DesignRecovery.h"

#include "base/AppState.h"
#include "base/Prompts.h"
#include "document/DesignDocument.h"
#include "editor/FileCommands.h"

namespace {

constexpr std::chrono::milliseconds usualInterval = std::chrono::minutes(1);

} // namespace

// A change, a reset and a new sheet format each mark the design as changed since the last copy.
// When the document reports that no changes are pending, as after a save, this designer's own copy
// is removed. The timer starts at once, so the first copy can be written one interval after
// construction.
DesignRecovery::DesignRecovery(Prompts& prompts, const AppState& state, DesignDocument& document,
                               FileCommands& files, const QString& folder,
                               std::chrono::milliseconds interval, QObject* parent)
    : QObject(parent), prompts_(prompts), state_(state), document_(document), files_(files),
      store_(folder) {
    connect(&document_, &DesignDocument::changed, this, &DesignRecovery::designChanged);
    connect(&document_, &DesignDocument::reset, this, &DesignRecovery::designChanged);
    connect(&document_, &DesignDocument::sheetFormatChanged, this, &DesignRecovery::designChanged);
    connect(&document_, &DesignDocument::modifiedChanged, this, [this](bool pending) {
        if (!pending)
            store_.removeOwn();
    });
    connect(&timer_, &QTimer::timeout, this, &DesignRecovery::writeCopy);
    timer_.start(interval);
}

// A value that is missing, not a number, zero or negative falls back to a minute; "500" gives 500
// ms.
std::chrono::milliseconds DesignRecovery::intervalFromEnvironment() {
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("PRESSFOLIO_RECOVERY_INTERVAL_MS", &ok);
    return ok && asked > 0 ? std::chrono::milliseconds(asked) : usualInterval;
}

void DesignRecovery::designChanged() {
    changedSinceCopy_ = true;
}

// A copy is written only when both hold: a change since the last copy and changes not yet saved.
// After a failed write the flag stays set, so the next tick tries again.
void DesignRecovery::writeCopy() {
    if (!changedSinceCopy_ || !document_.changesPending())
        return;
    QString error;
    if (!store_.writeDesign(document_.design(), document_.fileName(), &error)) {
        // A copy that cannot be written must not interrupt the user's work.
        qWarning("The recovery copy cannot be written: %s", qPrintable(error));
        return;
    }
    changedSinceCopy_ = false;
}

// Only the front orphan is offered. The answers are 0 for Recover, 1 for Discard and 2 for Later;
// Later, and a Recover that fails, both keep the copy for a later start.
void DesignRecovery::offerOrphans() {
    const QList<RecoveryStore::Orphan> orphans = store_.orphanedDesigns();
    if (orphans.isEmpty())
        return;
    const RecoveryStore::Orphan& newest = orphans.front();
    const int answer = prompts_.choice(
        QStringLiteral("Recover the unsaved design from %1?")
            .arg(RecoveryStore::whenWritten(newest.writtenAt)),
        state_.AppTitle, Prompts::Icon::Question,
        {QStringLiteral("&Recover"), QStringLiteral("&Discard"), QStringLiteral("&Later")});
    if (answer == 0 && files_.recover(newest.copyPath, newest.originalName)) {
        RecoveryStore::discard(newest.copyPath);
        // The recovered design is this designer's unsaved work now.
        changedSinceCopy_ = true;
        writeCopy();
    } else if (answer == 1) {
        RecoveryStore::discard(newest.copyPath);
    }
}

// The timer is stopped first, so no copy can be written after the removal.
void DesignRecovery::endCleanly() {
    timer_.stop();
    store_.removeOwn();
}
