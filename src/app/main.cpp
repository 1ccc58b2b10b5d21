// Starts the designer: the main window with the Form Editor in it.
#include "app/DesignRecovery.h"
#include "app/MainWindow.h"
#include "app/MenuShortcutPriority.h"
#include "app/MergeRecovery.h"
#include "app/QtPrompts.h"
#include "base/AppState.h"
#include "base/FontSubstitutes.h"
#include "editor/FileCommands.h"
#include "editor/FormEditor.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FontSubstitutes::install();
    AppState state;
    AppSetup::setTitlesAndPaths(state, QCoreApplication::applicationDirPath(),
                                QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    MenuShortcutPriority shortcutPriority;
    app.installEventFilter(&shortcutPriority);

    QtPrompts prompts;
    MainWindow window(prompts, state, QLocale::system().measurementSystem());
    prompts.setParent(&window);
    window.showMaximized();
    DesignRecovery recovery(prompts, window.state(), window.document(),
                            *window.formEditor()->fileCommands(), RecoveryStore::userFolder(),
                            DesignRecovery::intervalFromEnvironment());
    MergeRecovery recordsRecovery(prompts, window.state(), window, RecoveryStore::userFolder(),
                                  DesignRecovery::intervalFromEnvironment());
    // Qt's own options are taken out of argv by QApplication; what is left names the file. A
    // designer started for a file opens it; what a crashed one left waits for a plain start.
    if (argc > 1) {
        window.openArgumentBytes(QList<QByteArray>(argv, argv + argc));
    } else {
        recovery.offerOrphans();
        recordsRecovery.offerOrphans();
    }
    const int status = app.exec();
    recovery.endCleanly();
    recordsRecovery.endCleanly();
    return status;
}
