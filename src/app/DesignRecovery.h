// Keeps unsaved work safe from a crash: while the design has changes that are not saved, a copy
// is written every interval into the user's recovery folder (never over the user's file); a
// clean exit or a save removes it, and the next start offers what a designer that died left.
#pragma once

#include "document/RecoveryStore.h"

#include <QObject>
#include <QTimer>
#include <chrono>

class DesignDocument;
class FileCommands;
class Prompts;
struct AppState;

class DesignRecovery : public QObject {
    Q_OBJECT
public:
    DesignRecovery(Prompts& prompts, const AppState& state, DesignDocument& document,
                   FileCommands& files, const QString& folder, std::chrono::milliseconds interval,
                   QObject* parent = nullptr);

    // The interval of a designer: a minute, or what PRESSFOLIO_RECOVERY_INTERVAL_MS asks for.
    static std::chrono::milliseconds intervalFromEnvironment();

    // Asks about the newest design a designer that died left behind: Recover opens it as an
    // unsaved design with its original name, Discard removes the copy, Later keeps it.
    void offerOrphans();
    // Writes the copy now when the design changed since the last one and is not saved.
    void writeCopy();
    // The program ends cleanly: nothing is left to recover.
    void endCleanly();

private:
    void designChanged();

    Prompts& prompts_;
    const AppState& state_;
    DesignDocument& document_;
    FileCommands& files_;
    RecoveryStore store_;
    QTimer timer_;
    bool changedSinceCopy_ = false;
};
