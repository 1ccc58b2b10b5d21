// Every part of one object with its stacking stamp, and the counter of the object's index space:
// the state an edit of the object starts from or leaves, kept so that the edit can be undone
// and redone exactly. A part the object does not have is kept as a hole.
#pragma once

#include "document/Design.h"

#include <optional>

class ObjectSnapshot {
public:
    // The object that `element` belongs to (a line or shape part belongs to its carrier label's
    // object), as the design holds it now; at an index without an object every part is a hole.
    static ObjectSnapshot take(const Design& design, ElementRef element);
    // The same object before it existed: every part a hole, its index space counted to `counter`.
    ObjectSnapshot absent(qint16 counter) const;

    // Puts every part back at its index with its stamp, holes included, and the counter.
    void restore(Design& design) const;

    // The object's canvas element: its label, image or rotated-text part.
    ElementRef element() const { return element_; }

    // The same object in the same state, stacking place and counter included.
    bool operator==(const ObjectSnapshot&) const = default;

private:
    template <typename Part> struct Held {
        std::optional<Part> part;
        quint64 stamp = 0;

        void take(const PartCollection<Part>& parts, qint16 index);
        void restore(PartCollection<Part>& parts, qint16 index) const;
        bool operator==(const Held&) const = default;
    };

    ElementRef element_;
    qint16 counter_ = 0;
    Held<LabelPart> label_;
    Held<ShapePart> shape_;
    Held<LinePart> line_;
    Held<ImagePart> image_;
    Held<RotatedPart> rotated_;
};
