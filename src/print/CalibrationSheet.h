// A page for lining a printer up with its label stock: a crosshair on every label corner of the
// sheet format, each arm ticked every millimetre, so one printed sheet shows how far the printer
// feeds off and the offsets to correct it.
#pragma once

#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

class PrinterSurface;
struct SheetFormat;

namespace CalibrationSheet {

// Each arm of a crosshair reaches this many millimetres from its corner.
constexpr int armMillimetres = 5;

// The label corners of the format on the page, in page twips as the sheets print on a device
// whose printable area starts at `printableCorner` (twips from the paper's corner), each once.
std::vector<QPointF> labelCorners(const SheetFormat& format, const QPointF& printableCorner);
// Draws one page and ends the document; `legend` names the offsets the page is printed with.
// A sheet of more labels than any stock is refused with the reason, and nothing is drawn.
std::optional<QString> print(const SheetFormat& format, const QString& legend,
                             PrinterSurface& surface);

} // namespace CalibrationSheet
