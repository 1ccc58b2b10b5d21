// The design's objects: creation with the values that make each kind, removal, clearing, kinds,
// locks and the stacking order.
#include "document/Design.h"

#include <algorithm>
#include <limits>
#include <type_traits>

namespace {

// The caption that new texts and new rotated texts start with.
const QString placeholderText = QStringLiteral("Text Placeholder");
// The back colours given to new bar codes and new POSTNET codes.
constexpr qint32 yellow = 0x00FFFF;
constexpr qint32 green = 0x008000;

// Pairs each present element (forEach passes over holes) with its stack stamp, for stackingOrder
// to sort.
template <typename Part>
void collectStack(const PartCollection<Part>& parts, Collection collection,
                  std::vector<std::pair<quint64, ElementRef>>& out) {
    parts.forEach([&](qint16 index, const Part&) {
        out.emplace_back(parts.stackStamp(index), ElementRef{collection, index});
    });
}

} // namespace

// Self is Design or const Design, so one switch serves both const queries and changing calls; each
// visit call must return the same type, because decltype(auto) deduces the result from every
// return.
template <typename Self, typename Visit>
decltype(auto) Design::onCollection(Self& self, Collection collection, Visit&& visit) {
    switch (collection) {
    case Collection::Graphicsbox:
        return visit(self.Graphicsbox);
    case Collection::Shapebox:
        return visit(self.Shapebox);
    case Collection::Linebox:
        return visit(self.Linebox);
    case Collection::Rotextbox:
        return visit(self.Rotextbox);
    case Collection::Textbox:
        break;
    }
    return visit(self.Textbox);
}

// Each collection is given its index space's counter and the one stackClock_; Textbox, Shapebox
// and Linebox share ObjectCount. One shared clock lets stackingOrder sort stamps from different
// collections against each other.
Design::Design()
    : Graphicsbox(GraphicsCount, stackClock_), Textbox(ObjectCount, stackClock_),
      Shapebox(ObjectCount, stackClock_), Linebox(ObjectCount, stackClock_),
      Rotextbox(RotatedCount, stackClock_) {}

// The copy constructor delegates to the default constructor, so the collections are bound to this
// design's own counters and clock, and then copies the contents through operator=.
Design::Design(const Design& other) : Design() {
    *this = other;
}

Design& Design::operator=(const Design& other) {
    if (this == &other)
        return *this;
    GraphicsCount = other.GraphicsCount;
    ObjectCount = other.ObjectCount;
    RotatedCount = other.RotatedCount;
    SheetFormat = other.SheetFormat;
    DataFile = other.DataFile;
    Graphicsbox.assign(other.Graphicsbox);
    Textbox.assign(other.Textbox);
    Shapebox.assign(other.Shapebox);
    Linebox.assign(other.Linebox);
    Rotextbox.assign(other.Rotextbox);
    // Copying the clock's value means stamps given after the copy continue from the other design's
    // clock.
    stackClock_ = other.stackClock_;
    return *this;
}

std::optional<ElementRef> Design::createObject(ObjectKind kind) {
    // Element 0 is the template part, so a new object takes index counter + 1: with ObjectCount 4,
    // the new object gets index 5. A counter already at 32767 means the space is full.
    constexpr qint16 last = std::numeric_limits<qint16>::max();
    switch (kind) {
    case ObjectKind::Image: {
        if (GraphicsCount == last)
            return std::nullopt;
        const auto index = static_cast<qint16>(GraphicsCount + 1);
        // DragMode 1 is the unlocked value, the one setLocked writes for false.
        Graphicsbox.createAt(index)->DragMode = 1;
        return ElementRef{Collection::Graphicsbox, index};
    }
    case ObjectKind::RotatedText: {
        if (RotatedCount == last)
            return std::nullopt;
        const auto index = static_cast<qint16>(RotatedCount + 1);
        RotatedPart* part = Rotextbox.createAt(index);
        part->Tag = QStringLiteral("rotate");
        part->Caption = placeholderText;
        part->DragMode = 1;
        return ElementRef{Collection::Rotextbox, index};
    }
    default:
        if (ObjectCount == last)
            return std::nullopt;
        const auto index = static_cast<qint16>(ObjectCount + 1);
        // Texts, bar codes, POSTNET codes, lines, squares and circles all number in the shared
        // space; the element returned is always the Textbox label, which is the carrier for
        // figures.
        createSharedSpaceObject(kind, index);
        return ElementRef{Collection::Textbox, index};
    }
}

