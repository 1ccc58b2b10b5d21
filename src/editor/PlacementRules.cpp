// Placing objects: handles, resize outlines, snapping, nudging and line carriers.
#include "editor/PlacementRules.h"

#include "base/NumberRules.h"
#include "document/LabelPart.h"
#include "document/LinePart.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace PlacementRules {

namespace {

// Halves go to the even integer, e.g. 2.5 gives 2 and 3.5 gives 4.
int roundToInt(double value) {
    return static_cast<int>(NumberRules::roundHalfEven(value));
}

// (value \ step) * step on rounded operands.
std::optional<double> floorToStep(double value, double step) {
    // No value when the division fails, as for a step that rounds to 0. Example: 250 with step 120
    // gives quotient 2, so 240.
    const std::optional<qint64> quotient = NumberRules::wholeDivide(value, step);
    if (!quotient)
        return std::nullopt;
    return static_cast<double>(*quotient * NumberRules::roundHalfEven(step));
}

} // namespace

// Example: box (1000, 1000, 500 × 300) with side 96 puts handle 0 at (1202, 904), centred over the
// top edge and just above it, and handle 3 at (1500, 1300), just past the bottom right corner.
std::array<QRectF, 8> handleRects(const QRectF& box, double side) {
    const double l = box.left();
    const double t = box.top();
    const double w = box.width();
    const double h = box.height();
    const double half = side / 2;
    const QPointF corners[8] = {{l + w / 2 - half, t - side}, {l + w, t - side},
                                {l + w, t + h / 2 - half},    {l + w, t + h},
                                {l + w / 2 - half, t + h},    {l - side, t + h},
                                {l - side, t + h / 2 - half}, {l - side, t - side}};
    std::array<QRectF, 8> rects;
    for (int i = 0; i < 8; ++i)
        rects[i] = QRectF(corners[i], QSizeF(side, side));
    return rects;
}

QRectF endMarkRect(const QPointF& centre, double side) {
    const double half = side / 2;
    return QRectF(centre.x() - half, centre.y() - half, side, side);
}

// Right and bottom come from left + width and top + height, each rounded on its own, so the pixel
// width can differ by one from the rounded width.
QRect rubberBandOf(const QRectF& box, double tx, double ty) {
    QRect band;
    band.setCoords(roundToInt(box.left() / tx), roundToInt(box.top() / ty),
                   roundToInt((box.left() + box.width()) / tx),
                   roundToInt((box.top() + box.height()) / ty));
    return band;
}

// Corner handles derive the crossing side from the new width times aspectRatio. Example: handle 3
// on a band with left 10, top 20 and right 50, the pointer at x 900 and 15 twips a pixel, sets
// right to 60, so a width of 50 and a ratio of 0.5 give bottom 45.
QRect resizedRubberBand(int handle, const QRect& rubberBand, const QPointF& pointer,
                        double aspectRatio, double tx, double ty, double handleSide) {
    int left = rubberBand.left();
    int top = rubberBand.top();
    int right = rubberBand.right();
    int bottom = rubberBand.bottom();
    // The handles lie outside the box: a right or bottom side follows the pointer, a left or
    // top side stays one handle width to the right of or below it.
    const int pointerRight = roundToInt(pointer.x() / tx);
    const int pointerBottom = roundToInt(pointer.y() / ty);
    const int pointerLeft = roundToInt((pointer.x() + handleSide) / tx);
    const int pointerTop = roundToInt((pointer.y() + handleSide) / ty);
    switch (handle) {
    case 0:
        top = pointerTop;
        break;
    case 2:
        right = pointerRight;
        break;
    case 4:
        bottom = pointerBottom;
        break;
    case 6:
        left = pointerLeft;
        break;
    case 1:
        right = pointerRight;
        // Handles 1 and 7 keep the bottom and recompute the top; handles 3 and 5 keep the top and
        // recompute the bottom.
        top = roundToInt(bottom - (right - left) * aspectRatio);
        break;
    case 3:
        right = pointerRight;
        bottom = roundToInt(top + (right - left) * aspectRatio);
        break;
    case 5:
        left = pointerLeft;
        bottom = roundToInt(top + (right - left) * aspectRatio);
        break;
    case 7:
        left = pointerLeft;
        top = roundToInt(bottom - (right - left) * aspectRatio);
        break;
    // Any other handle number returns the band unchanged.
    default:
        break;
    }
    QRect band;
    band.setCoords(left, top, right, bottom);
    return band;
}

// Example: left and right both at 10, with 15 twips a pixel, give a width of 15 twips, not 0.
std::optional<QRectF> boxOfRubberBand(const QRect& band, double tx, double ty) {
    if (band.right() < band.left() || band.bottom() < band.top())
        return std::nullopt;
    // An edge dragged onto the opposite one keeps a pixel of the object, so that it can still
    // be clicked.
    return QRectF(band.left() * tx, band.top() * ty, std::max(1, band.right() - band.left()) * tx,
                  std::max(1, band.bottom() - band.top()) * ty);
}

