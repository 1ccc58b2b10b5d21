// The reach of a label's drawing, from the boxes of its objects.
#include "print/LabelReach.h"

#include "document/Design.h"
#include "print/LabelRenderer.h"
#include "print/PrintRunState.h"

#include <algorithm>
#include <cmath>

namespace {

// Room for what leans out of its box: glyphs, crop mark ticks, rounding.
constexpr double bleed = 1440;
// Less than this is rounding, not a label in the border.
constexpr double twipTolerance = 0.5;

} // namespace

LabelReach::LabelReach(const Design& design, const PrintRunState& state,
                       const LabelRenderer& renderer)
    : renderer_(renderer) {
    // What the label prints lies in its objects' boxes, and on its outline with crop marks.
    if (state.SheetFormat.CropMarks == 1)
        printedBox_ = QRectF(0, 0, state.SheetFormat.LabelWidth, state.SheetFormat.LabelHeight);
    for (const ElementRef& element : design.stackingOrder())
        printedBox_ |= design.box(element).normalized();
    // Crop marks outline the label.
    include(state.SheetFormat.LabelWidth, state.SheetFormat.LabelHeight);
    design.Shapebox.forEach([&](qint16, const ShapePart& shape) {
        const double pen = std::abs(renderer.penTwips(shape.BorderWidth));
        include(std::min(shape.Left, shape.Left + shape.Width) - pen,
                std::min(shape.Top, shape.Top + shape.Height) - pen);
    });
    design.Linebox.forEach([&](qint16, const LinePart& line) {
        const double pen = std::abs(renderer.penTwips(line.BorderWidth));
        include(std::min(line.X1, line.X2) - pen, std::min(line.Y1, line.Y2) - pen);
    });
    design.Textbox.forEach([&](qint16, const LabelPart& label) { include(label.Left, label.Top); });
    // A merged rotated text is cut back to end before the next label.
    design.Rotextbox.forEach([&](qint16, const RotatedPart& rotated) {
        include(std::min({rotated.Left, rotated.Left + rotated.Width, state.ColumnPitch}),
                std::min({rotated.Top, rotated.Top + rotated.Height, state.RowPitch}));
    });
    design.Graphicsbox.forEach([&](qint16, const ImagePart& image) {
        include(std::min(image.Left, image.Left + image.Width),
                std::min(image.Top, image.Top + image.Height));
    });
}

void LabelReach::include(double left, double top) {
    // A coordinate that is not a number draws nothing, and std::min passes it over.
    topLeft_.setX(std::min(topLeft_.x(), left));
    topLeft_.setY(std::min(topLeft_.y(), top));
}

bool LabelReach::reachesPaper(int r) const {
    const PrinterSurface& surface = renderer_.surface();
    // Page coordinates start at the printable area's corner.
    const QPointF reach = renderer_.labelOrigin(r) + topLeft_ + surface.printableArea().topLeft();
    return reach.x() - bleed < surface.paperWidth() && reach.y() - bleed < surface.paperHeight();
}

bool LabelReach::entersUnprintableBorder(int r) const {
    const PrinterSurface& surface = renderer_.surface();
    const QRectF onPaper =
        printedBox_
            .translated(renderer_.labelOrigin(r) + surface.printableArea().topLeft() +
                        surface.pageOffset())
            .intersected(QRectF(0, 0, surface.paperWidth(), surface.paperHeight()));
    if (onPaper.isEmpty())
        return false;
    const QRectF printable = surface.printableArea().adjusted(-twipTolerance, -twipTolerance,
                                                              twipTolerance, twipTolerance);
    return !printable.contains(onPaper);
}