// The figure is made first so that its carrier label lies above it.
void Design::createSharedSpaceObject(ObjectKind kind, qint16 index) {
    switch (kind) {
    case ObjectKind::Text: {
        LabelPart* label = createLabel(index, QStringLiteral("text"));
        label->AutoSize = true;
        label->Caption = placeholderText;
        break;
    }
    case ObjectKind::Barcode:
    case ObjectKind::Postnet: {
        const bool barcode = kind == ObjectKind::Barcode;
        LabelPart* label =
            createLabel(index, barcode ? QStringLiteral("barcode") : QStringLiteral("postnet"));
        label->LinkItem = barcode ? QStringLiteral("1") : QStringLiteral("2");
        label->BackStyle = 1;
        label->BackColor = barcode ? yellow : green;
        label->Caption = barcode ? QStringLiteral("Barcode") : QStringLiteral("Postnet");
        break;
    }
    case ObjectKind::Line:
        Linebox.createAt(index);
        createLabel(index, QStringLiteral("line"));
        break;
    // Square and Circle end up here; any other value that reaches this branch is made as a circle.
    default: {
        const bool square = kind == ObjectKind::Square;
        ShapePart* shape = Shapebox.createAt(index);
        shape->Tag = square ? QStringLiteral("square") : QStringLiteral("circle");
        shape->Shape = square ? ShapePart::rectangle : ShapePart::oval;
        // The carrier label takes the shape's tag, "square" or "circle", which is what
        // kindOf(LabelPart) recognises it by.
        createLabel(index, shape->Tag);
        break;
    }
    }
}

LabelPart* Design::createLabel(qint16 index, const QString& tag) {
    LabelPart* label = Textbox.createAt(index);
    label->Tag = tag;
    label->AutoSize = false;
    label->BackStyle = 0;
    label->DragMode = 1;
    return label;
}

void Design::removeObject(ElementRef element) {
    switch (element.collection) {
    case Collection::Graphicsbox:
        Graphicsbox.remove(element.index);
        break;
    case Collection::Rotextbox:
        Rotextbox.remove(element.index);
        break;
    // Any shared-space element removes the label, shape and line at that index together, so
    // removing a figure also removes its carrier label.
    default:
        Textbox.remove(element.index);
        Shapebox.remove(element.index);
        Linebox.remove(element.index);
        break;
    }
}

void Design::clear() {
    DataFile.clear();
    Graphicsbox.clear();
    Textbox.clear();
    Shapebox.clear();
    Linebox.clear();
    Rotextbox.clear();
    // The counters are reset together with the collections, so the next object in each space takes
    // index 1 again.
    GraphicsCount = 0;
    ObjectCount = 0;
    RotatedCount = 0;
}

qint16 Design::counterOf(ObjectKind kind) const {
    switch (kind) {
    case ObjectKind::Image:
        return GraphicsCount;
    case ObjectKind::RotatedText:
        return RotatedCount;
    default:
        return ObjectCount;
    }
}

// Returns a reference the caller may change; Textbox, Shapebox and Linebox all map to ObjectCount.
qint16& Design::counterOf(Collection collection) {
    switch (collection) {
    case Collection::Graphicsbox:
        return GraphicsCount;
    case Collection::Rotextbox:
        return RotatedCount;
    default:
        return ObjectCount;
    }
}

ObjectParts Design::partsOf(ElementRef element) {
    const qint16 index = element.index;
    switch (element.collection) {
    case Collection::Graphicsbox:
        return {.image = Graphicsbox.at(index)};
    case Collection::Rotextbox:
        return {.rotated = Rotextbox.at(index)};
    default:
        // In the shared space all three lookups are made, and parts absent at that index stay
        // null: a plain text has only its label.
        return {.label = Textbox.at(index), .shape = Shapebox.at(index), .line = Linebox.at(index)};
    }
}

bool Design::contains(ElementRef element) const {
    return onCollection(*this, element.collection,
                        [&](const auto& parts) { return parts.contains(element.index); });
}

bool Design::isEmpty() const {
    // Counts parts, not objects (a line has two), but only whether the sum is zero matters here.
    return Graphicsbox.count() + Textbox.count() + Shapebox.count() + Linebox.count() +
               Rotextbox.count() ==
           0;
}

ObjectKind Design::kindOf(ElementRef element) const {
    switch (element.collection) {
    case Collection::Graphicsbox:
        return ObjectKind::Image;
    case Collection::Rotextbox:
        return ObjectKind::RotatedText;
    default:
        break;
    }
    const qint16 index = element.index;
    // The label's tag decides unless it reads as text; then the shape part's Shape field decides,
    // then whether a line part exists. A label tagged "text" over a rectangle shape gives Square;
    // a lone label gives Text.
    if (const LabelPart* label = Textbox.at(index); label && kindOf(*label) != ObjectKind::Text)
        return kindOf(*label);
    if (const ShapePart* shape = Shapebox.at(index))
        return shape->Shape == ShapePart::rectangle ? ObjectKind::Square : ObjectKind::Circle;
    return Linebox.contains(index) ? ObjectKind::Line : ObjectKind::Text;
}

