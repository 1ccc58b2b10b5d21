// Taking and restoring the parts of one object.
#include "document/ObjectSnapshot.h"

template <typename Part>
void ObjectSnapshot::Held<Part>::take(const PartCollection<Part>& parts, qint16 index) {
    // At a hole the optional stays empty, and restore turns it back into a hole; the stamp there
    // is 0.
    if (const Part* found = parts.at(index))
        part = *found;
    stamp = parts.stackStamp(index);
}

template <typename Part>
void ObjectSnapshot::Held<Part>::restore(PartCollection<Part>& parts, qint16 index) const {
    parts.restore(index, part ? &*part : nullptr, stamp);
}

ObjectSnapshot ObjectSnapshot::take(const Design& design, ElementRef element) {
    ObjectSnapshot snapshot;
    // A line or shape element is traded for its carrier label so that the whole object is taken;
    // the parts share the element's index.
    snapshot.element_ = Design::carrierOf(element);
    const qint16 index = element.index;
    // Images and rotated texts have one part each in their own index space; any other object may
    // have a label, a shape and a line part at the same index.
    switch (snapshot.element_.collection) {
    case Collection::Graphicsbox:
        snapshot.counter_ = design.GraphicsCount;
        snapshot.image_.take(design.Graphicsbox, index);
        break;
    case Collection::Rotextbox:
        snapshot.counter_ = design.RotatedCount;
        snapshot.rotated_.take(design.Rotextbox, index);
        break;
    default:
        snapshot.counter_ = design.ObjectCount;
        snapshot.label_.take(design.Textbox, index);
        snapshot.shape_.take(design.Shapebox, index);
        snapshot.line_.take(design.Linebox, index);
        break;
    }
    return snapshot;
}

// Keeps the element but leaves every part empty, so restoring it makes holes at all the object's
// parts.
ObjectSnapshot ObjectSnapshot::absent(qint16 counter) const {
    ObjectSnapshot snapshot;
    snapshot.element_ = element_;
    snapshot.counter_ = counter;
    return snapshot;
}

void ObjectSnapshot::restore(Design& design) const {
    const qint16 index = element_.index;
    switch (element_.collection) {
    case Collection::Graphicsbox:
        image_.restore(design.Graphicsbox, index);
        break;
    case Collection::Rotextbox:
        rotated_.restore(design.Rotextbox, index);
        break;
    default:
        label_.restore(design.Textbox, index);
        shape_.restore(design.Shapebox, index);
        line_.restore(design.Linebox, index);
        break;
    }
    // The counter is set here because PartCollection::restore leaves the counter to its caller.
    design.counterOf(element_.collection) = counter_;
}
