// The design of one label: the five collections of objects in their three index spaces with
// their counters, the stacking order and the sheet format the form file keeps with it. Plain
// data that copies whole; the design document changes it, the print run reads a copy.
//
// Overview
// - Collections: `Graphicsbox` (images; counter `GraphicsCount`), `Textbox` (label parts of
//   texts, bar codes, POSTNET codes and the carrier labels of lines, squares and circles),
//   `Shapebox` and `Linebox` (the three share one index space; counter `ObjectCount`) and
//   `Rotextbox` (rotated texts; counter `RotatedCount`).
// - Each collection: templatePart() is element 0; at(i) is null at a hole; forEach(visit(i, part))
//   visits 1 to the counter in index order, passing over holes; createAt(i) makes an element at
//   a given index (reading files); bringToFront(i); stackStamp(i).
// - createObject(kind) makes a whole new object at the next index of its space with the values
//   that make its kind (tag, link code, shape, AutoSize, colours, first text, movable) and
//   returns its canvas element (the carrier label for lines, squares and circles).
// - removeObject(ref) removes every part of an object and leaves a hole; clear() empties the
//   design and sets the three counters to 0.
// - kindOf, isLocked/setLocked, box and carrierOf answer for any element; stackingOrder() lists
//   every element bottom first, as the canvas paints them, and objectOrder() every object;
//   restack(objects) puts objects on top in a given order; partsOf gives every part of the
//   object an element belongs to.
#pragma once

#include "document/ElementRef.h"
#include "document/ImagePart.h"
#include "document/LabelPart.h"
#include "document/LinePart.h"
#include "document/PartCollection.h"
#include "document/RotatedPart.h"
#include "document/ShapePart.h"
#include "formats/SheetFormat.h"

#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

enum class ObjectKind { Text, Barcode, Postnet, Line, Square, Circle, Image, RotatedText };

// The parts of one object, null where it has none: the label part (a carrier label for lines,
// squares and circles) with its shape or line part, an image part or a rotated-text part.
struct ObjectParts {
    LabelPart* label = nullptr;
    ShapePart* shape = nullptr;
    LinePart* line = nullptr;
    ImagePart* image = nullptr;
    RotatedPart* rotated = nullptr;
};

class Design {
public:
    Design();
    Design(const Design& other);
    Design& operator=(const Design& other);

    // The highest index handed out in each index space since the design was last cleared.
    qint16 GraphicsCount = 0;
    qint16 ObjectCount = 0;
    qint16 RotatedCount = 0;

    // The sheet format the form file's head keeps.
    ::SheetFormat SheetFormat;
    // The import file the designer takes the field names and the shown record from; empty for
    // none. Printing asks for its own import file.
    QString DataFile;

    PartCollection<ImagePart> Graphicsbox;
    PartCollection<LabelPart> Textbox;
    PartCollection<ShapePart> Shapebox;
    PartCollection<LinePart> Linebox;
    PartCollection<RotatedPart> Rotextbox;

    // No value when the object's index space is full (32767 indexes used since the last clear).
    std::optional<ElementRef> createObject(ObjectKind kind);
    void removeObject(ElementRef element);
    void clear();

    // The counter of the index space that objects of the kind are numbered in.
    qint16 counterOf(ObjectKind kind) const;
    // The counter of the index space of a collection.
    qint16& counterOf(Collection collection);

    bool contains(ElementRef element) const;
    bool isEmpty() const;
    ObjectKind kindOf(ElementRef element) const;
    // The kind that a label part's Tag names: a bar code, a POSTNET code, a line, square or
    // circle carrier; any other tag is a text.
    static ObjectKind kindOf(const LabelPart& label);
    // The figure that a shape part's Tag names, Square or Circle; none for any other tag.
    static std::optional<ObjectKind> kindOf(const ShapePart& shape);
    // The element that receives the mouse and holds the lock: the carrier label for the line
    // and shape parts, the element itself otherwise.
    static ElementRef carrierOf(ElementRef element);
    bool isLocked(ElementRef element) const;
    void setLocked(ElementRef element, bool locked);
    // The element's box on the label in twips; a line part's box spans its two ends.
    QRectF box(ElementRef element) const;

    ObjectParts partsOf(ElementRef element);

    void bringToFront(ElementRef element);
    std::vector<ElementRef> stackingOrder() const;
    // Every object bottom first by its canvas element (a line's, square's or circle's carrier
    // label), at the place of that element.
    std::vector<ElementRef> objectOrder() const;
    // Brings the objects to the front in the order given, each one's figure directly under its
    // carrier label: the objects end up on top of all others, bottom first as listed.
    void restack(const std::vector<ElementRef>& objects);

private:
    // Calls visit with the collection named (Textbox for any value out of the enumeration).
    template <typename Self, typename Visit>
    static decltype(auto) onCollection(Self& self, Collection collection, Visit&& visit);
    qint16* dragModeOf(ElementRef element);
    const qint16* dragModeOf(ElementRef element) const;
    LabelPart* createLabel(qint16 index, const QString& tag);
    void createSharedSpaceObject(ObjectKind kind, qint16 index);

    quint64 stackClock_ = 0; // the collections only keep its address until they stamp
};