ObjectKind Design::kindOf(const LabelPart& label) {
    const QString& tag = label.Tag;
    if (tag == u"barcode")
        return ObjectKind::Barcode;
    if (tag == u"postnet")
        return ObjectKind::Postnet;
    if (tag == u"square")
        return ObjectKind::Square;
    if (tag == u"circle")
        return ObjectKind::Circle;
    if (tag == u"line")
        return ObjectKind::Line;
    return ObjectKind::Text;
}

std::optional<ObjectKind> Design::kindOf(const ShapePart& shape) {
    if (shape.Tag == u"square")
        return ObjectKind::Square;
    if (shape.Tag == u"circle")
        return ObjectKind::Circle;
    return std::nullopt;
}

ElementRef Design::carrierOf(ElementRef element) {
    // Only Shapebox and Linebox elements move to the Textbox element at the same index, whether or
    // not a label exists there.
    if (element.collection == Collection::Shapebox || element.collection == Collection::Linebox)
        return {Collection::Textbox, element.index};
    return element;
}

qint16* Design::dragModeOf(ElementRef element) {
    // Reuses the const overload and casts the constness away; the pointer is to a part of this
    // non-const design.
    return const_cast<qint16*>(std::as_const(*this).dragModeOf(element));
}

const qint16* Design::dragModeOf(ElementRef element) const {
    // Resolving to the carrier first means locking a line or shape reads and writes its label's
    // DragMode; with no part at the carrier, the result is null and isLocked answers false.
    const ElementRef carrier = carrierOf(element);
    switch (carrier.collection) {
    case Collection::Graphicsbox:
        if (const ImagePart* image = Graphicsbox.at(carrier.index))
            return &image->DragMode;
        return nullptr;
    case Collection::Rotextbox:
        if (const RotatedPart* rotated = Rotextbox.at(carrier.index))
            return &rotated->DragMode;
        return nullptr;
    default:
        if (const LabelPart* label = Textbox.at(carrier.index))
            return &label->DragMode;
        return nullptr;
    }
}

bool Design::isLocked(ElementRef element) const {
    const qint16* dragMode = dragModeOf(element);
    // Only DragMode 0 is locked; any other value, or a missing part, reads as unlocked.
    return dragMode && *dragMode == 0;
}

void Design::setLocked(ElementRef element, bool locked) {
    if (qint16* dragMode = dragModeOf(element))
        *dragMode = locked ? 0 : 1;
}

QRectF Design::box(ElementRef element) const {
    return onCollection(*this, element.collection, [&](const auto& parts) -> QRectF {
        const auto* p = parts.at(element.index);
        if (!p)
            return {};
        if constexpr (std::is_same_v<std::decay_t<decltype(*p)>, LinePart>)
            return QRectF(QPointF(p->X1, p->Y1), QPointF(p->X2, p->Y2)).normalized();
        else
            return {p->Left, p->Top, p->Width, p->Height};
    });
}

void Design::bringToFront(ElementRef element) {
    onCollection(*this, element.collection,
                 [&](auto& parts) { parts.bringToFront(element.index); });
}

std::vector<ElementRef> Design::stackingOrder() const {
    std::vector<std::pair<quint64, ElementRef>> stamped;
    collectStack(Graphicsbox, Collection::Graphicsbox, stamped);
    collectStack(Shapebox, Collection::Shapebox, stamped);
    collectStack(Linebox, Collection::Linebox, stamped);
    collectStack(Textbox, Collection::Textbox, stamped);
    collectStack(Rotextbox, Collection::Rotextbox, stamped);
    // Sorting by stamp alone merges all five collections into one bottom-first order.
    std::sort(stamped.begin(), stamped.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ElementRef> order;
    order.reserve(stamped.size());
    for (const auto& entry : stamped)
        order.push_back(entry.second);
    return order;
}

std::vector<ElementRef> Design::objectOrder() const {
    std::vector<ElementRef> objects;
    for (const ElementRef& element : stackingOrder())
        if (element.collection != Collection::Shapebox && element.collection != Collection::Linebox)
            objects.push_back(element);
    return objects;
}

void Design::restack(const std::vector<ElementRef>& objects) {
    for (const ElementRef& object : objects) {
        const ElementRef carrier = carrierOf(object);
        // A shared-space object's shape and line parts are brought up before its carrier label, so
        // the label gets the newest stamp and the figure sits right under it; each later object in
        // the list goes above the earlier ones.
        if (carrier.collection == Collection::Textbox) {
            if (Shapebox.contains(carrier.index))
                Shapebox.bringToFront(carrier.index);
            if (Linebox.contains(carrier.index))
                Linebox.bringToFront(carrier.index);
        }
        bringToFront(carrier);
    }
}