// Only a left or top beyond one grid step moves: with grid 120, a left of 250 becomes 240 and a
// left of 100 stays. Either division failing gives no box at all.
std::optional<QRectF> snapCorner(const QRectF& box, int gridSize) {
    QRectF snapped = box;
    if (box.left() > gridSize) {
        const std::optional<double> left = floorToStep(box.left(), gridSize);
        if (!left)
            return std::nullopt;
        snapped.moveLeft(*left);
    }
    if (box.top() > gridSize) {
        const std::optional<double> top = floorToStep(box.top(), gridSize);
        if (!top)
            return std::nullopt;
        snapped.moveTop(*top);
    }
    return snapped;
}

// A width or height at or below one step keeps its size. The resized box keeps the original
// corner, which snapCorner then moves.
std::optional<QRectF> snapSizeAndCorner(const QRectF& box, int gridSize) {
    QRectF sized = box;
    if (box.width() > gridSize) {
        const std::optional<double> width = floorToStep(box.width(), gridSize);
        if (!width)
            return std::nullopt;
        sized.setWidth(*width);
    }
    if (box.height() > gridSize) {
        const std::optional<double> height = floorToStep(box.height(), gridSize);
        if (!height)
            return std::nullopt;
        sized.setHeight(*height);
    }
    return snapCorner(sized, gridSize);
}

// Adding a fifth before flooring only changes the result when it crosses a grid line. With grid
// 120 (a fifth is 24), 230 becomes 254 and floors to 240, while 200 becomes 224 and floors to 120.
// Any end that fails leaves no line.
std::optional<QLineF> snapLineEnds(const QLineF& line, int gridSize) {
    const double fifth = gridSize / 5.0;
    const auto snap = [&](double c) -> std::optional<double> {
        const std::optional<qint64> remainder = NumberRules::wholeRemainder(c, gridSize);
        if (!remainder)
            return std::nullopt;
        return floorToStep(*remainder > fifth ? c + fifth : c, gridSize);
    };
    const std::optional<double> x1 = snap(line.x1());
    const std::optional<double> x2 = snap(line.x2());
    const std::optional<double> y1 = snap(line.y1());
    const std::optional<double> y2 = snap(line.y2());
    if (!x1 || !x2 || !y1 || !y2)
        return std::nullopt;
    return QLineF(*x1, *y1, *x2, *y2);
}

// Example: 250 with step 120 goes up to 370 and lands on 360, or down to 130 and lands on 120.
std::optional<double> nudge(double value, int direction, int step) {
    return floorToStep(value + direction * step, step);
}

// Each axis at least markerSize long takes the line's span; a shorter axis becomes 2 × markerSize
// centred on the first end. Example: (100, 500)–(1000, 520) gives left 100, width 900, top 404 and
// height 192.
QRectF carrierAroundLine(const QRectF& carrier, const QLineF& line) {
    double left = carrier.left();
    double top = carrier.top();
    double width = carrier.width();
    double height = carrier.height();
    if (line.x2() != line.x1()) {
        left = std::min(line.x1(), line.x2());
        width = std::abs(line.x2() - line.x1());
    }
    if (line.y2() != line.y1()) {
        top = std::min(line.y1(), line.y2());
        height = std::abs(line.y2() - line.y1());
    }
    if (std::abs(line.y1() - line.y2()) < markerSize) {
        top = line.y1() - markerSize;
        height = 2 * markerSize;
    }
    if (std::abs(line.x1() - line.x2()) < markerSize) {
        left = line.x1() - markerSize;
        width = 2 * markerSize;
    }
    return QRectF(left, top, width, height);
}

// The box is computed in double and stored back as float.
void fitCarrierToLine(LabelPart& carrier, const LinePart& line) {
    const QRectF box =
        carrierAroundLine(QRectF(carrier.Left, carrier.Top, carrier.Width, carrier.Height),
                          QLineF(line.X1, line.Y1, line.X2, line.Y2));
    carrier.Left = static_cast<float>(box.left());
    carrier.Top = static_cast<float>(box.top());
    carrier.Width = static_cast<float>(box.width());
    carrier.Height = static_cast<float>(box.height());
}

// Example: a grid of 36 twips gives 120, and a grid of 144 gives 144.
double placementStep(int gridSize) {
    constexpr int finestGrid = 72;
    constexpr double stepWithoutGrid = 120;
    return gridSize >= finestGrid ? gridSize : stepWithoutGrid;
}

// Only exact coordinate matches count as taken. Example: spot (100, 100), with (100, 100) and
// (220, 220) taken and step 120, gives (340, 340).
QPointF freeSpot(const QPointF& spot, const std::vector<QPointF>& taken, double step) {
    std::set<std::pair<double, double>> held;
    for (const QPointF& point : taken)
        held.emplace(point.x(), point.y());
    QPointF candidate = spot;
    while (held.count({candidate.x(), candidate.y()}))
        candidate += QPointF(step, step);
    return candidate;
}

} // namespace PlacementRules
