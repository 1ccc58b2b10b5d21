// The state of one print run: its own copy of the sheet format, the stop request, the end of
// the import file, the pitches, the label counter and the fields of the current record. Kept
// by whoever starts runs, so that a stop request reaches the run under way; the run resets it
// when it starts and never writes the design it prints.
#pragma once

#include "formats/SheetFormat.h"

#include <QString>
#include <array>

struct PrintRunState {
    // The design's format as the run takes it (SheetFormat::forPrintRun), its margins shifted
    // to the printable area while the sheets print and given back afterwards.
    ::SheetFormat SheetFormat;

    qint16 StopRequested = 0;
    qint16 ImportExhausted = 0;
    float ColumnPitch = 0;
    float RowPitch = 0;
    // Whole numbers: a float stops counting at 2^24 labels.
    qint64 LabelCounter = 0;
    std::array<QString, 61> ImportFields;
};
