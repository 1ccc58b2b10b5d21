// The state of one print run: its own copy of the sheet format, the stop request, the end of
// the import file, the pitches, the label counter and the fields of the current record. Kept
// by whoever starts runs, so that a stop request reaches the run under way; the run resets it
// when it starts and never writes the design it prints.
#pragma once

#include "base/ScreenScale.h"
#include "formats/SheetFormat.h"
#include "merge/ImportRecords.h"

#include <QColor>
#include <QString>
#include <array>

struct PrintRunState {
    // The design's format as the run takes it (SheetFormat::forPrintRun), its margins shifted
    // to the printable area while the sheets print and given back afterwards.
    ::SheetFormat SheetFormat;

    // Twips in a pixel of the screen that border widths are counted in. Whoever starts the run
    // says; the run itself never reads a screen, so pages printed without one come out the
    // same on every machine.
    double ScreenTwipsPerPixel = ScreenScale::standardTwipsPerPixel;

    qint16 StopRequested = 0;
    qint16 ImportExhausted = 0;
    float ColumnPitch = 0;
    float RowPitch = 0;
    // Whole numbers: a float stops counting at 2^24 labels.
    qint64 LabelCounter = 0;
    std::array<QString, 61> ImportFields;
    // How the import file is read: its kind, its header line and the records printed.
    ImportSettings Import;
};

// Where a run stands as a sheet begins, so that a later run of the same design, settings and
// import file can take up its work there instead of running through the sheets before it.
struct PrintRunCheckpoint {
    qint64 sheet = 1;
    // Labels begun before the sheet; while importing, also the records read before it.
    qint64 LabelCounter = 0;

    // The printer's drawing state as the sheet begins: its first crop marks take the pen and
    // colour that the sheet before it left.
    double ScaleLeft = 0;
    double ScaleTop = 0;
    double CurrentX = 0;
    double CurrentY = 0;
    QString FontName;
    double FontSize = 0;
    bool FontBold = false;
    bool FontUnderline = false;
    bool FontItalic = false;
    QColor ForeColor;
    int FillStyle = 0;
    QColor FillColor;
    int DrawStyle = 0;
    int DrawWidth = 0;
};
