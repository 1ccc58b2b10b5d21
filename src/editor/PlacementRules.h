// The arithmetic of placing objects on the canvas: the selection handles' places, the resize
// outline that follows a handle, snapping to the grid, keyboard nudges and fitting a line's
// carrier label around it. Plain functions on twips and pixels, shared by the mouse, the
// keyboard and the panel buttons.
#pragma once

#include <QLineF>
#include <QRect>
#include <QRectF>
#include <array>
#include <optional>
#include <vector>

struct LabelPart;
struct LinePart;

namespace PlacementRules {

// Side of a handle and of a line end mark, in twips of the screen: the markers keep their size
// on the screen at every zoom.
constexpr double markerSize = 96;

// The eight handles of side `side` around a box, each outside it: 0 top middle, then clockwise
// to 7 top left.
std::array<QRectF, 8> handleRects(const QRectF& box, double side = markerSize);
// A line end mark of side `side` centred on a point.
QRectF endMarkRect(const QPointF& centre, double side = markerSize);

// RubberBand: the box in whole screen pixels (halves to the even neighbour).
QRect rubberBandOf(const QRectF& box, double twipsPerPixelX, double twipsPerPixelY);
// The outline while handle `handle` is dragged with the pointer at `pointer` (canvas twips):
// edge handles move their side, corner handles move a side across and keep the aspect ratio
// with the opposite corner fixed.
// QRect's right() and bottom() hold the coordinates as set, with no one-pixel offset.
// `handleSide` is the handles' side in the same twips as the pointer.
QRect resizedRubberBand(int handle, const QRect& rubberBand, const QPointF& pointer,
                        double aspectRatio, double twipsPerPixelX, double twipsPerPixelY,
                        double handleSide = markerSize);
// The box a released outline gives, at least one pixel across and down, or none when an edge
// was dragged past the opposite one.
std::optional<QRectF> boxOfRubberBand(const QRect& rubberBand, double twipsPerPixelX,
                                      double twipsPerPixelY);

// Corner snap: a left or top beyond one grid step moves to the grid line at or before it.
// No value for a grid step that rounds to 0.
std::optional<QRectF> snapCorner(const QRectF& box, int gridSize);
// Size and corner snap of squares and circles: width and height first, then the corner.
std::optional<QRectF> snapSizeAndCorner(const QRectF& box, int gridSize);
// End-point snap of a line: each end to a grid line, upwards when within a fifth of a step
// below the next one.
std::optional<QLineF> snapLineEnds(const QLineF& line, int gridSize);

// The step between objects placed so that they do not cover each other (new, pasted and
// duplicated objects): one grid step, or 120 twips when the grid is finer than 1/8 cm.
double placementStep(int gridSize);
// The first of `spot`, `spot` moved by one step down and right, by two ... that no point of
// `taken` holds.
QPointF freeSpot(const QPointF& spot, const std::vector<QPointF>& taken, double step);

// One arrow-key step: by `step` towards `direction` (-1 or +1), landing on a multiple of it.
std::optional<double> nudge(double value, int direction, int step);

// FitCarrierToLine: the carrier label covers the line's bounding box, at least 192 twips
// across in each direction, centred on the first end where the line is narrower.
QRectF carrierAroundLine(const QRectF& carrier, const QLineF& line);
// The same on the parts: the carrier label takes the box around its line.
void fitCarrierToLine(LabelPart& carrier, const LinePart& line);

} // namespace PlacementRules
