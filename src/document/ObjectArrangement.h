// Where the arrange commands put objects: the new stacking order for Bring to Front, Send to
// Back, Bring Forward and Send Backward, and the new top left corners for aligning and
// distributing, all in twips. Pure functions over boxes, so that each command's result can be
// checked without a design.
#pragma once

#include "document/ElementRef.h"

#include <QPointF>
#include <QRectF>
#include <vector>

namespace ObjectArrangement {

enum class Restack { ToFront, ToBack, Forward, Backward };
enum class Alignment { Left, Centre, Right, Top, Middle, Bottom };
enum class Spread { Horizontally, Vertically };

// One object in the stacking order, with the box it covers on the label.
struct Stacked {
    ElementRef object;
    QRectF box;
};

// The objects bottom first after the command, `chosen` moved and the others in their order.
// Forward and Backward move a chosen object past the next object above (or below) it that it
// overlaps, as that is the next one it can come in front of (or go behind); one that overlaps
// nothing stays where it is.
std::vector<ElementRef> restacked(const std::vector<Stacked>& order,
                                  const std::vector<ElementRef>& chosen, Restack how);

// The top left corners that line the boxes up along `reference`: the label when one object is
// chosen, the bounds of the chosen objects when several are. Whole twips, in the boxes' order.
std::vector<QPointF> aligned(const std::vector<QRectF>& boxes, const QRectF& reference,
                             Alignment how);

// The top left corners that leave equal gaps between three or more boxes, the outermost two
// staying where they are. Whole twips, in the boxes' order; fewer than three move nothing.
std::vector<QPointF> distributed(const std::vector<QRectF>& boxes, Spread how);

// The bounds of the boxes: the reference of aligning several objects.
QRectF boundsOf(const std::vector<QRectF>& boxes);

} // namespace ObjectArrangement
