// The stacking, aligning and distributing rules of the arrange commands.
#include "document/ObjectArrangement.h"

#include "base/NumberRules.h"

#include <algorithm>
#include <numeric>

namespace ObjectArrangement {
namespace {

bool isChosen(const std::vector<ElementRef>& chosen, ElementRef object) {
    return std::find(chosen.begin(), chosen.end(), object) != chosen.end();
}

// Every corner that aligning and distributing compute passes through this, so each result lands on
// a whole twip.
double whole(double twips) {
    return double(NumberRules::roundHalfEven(twips));
}

// Raises each chosen object past the next unchosen object above it that it overlaps, the
// topmost first, so that chosen objects never pass one another.
void raiseEach(std::vector<Stacked>& order, const std::vector<ElementRef>& chosen) {
    // Starts one below the top, since the topmost object has nothing above it to pass, and goes
    // down. A raised object only moves to a higher position than i, so it is not visited again.
    for (int i = int(order.size()) - 2; i >= 0; --i) {
        if (!isChosen(chosen, order[i].object))
            continue;
        // Scans upward through unchosen objects only; meeting a chosen one ends the scan with no
        // move, which keeps chosen objects from passing one another.
        for (int j = i + 1; j < int(order.size()); ++j) {
            if (isChosen(chosen, order[j].object))
                break;
            if (order[j].box.intersects(order[i].box)) {
                // Moves the object from i to j and shifts those between down by one: bottom-first
                // A (chosen), B, C with C overlapping A becomes B, C, A.
                std::rotate(order.begin() + i, order.begin() + i + 1, order.begin() + j + 1);
                break;
            }
        }
    }
}

std::vector<Stacked> reversed(std::vector<Stacked> order) {
    std::reverse(order.begin(), order.end());
    return order;
}

// The chosen objects moved to the top (or the bottom), each group in its own order.
std::vector<ElementRef> gathered(const std::vector<Stacked>& order,
                                 const std::vector<ElementRef>& chosen, bool toFront) {
    std::vector<ElementRef> moved;
    std::vector<ElementRef> staying;
    for (const Stacked& entry : order)
        (isChosen(chosen, entry.object) ? moved : staying).push_back(entry.object);
    // For ToFront the staying objects come first, at the bottom, and the chosen ones above them;
    // for ToBack the other way round. Each group keeps its order from `order`.
    std::vector<ElementRef> result = toFront ? staying : moved;
    const std::vector<ElementRef>& rest = toFront ? moved : staying;
    result.insert(result.end(), rest.begin(), rest.end());
    return result;
}

} // namespace

std::vector<ElementRef> restacked(const std::vector<Stacked>& order,
                                  const std::vector<ElementRef>& chosen, Restack how) {
    // Front and back ignore overlaps and only split the objects into the two groups.
    if (how == Restack::ToFront || how == Restack::ToBack)
        return gathered(order, chosen, how == Restack::ToFront);
    // Lowering is raising in the order read from the top.
    std::vector<Stacked> working = how == Restack::Forward ? order : reversed(order);
    raiseEach(working, chosen);
    // Turned back so the result reads bottom first again.
    if (how == Restack::Backward)
        working = reversed(std::move(working));
    std::vector<ElementRef> result;
    result.reserve(working.size());
    for (const Stacked& entry : working)
        result.push_back(entry.object);
    return result;
}

QRectF boundsOf(const std::vector<QRectF>& boxes) {
    // No boxes give an empty rectangle.
    if (boxes.empty())
        return {};
    // Starts from the first box and unites each following one into it.
    return std::accumulate(boxes.begin() + 1, boxes.end(), boxes.front(),
                           [](const QRectF& a, const QRectF& b) { return a.united(b); });
}

std::vector<QPointF> aligned(const std::vector<QRectF>& boxes, const QRectF& reference,
                             Alignment how) {
    std::vector<QPointF> corners;
    corners.reserve(boxes.size());
    for (const QRectF& box : boxes) {
        // Each alignment changes one coordinate; the other stays the box's own.
        QPointF corner = box.topLeft();
        switch (how) {
        case Alignment::Left:
            corner.setX(reference.left());
            break;
        case Alignment::Centre:
            // A reference centre at x 1000 and a box 301 wide give 849.5 before rounding.
            corner.setX(reference.center().x() - box.width() / 2);
            break;
        case Alignment::Right:
            corner.setX(reference.right() - box.width());
            break;
        case Alignment::Top:
            corner.setY(reference.top());
            break;
        case Alignment::Middle:
            corner.setY(reference.center().y() - box.height() / 2);
            break;
        case Alignment::Bottom:
            corner.setY(reference.bottom() - box.height());
            break;
        }
        corners.emplace_back(whole(corner.x()), whole(corner.y()));
    }
    return corners;
}

std::vector<QPointF> distributed(const std::vector<QRectF>& boxes, Spread how) {
    std::vector<QPointF> corners;
    corners.reserve(boxes.size());
    for (const QRectF& box : boxes)
        corners.push_back(box.topLeft());
    // With fewer than three boxes the corners are the boxes' own, unrounded.
    if (boxes.size() < 3)
        return corners;
    const bool across = how == Spread::Horizontally;
    const auto start = [across](const QRectF& box) { return across ? box.left() : box.top(); };
    const auto length = [across](const QRectF& box) { return across ? box.width() : box.height(); };
    // Ordered by where they start; among equal starts, by their order in the list.
    std::vector<size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // The stable sort keeps the list order among equal starts, so equal inputs give the same
    // result each time.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return start(boxes[a]) < start(boxes[b]); });
    const QRectF& first = boxes[order.front()];
    const QRectF& last = boxes[order.back()];
    double covered = 0;
    for (size_t i : order)
        covered += length(boxes[i]);
    const double end = across ? last.right() : last.bottom();
    // The space from the first start to the last end, less all lengths, split into n - 1 gaps.
    // Boxes at 0 (width 100), 300 (width 100) and 1000 (width 200) give end 1200, covered 400 and
    // gap (1200 - 0 - 400) / 2 = 400, so the middle box goes to 0 + 100 + 400 = 500.
    const double gap = (end - start(first) - covered) / double(boxes.size() - 1);
    double next = start(first);
    for (size_t k = 0; k < order.size(); ++k) {
        const size_t i = order[k];
        // The outermost two stay exactly where they were.
        const double place = (k == 0 || k + 1 == order.size()) ? start(boxes[i]) : whole(next);
        (across ? corners[i].rx() : corners[i].ry()) = place;
        // The running position stays unrounded, so the rounding of one box does not drift into the
        // next.
        next += length(boxes[i]) + gap;
    }
    return corners;
}

} // namespace ObjectArrangement
