// How labels lie on a printed page: label size, rows and columns, margins and gaps, in twips.
#pragma once

#include <QtGlobal>

struct SheetFormat {
    bool InchesFlag = false;
    bool MillimetersFlag = false;
    float LeftMargin = 0;
    float TopMargin = 0;
    float LabelWidth = 0;
    float LabelHeight = 0;
    qint16 RowCount = 0;
    qint16 ColumnCount = 0;
    float ColumnGap = 0;
    float RowGap = 0;
    int CropMarks = 0;

    // Twips per display unit: 1440 for inches, otherwise 57.6 for millimetres.
    double unitFactor() const { return InchesFlag ? 1440.0 : 57.6; }
};

namespace Twips {
constexpr double perInch = 1440.0;
constexpr double perMillimetre = 57.6;
constexpr double perCentimetre = 576.0;
} // namespace Twips
