// The sheet format a label stock sets.
#include "formats/LabelStock.h"

int LabelStock::labelsPerSheet() const {
    int labels = 0;
    for (const LabelGrid& grid : grids)
        labels += grid.nx * grid.ny;
    return labels;
}

std::optional<SheetFormat> LabelStock::sheetFormat() const {
    if (!usable() || grids.size() != 1)
        return std::nullopt;
    const LabelGrid& grid = grids.front();
    SheetFormat format;
    format.InchesFlag = inInches();
    format.MillimetersFlag = !format.InchesFlag;
    format.LeftMargin = float(grid.x0);
    format.TopMargin = float(grid.y0);
    format.LabelWidth = float(labelWidth);
    format.LabelHeight = float(labelHeight);
    format.RowCount = qint16(grid.ny);
    format.ColumnCount = qint16(grid.nx);
    // A single column or row has no gap, whatever its step says.
    format.ColumnGap = grid.nx > 1 ? float(grid.dx - labelWidth) : 0.0f;
    format.RowGap = grid.ny > 1 ? float(grid.dy - labelHeight) : 0.0f;
    format.Paper = paper;
    format.Outline = outline;
    return format;
}
