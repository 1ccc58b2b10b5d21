// Restacking, aligning and distributing objects as steps of the design document.
#include "document/ArrangeSteps.h"

#include "document/DesignDocument.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace ArrangeSteps {
namespace {

using ObjectArrangement::Alignment;
using ObjectArrangement::Restack;
using ObjectArrangement::Spread;

// Looks the text up in the "ArrangeSteps" translation context, so every step name is translated
// under that one context.
QString tr(const char* text) {
    return QCoreApplication::translate("ArrangeSteps", text);
}

// The name becomes the undo step's name; Backward, and any value outside the enumeration, falls
// through to "Send Backward".
QString stepName(Restack how) {
    switch (how) {
    case Restack::ToFront:
        return tr("Bring to Front");
    case Restack::ToBack:
        return tr("Send to Back");
    case Restack::Forward:
        return tr("Bring Forward");
    case Restack::Backward:
        break;
    }
    return tr("Send Backward");
}

QString stepName(Alignment how) {
    switch (how) {
    case Alignment::Left:
        return tr("Align Left");
    case Alignment::Centre:
        return tr("Align Centre");
    case Alignment::Right:
        return tr("Align Right");
    case Alignment::Top:
        return tr("Align Top");
    case Alignment::Middle:
        return tr("Align Middle");
    case Alignment::Bottom:
        break;
    }
    return tr("Align Bottom");
}

// The objects that exist, each once, by their canvas element.
std::vector<ElementRef> existing(const Design& design, const std::vector<ElementRef>& objects) {
    // Shape and line elements are replaced by their carrier label, so an object named both by its
    // figure and by its label is kept once, at its first place in the list; elements the design no
    // longer has are dropped.
    std::vector<ElementRef> found;
    for (const ElementRef& object : objects) {
        const ElementRef carrier = Design::carrierOf(object);
        if (design.contains(carrier) &&
            std::find(found.begin(), found.end(), carrier) == found.end())
            found.push_back(carrier);
    }
    return found;
}

std::vector<QRectF> figureBoxes(const Design& design, const std::vector<ElementRef>& objects) {
    std::vector<QRectF> boxes;
    // One box per object at the same position, so boxes[i] belongs to objects[i] when moveFigures
    // pairs them with corners[i].
    boxes.reserve(objects.size());
    for (const ElementRef& object : objects)
        boxes.push_back(figureBox(design, object));
    return boxes;
}

// Moves each unlocked object so that its figure's corner lands on the corner given for it.
void moveFigures(DesignDocument& document, const std::vector<ElementRef>& objects,
                 const std::vector<QRectF>& boxes, const std::vector<QPointF>& corners,
                 const QString& name) {
    const Design& design = document.design();
    std::vector<std::pair<ElementRef, QPointF>> places;
    for (size_t i = 0; i < objects.size(); ++i) {
        // The offset is measured on the figure box but applied to the element's own box: a figure
        // at (100,200) with corner (150,200) moves by (50,0), so an element box at (90,190) goes
        // to (140,190). Locked objects and objects already in place are left out of places.
        if (design.isLocked(objects[i]) || corners[i] == boxes[i].topLeft())
            continue;
        places.emplace_back(objects[i],
                            design.box(objects[i]).topLeft() + (corners[i] - boxes[i].topLeft()));
    }
    document.moveObjects(places, name);
}

} // namespace

QRectF figureBox(const Design& design, ElementRef object) {
    const ElementRef carrier = Design::carrierOf(object);
    // Only a carrier label with a line part at its index takes the line's box; a square's or
    // circle's carrier gives its own label box.
    if (carrier.collection == Collection::Textbox && design.Linebox.contains(carrier.index))
        return design.box({Collection::Linebox, carrier.index});
    return design.box(carrier);
}

void restack(DesignDocument& document, const std::vector<ElementRef>& objects, Restack how) {
    const Design& design = document.design();
    const std::vector<ElementRef> chosen = existing(design, objects);
    if (chosen.empty())
        return;
    std::vector<ObjectArrangement::Stacked> order;
    // restacked gets every object of the design in stacking order, each with its figure box, not
    // only the chosen ones.
    for (const ElementRef& object : design.objectOrder())
        order.push_back({object, figureBox(design, object)});
    document.restack(ObjectArrangement::restacked(order, chosen, how), stepName(how));
}

void align(DesignDocument& document, const std::vector<ElementRef>& objects, Alignment how) {
    const Design& design = document.design();
    const std::vector<ElementRef> chosen = existing(design, objects);
    if (chosen.empty())
        return;
    const std::vector<QRectF> boxes = figureBoxes(design, chosen);
    const SheetFormat& format = design.SheetFormat;
    // A single object lines up inside the label, from (0,0) to the sheet format's label width and
    // height; several line up on the bounds of all their boxes, locked ones included.
    const QRectF reference = chosen.size() == 1
                                 ? QRectF(0, 0, format.LabelWidth, format.LabelHeight)
                                 : ObjectArrangement::boundsOf(boxes);
    moveFigures(document, chosen, boxes, ObjectArrangement::aligned(boxes, reference, how),
                stepName(how));
}

void distribute(DesignDocument& document, const std::vector<ElementRef>& objects, Spread how) {
    const Design& design = document.design();
    const std::vector<ElementRef> chosen = existing(design, objects);
    // There is no empty check here: the whole choice goes to ObjectArrangement::distributed, and
    // moveFigures then skips any object whose corner is unchanged.
    const std::vector<QRectF> boxes = figureBoxes(design, chosen);
    moveFigures(document, chosen, boxes, ObjectArrangement::distributed(boxes, how),
                how == Spread::Horizontally ? tr("Distribute Horizontally")
                                            : tr("Distribute Vertically"));
}

} // namespace ArrangeSteps
