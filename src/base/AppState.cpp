// The application's shared settings and their start-up steps.
#include "base/AppState.h"

#include <QDir>
#include <QFileInfo>

namespace AppSetup {

void setTitlesAndPaths(AppState& state, const QString& programFolder,
                       const QString& executableName) {
    state.AppTitle = QStringLiteral("Pressfolio 4.0");
    state.AppDate = QStringLiteral(" (31-Jan-97)");
    QString folder = QDir::toNativeSeparators(programFolder);
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    state.AppPath = folder;
    state.HelpFilePath =
        folder + QFileInfo(executableName).completeBaseName() + QStringLiteral(".html");
}

bool usesInches(QLocale::MeasurementSystem system) {
    return system == QLocale::ImperialUSSystem;
}

void applyLocaleTest(AppState& state, QLocale::MeasurementSystem system) {
    state.GridSize = usesInches(system) ? 360 : 288;
}

} // namespace AppSetup
