// How labels lie on a printed page: label size, rows and columns, margins and gaps, in twips.
#pragma once

#include "formats/LabelOutline.h"

#include <QPageSize>
#include <QtGlobal>
#include <algorithm>
#include <optional>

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
    // The paper the design prints on; none for a design that never chose one, which prints on
    // the paper of its unit (printPaper()).
    std::optional<QPageSize> Paper;
    // The labels' real shape inside their box, a guide on the canvas that never prints.
    LabelOutline Outline;

    // Letter for inches and A4 for millimetres unless the design chose a paper.
    QPageSize printPaper() const;

    // The format as a print run takes it: crop marks as chosen for the run and at least one
    // row and one column. Both stay in the sheet format after the run.
    SheetFormat forPrintRun(bool cropMarks) const {
        SheetFormat format = *this;
        format.CropMarks = cropMarks ? 1 : 0;
        format.RowCount = std::max<qint16>(RowCount, 1);
        format.ColumnCount = std::max<qint16>(ColumnCount, 1);
        return format;
    }

    bool operator==(const SheetFormat&) const = default;
};

// Storing numbers read from text or files in the format's fields: a number that its field cannot
// hold leaves the field as it was.
namespace FormatNumbers {
void setLength(float& field, double twips);
// Rounded to the nearest whole number, halves to the even neighbour.
void setCount(qint16& field, double value);
} // namespace FormatNumbers

// Display units. Lengths are shown and typed in true millimetres, 25.4 to the inch, so that a
// label measured with a ruler prints at the size typed.
namespace Twips {
constexpr double perInch = 1440.0;
constexpr double perMillimetre = perInch / 25.4;
} // namespace Twips
