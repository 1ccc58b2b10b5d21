// The application's shared settings and their start-up steps.
#include "base/AppState.h"

#include <QDir>
#include <QFileInfo>

namespace AppSetup {

// For example, folder "/opt/x/bin" with executable "des.exe" gives AppPath "/opt/x/bin/" in native
// separators and help "/opt/x/bin/des.html".
void setTitlesAndPaths(AppState& state, const QString& programFolder,
                       const QString& executableName) {
    state.AppTitle = QStringLiteral("Pressfolio 4.0");
    state.AppDate = QStringLiteral(" (31-Jan-97)");
    QString folder = QDir::toNativeSeparators(programFolder);
    // The separator is added only when missing, so "C:\\x\\" does not end up with two.
    if (!folder.endsWith(QDir::separator()))
        folder += QDir::separator();
    state.AppPath = folder;
    // completeBaseName drops only the last suffix, e.g. "des.exe" gives "des".
    const QString helpName = QFileInfo(executableName).completeBaseName() + QStringLiteral(".html");
    state.HelpFilePath = folder + helpName;
    // Where `cmake --install` puts it, relative to the installed program.
    const QString installed =
        QDir::cleanPath(programFolder + QStringLiteral("/../share/doc/pressfolio/") + helpName);
    // The installed copy is taken only when none sits beside the executable.
    if (!QFileInfo::exists(state.HelpFilePath) && QFileInfo::exists(installed))
        state.HelpFilePath = QDir::toNativeSeparators(installed);
}

bool usesInches(QLocale::MeasurementSystem system) {
    return system == QLocale::ImperialUSSystem;
}

void applyLocaleTest(AppState& state, QLocale::MeasurementSystem system) {
    // Only the US measurement system gets the larger step, 360; every other system gets 288.
    state.GridSize = usesInches(system) ? 360 : 288;
}

} // namespace AppSetup
