// The application's shared settings: titles and paths, the grid step, the crop-marks choice
// and the editor's flags. Zero-filled at start and never saved. The design, its sheet format,
// counters and unsaved-changes flag belong to the design document; a print run keeps its own
// state.
#pragma once

#include <QLocale>
#include <QString>

struct AppState {
    QString AppPath;
    QString AppTitle;
    QString AppDate;
    QString HelpFilePath;

    int CropMarksChoice = 0;

    qint16 GridSize = 0;
    float AspectRatio = 0;
};

namespace AppSetup {

// Titles and paths of the main window's load: AppPath is the program's folder ending in the
// platform's separator, the help file sits beside the executable named after it with ".html".
// An installed program has no help beside it: then the help file is the one installed with it,
// in share/doc/pressfolio beside the bin folder, when that one exists.
void setTitlesAndPaths(AppState& state, const QString& programFolder,
                       const QString& executableName);

// The locale test: a US measurement system works in inches, any other in millimetres.
bool usesInches(QLocale::MeasurementSystem system);
// The grid step of the locale test: a quarter inch in inches, half a centimetre otherwise.
void applyLocaleTest(AppState& state, QLocale::MeasurementSystem system);

} // namespace AppSetup
