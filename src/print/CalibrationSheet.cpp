// The calibration sheet's crosshairs and legend.
#include "print/CalibrationSheet.h"

#include "print/LabelRenderer.h"
#include "print/PrintRun.h"
#include "print/PrintRunState.h"
#include "print/PrinterOffset.h"
#include "print/PrinterSurface.h"

#include <QLineF>
#include <set>
#include <utility>

namespace CalibrationSheet {
namespace {

using PrinterOffset::twipsPerMillimetre;
constexpr double shortTick = 0.6 * twipsPerMillimetre;
constexpr double longTick = 1.2 * twipsPerMillimetre;
// The legend's offset from the first corner, one millimetre past a crosshair arm, so the text
// clears both arms.
constexpr double legendInset = (armMillimetres + 1) * twipsPerMillimetre;

// The run's state for the format, margins measured from the printable area's corner.
PrintRunState layout(const SheetFormat& format, const QPointF& printableCorner) {
    // Fills the state that LabelRenderer::labelOrigin reads, so the corners come out where that
    // function places labels. Margins are turned into page coordinates against the device's
    // printable corner, and each pitch is a label plus its gap.
    PrintRunState state;
    state.SheetFormat = format.forPrintRun(false);
    state.SheetFormat.LeftMargin =
        PrintRun::printableMargin(format.LeftMargin, printableCorner.x());
    state.SheetFormat.TopMargin = PrintRun::printableMargin(format.TopMargin, printableCorner.y());
    state.ColumnPitch = format.LabelWidth + format.ColumnGap;
    state.RowPitch = format.LabelHeight + format.RowGap;
    return state;
}

void line(PrinterSurface& surface, const QPointF& from, const QPointF& to) {
    surface.line(from, to, Qt::black);
}

// Two arms through the corner, with a tick every millimetre, longer every fifth.
void crosshair(PrinterSurface& surface, const QPointF& corner) {
    const double arm = armMillimetres * twipsPerMillimetre;
    line(surface, corner - QPointF(arm, 0), corner + QPointF(arm, 0));
    line(surface, corner - QPointF(0, arm), corner + QPointF(0, arm));
    // Ticks run from minus to plus armMillimetres and skip the centre, where the arms cross. mm %
    // 5 is zero at -5 and 5, so with five-millimetre arms only the two end ticks of each arm are
    // long.
    for (int mm = -armMillimetres; mm <= armMillimetres; ++mm) {
        if (mm == 0)
            continue;
        const double at = mm * twipsPerMillimetre;
        const double tick = mm % 5 == 0 ? longTick : shortTick;
        // Each step puts one tick across the horizontal arm and one across the vertical arm, both
        // centred on the arm.
        line(surface, corner + QPointF(at, -tick / 2), corner + QPointF(at, tick / 2));
        line(surface, corner + QPointF(-tick / 2, at), corner + QPointF(tick / 2, at));
    }
}

} // namespace

std::vector<QPointF> labelCorners(const SheetFormat& format, const QPointF& printableCorner) {
    // A sheet that print would refuse yields no corners.
    if (PrintRun::oversizedSheet(format))
        return {};
    const PrintRunState state = layout(format, printableCorner);
    const SheetFormat& f = state.SheetFormat;
    std::vector<QPointF> corners;
    // Labels without a gap share corners; each is drawn once.
    std::set<std::pair<qint64, qint64>> seen;
    // Corners are keyed by their position rounded to whole twips. Two touching labels whose shared
    // corner differs only by floating-point rounding therefore still yield one crosshair.
    const auto add = [&](const QPointF& p) {
        if (seen.insert({qRound64(p.x()), qRound64(p.y())}).second)
            corners.push_back(p);
    };
    // Positions run from 1 to rows times columns, the numbering labelOrigin expects; with no rows
    // or columns the list stays empty.
    for (int r = 1; r <= f.RowCount * f.ColumnCount; ++r) {
        const QPointF origin = LabelRenderer::labelOrigin(state, r);
        add(origin);
        add(origin + QPointF(f.LabelWidth, 0));
        add(origin + QPointF(0, f.LabelHeight));
        add(origin + QPointF(f.LabelWidth, f.LabelHeight));
    }
    return corners;
}

std::optional<QString> print(const SheetFormat& format, const QString& legend,
                             PrinterSurface& surface) {
    if (std::optional<QString> refusal = PrintRun::oversizedSheet(format))
        return refusal;
    // The scale origin goes back to the page corner so the corners, which are in page twips, draw
    // where they lie.
    surface.ScaleLeft = 0;
    surface.ScaleTop = 0;
    surface.DrawStyle = 0;
    surface.DrawWidth = 1;
    surface.FillStyle = 1;
    surface.ForeColor = Qt::black;
    const std::vector<QPointF> corners = labelCorners(format, surface.printableArea().topLeft());
    for (const QPointF& corner : corners)
        crosshair(surface, corner);
    // The legend sits inside the first label, in short lines clear of its crosshairs.
    const QPointF first = corners.empty() ? QPointF() : corners.front();
    surface.FontName = QStringLiteral("Arial");
    surface.FontSize = 6;
    surface.CurrentX = 0;
    surface.CurrentY = 0;
    // CurrentX and CurrentY were zeroed, so shifting the scale origin puts the print position at
    // the legend inset from the first corner. With no corners the legend starts at the inset from
    // the page corner.
    surface.ScaleLeft = -(first.x() + legendInset);
    surface.ScaleTop = -(first.y() + legendInset);
    surface.print(QStringLiteral("Calibration sheet\r\n+ on each label corner, ticks 1 mm\r\n") +
                  legend);
    surface.endDoc();
    return std::nullopt;
}

} // namespace CalibrationSheet
