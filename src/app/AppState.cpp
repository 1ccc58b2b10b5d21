// The process-wide application state and its start-up steps.
#include "app/AppState.h"

#include <QDir>
#include <QFileInfo>

// A function-local static, built on the first call, so there is one state for the whole process.
AppState& appState() {
    static AppState state;
    return state;
}

namespace AppSetup {

// For example, folder "/tmp/x" and executable "pressfolio.exe" give AppPath "/tmp/x/" with native
// separators and HelpFilePath "/tmp/x/pressfolio.html"; completeBaseName removes only the last
// suffix.
void setTitlesAndPaths(AppState& state, const QString& programFolder, const QString& executableName) {
    state.AppTitle = QStringLiteral("Pressfolio 4.0");
    state.AppDate = QStringLiteral(" (31-Jan-97)");
    QString folder = QDir::toNativeSeparators(programFolder);
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    state.AppPath = folder;
    state.HelpFilePath = folder + QFileInfo(executableName).completeBaseName() + QStringLiteral(".html");
}

// Only ImperialUSSystem counts as US; the metric and UK systems both take the other branch.
void applyLocaleTest(AppState& state, QLocale::MeasurementSystem system) {
    const bool us = system == QLocale::ImperialUSSystem;
    state.GridSize = us ? 360 : 288;
    state.SheetFormat.InchesFlag = us;
    state.SheetFormat.MillimetersFlag = !us;
}

} // namespace AppSetup
