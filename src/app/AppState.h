// The one process-wide record of shared state: sheet format, index-space counters, grid step,
// unsaved-changes flag and print-run state. Zero-filled at start and never saved.
#pragma once

#include "formats/SheetFormat.h"

#include <QLocale>
#include <QString>
#include <array>

struct AppState {
    QString AppPath;
    QString AppTitle;
    QString AppDate;
    QString HelpFilePath;

    ::SheetFormat SheetFormat;
    int CropMarksChoice = 0;

    qint16 GraphicsCount = 0;
    qint16 ObjectCount = 0;
    qint16 RotatedCount = 0;

    qint16 GridSize = 0;
    qint16 ChangesPending = 0;
    float AspectRatio = 0;
    qint16 PanelUpdating = 0;
    qint16 ImageResolution = 0;

    qint16 StopRequested = 0;
    qint16 ImportExhausted = 0;
    float ColumnPitch = 0;
    float RowPitch = 0;
    // Whole numbers: a float stops counting at 2^24 labels.
    qint64 LabelCounter = 0;
    std::array<QString, 61> ImportFields;
};

AppState& appState();

namespace AppSetup {

// Titles and paths of the main window's load: AppPath is the program's folder ending in the
// platform's separator, the help file sits beside the executable named after it with ".html".
void setTitlesAndPaths(AppState& state, const QString& programFolder, const QString& executableName);

// US measurement gives a quarter-inch grid and inches; anything else half a centimetre and mm.
void applyLocaleTest(AppState& state, QLocale::MeasurementSystem system);

} // namespace AppSetup
