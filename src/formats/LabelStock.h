// One label stock of the catalogue: a sheet (or roll) sold under a maker's product number, with
// its paper, the shape and size of its labels and the grid they lie on. Lengths are whole twips.
#pragma once

#include "formats/SheetFormat.h"

#include <QPageSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// One grid of labels: nx columns and ny rows, the first label at x0, y0, neighbours dx and dy
// apart (left edge to left edge, top edge to top edge).
struct LabelGrid {
    int nx = 0;
    int ny = 0;
    int x0 = 0;
    int y0 = 0;
    int dx = 0;
    int dy = 0;
    bool operator==(const LabelGrid&) const = default;
};

struct LabelStock {
    QString maker;
    QString product;
    QString description;
    QString paperId; // the catalogue's paper ("US-Letter", "A4", "Other" for a size of its own)
    QPageSize paper;
    LabelOutline outline;
    int labelWidth = 0; // the label's box; a round or CD label's is its diameter
    int labelHeight = 0;
    QStringList categories;
    std::vector<LabelGrid> grids;
    // The product number whose stock this one copies ("8160 is 5160"); empty for a stock of
    // its own.
    QString equivalentOf;
    // Why the stock cannot be chosen; empty when it can.
    QString unusableReason;

    bool usable() const { return unusableReason.isEmpty(); }
    // "Avery 5160"
    QString title() const { return maker + u' ' + product; }
    int labelsPerSheet() const;
    // Inches for stocks on US paper, millimetres otherwise.
    bool inInches() const { return paperId.startsWith(u"US-"); }
    // The sheet format of a single-grid stock: margins x0 and y0, gaps dx less the width and dy
    // less the height, and the stock's paper and unit; none for a stock that cannot be chosen.
    std::optional<::SheetFormat> sheetFormat() const;
};
