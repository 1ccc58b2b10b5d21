// The design document's operations, undo steps and unsaved-changes flag.
#include "document/DesignDocument.h"

#include "base/NumberRules.h"
#include "document/DesignCommand.h"
#include "document/FormFileWriter.h"
#include "document/ObjectSnapshot.h"

#include <algorithm>

namespace {

// A step marks the design changed when it or, for a group of steps, any step in it does.
bool marksChanges(const QUndoCommand* command) {
    // A design step answers for itself; any other command counts only through its children, so a
    // macro of steps marks the design changed when any step inside it does.
    if (const auto* step = dynamic_cast<const DesignCommand*>(command))
        return step->marksChanges();
    for (int i = 0; i < command->childCount(); ++i)
        if (marksChanges(command->child(i)))
            return true;
    // A command that is not a design step and has no child that marks changes does not count as an
    // edit.
    return false;
}

// FitShapeToCarrier: the drawn square or circle lies in its carrier label's box.
void fitShapeToCarrier(const ObjectParts& parts) {
    // Only an object that has both a shape and a label is fitted; an image, a rotated text or a
    // label without a shape is left as it is.
    if (!parts.shape || !parts.label)
        return;
    // The shape takes the label's whole box: a label at Left 100, Top 50, Width 200, Height 80
    // gives the shape the same four values.
    parts.shape->Left = parts.label->Left;
    parts.shape->Top = parts.label->Top;
    parts.shape->Width = parts.label->Width;
    parts.shape->Height = parts.label->Height;
}

// Narrows each side of the rectangle to float, so a box of (10.5, 20, 300, 40) becomes Left 10.5,
// Top 20, Width 300, Height 40.
template <typename Part> void setBoxOf(Part& part, const QRectF& box) {
    part.Left = static_cast<float>(box.left());
    part.Top = static_cast<float>(box.top());
    part.Width = static_cast<float>(box.width());
    part.Height = static_cast<float>(box.height());
}

// Puts a copy of one part (or a hole where the source has none) over the part just made.
template <typename Part>
void copyPart(PartCollection<Part>& to, const PartCollection<Part>& from, qint16 source,
              qint16 target) {
    // The target part must already exist, because it is written through at(); when the source
    // object has no such part, the target's part is removed so the copy has none either.
    if (const Part* part = from.at(source))
        *to.at(target) = *part;
    else
        to.remove(target);
}

// Gives the object just made at `target` (of the same kind) every part of `source`'s object in
// `from`; the target keeps its index and stacking place.
void copyObject(Design& to, const Design& from, ElementRef source, ElementRef target) {
    // The image and rotated-text cases copy their one part. The default case copies the label,
    // then the shape and line only where the newly made object has them.
    switch (source.collection) {
    case Collection::Graphicsbox:
        *to.Graphicsbox.at(target.index) = *from.Graphicsbox.at(source.index);
        break;
    case Collection::Rotextbox:
        *to.Rotextbox.at(target.index) = *from.Rotextbox.at(source.index);
        break;
    default:
        *to.Textbox.at(target.index) = *from.Textbox.at(source.index);
        if (to.Shapebox.contains(target.index))
            copyPart(to.Shapebox, from.Shapebox, source.index, target.index);
        if (to.Linebox.contains(target.index))
            copyPart(to.Linebox, from.Linebox, source.index, target.index);
        break;
    }
}

} // namespace

// Every push, undo, redo and clean change moves through indexChanged, so the unsaved-changes flag
// is worked out again after each of them. Steps beyond the 200 most recent are dropped.
DesignDocument::DesignDocument(QObject* parent) : QObject(parent) {
    undoStack_.setUndoLimit(200);
    connect(&undoStack_, &QUndoStack::indexChanged, this, &DesignDocument::updateChangesPending);
}

DesignDocument::~DesignDocument() {
    // The stack empties itself on the way out; that is no change anyone must hear of.
    disconnect(&undoStack_, nullptr, this, nullptr);
}

// A creation with a set-up that always accepts, so the object is kept with the values that make
// it.
std::optional<ElementRef> DesignDocument::create(ObjectKind kind) {
    return create(kind, [](const ObjectParts&) { return true; });
}

std::optional<ElementRef>
DesignDocument::create(ObjectKind kind, const std::function<bool(const ObjectParts&)>& setUp) {
    // The counter is read before the object is made and handed to the absent snapshot below, so
    // the state before the step carries the counter as it was.
    const qint16 counter = design_.counterOf(kind);
    const std::optional<ElementRef> element = design_.createObject(kind);
    if (!element)
        return std::nullopt;
    // A rejected object is removed again without a step; changed is still sent because the element
    // existed for a moment.
    if (!setUp(design_.partsOf(*element))) {
        design_.removeObject(*element);
        emit changed(*element);
        return std::nullopt;
    }
    // The after snapshot holds the object with its settings; the before one is the same element
    // absent, so undo takes it away and redo brings it back.
    ObjectSnapshot after = ObjectSnapshot::take(design_, *element);
    ObjectSnapshot before = after.absent(counter);
    pushObjectStep(tr("Create"), std::move(before), std::move(after));
    return element;
}

void DesignDocument::move(ElementRef element, const QPointF& topLeft) {
    editObject(element, tr("Move"), [&] { placeObject(element, topLeft); });
}

void DesignDocument::drop(ElementRef element, const QPointF& topLeft) {
    editObject(element, tr("Move"), [&] {
        placeObject(element, topLeft);
        // A shape or a line comes to the front with its carrier label, just under it.
        const ElementRef carrier = Design::carrierOf(element);
        // Only a label carrier can have a shape or line part under the same index.
        if (carrier.collection == Collection::Textbox) {
            if (design_.Shapebox.contains(carrier.index))
                design_.bringToFront({Collection::Shapebox, carrier.index});
            if (design_.Linebox.contains(carrier.index))
                design_.bringToFront({Collection::Linebox, carrier.index});
        }
        // Each call puts its element on top, so the order here leaves the shape, then the line,
        // then the carrier label last and uppermost.
        design_.bringToFront(carrier);
    });
}

void DesignDocument::placeObject(ElementRef element, const QPointF& topLeft) {
    // Works on the carrier's parts, so passing a shape or line element moves its whole object.
    const ObjectParts parts = design_.partsOf(Design::carrierOf(element));
    const auto x = static_cast<float>(topLeft.x());
    const auto y = static_cast<float>(topLeft.y());
    if (parts.image) {
        parts.image->Left = x;
        parts.image->Top = y;
    } else if (parts.rotated) {
        parts.rotated->Left = x;
        parts.rotated->Top = y;
    } else if (parts.label) {
        // The line's shift is measured from the label's old place rounded half-even: a label at
        // Left 100.4 moved to x = 150 gives dx = 150 − 100 = 50, so a line end at X1 = 120 goes to
        // 170.
        const auto dx = static_cast<float>(x - NumberRules::roundHalfEven(parts.label->Left));
        const auto dy = static_cast<float>(y - NumberRules::roundHalfEven(parts.label->Top));
        parts.label->Left = x;
        parts.label->Top = y;
        if (parts.line) {
            parts.line->X1 += dx;
            parts.line->Y1 += dy;
            parts.line->X2 += dx;
            parts.line->Y2 += dy;
        }
        // Runs after the label has its new place, so the shape follows the moved box.
        fitShapeToCarrier(parts);
    }
}

void DesignDocument::setBox(ElementRef element, const QRectF& box) {
    editObject(element, tr("Size"), [&] {
        // The rectangle goes to the image, else the rotated text, else the label; only one of them
        // takes it.
        const ObjectParts parts = design_.partsOf(Design::carrierOf(element));
        if (parts.image)
            setBoxOf(*parts.image, box);
        else if (parts.rotated)
            setBoxOf(*parts.rotated, box);
        else if (parts.label)
            setBoxOf(*parts.label, box);
        fitShapeToCarrier(parts);
    });
}

void DesignDocument::setProperties(ElementRef element, const QString& name,
                                   const std::function<void(const ObjectParts&)>& edit) {
    // The edit gets the parts of the element passed in, not of its carrier.
    editObject(element, name, [&] { edit(design_.partsOf(element)); });
}

void DesignDocument::typeText(ElementRef element, int session,
                              const std::function<void(const ObjectParts&)>& edit) {
    // Steps with the same typing gesture (carrier and session) merge, keeping the first step's
    // before state and the latest after state: three letters typed in one session undo together.
    editObject(
        element, tr("Typing"), [&] { edit(design_.partsOf(element)); },
        StepGesture::typing(Design::carrierOf(element), session));
}

void DesignDocument::setStyle(ElementRef element, const QString& name,
                              const std::function<void(const ObjectParts&)>& edit) {
    // Passes marksChanges false, so editedSinceClean skips this step and it never sets the flag on
    // its own.
    editObject(
        element, name, [&] { edit(design_.partsOf(element)); }, {}, false);
}

void DesignDocument::setLocked(ElementRef element, bool locked) {
    editObject(element, locked ? tr("Lock") : tr("Unlock"),
               [&] { design_.setLocked(element, locked); });
}

void DesignDocument::nudge(ElementRef element,
                           const std::function<void(const ObjectParts&)>& edit) {
    // The gesture is keyed on the carrier, so arrow presses on a shape or on its label merge into
    // the same step.
    editObject(
        element, tr("Nudge"), [&] { edit(design_.partsOf(element)); },
        StepGesture::nudge(Design::carrierOf(element)));
}

void DesignDocument::remove(ElementRef element) {
    // The after snapshot is the object absent, so undo puts the whole object back.
    editObject(element, tr("Remove"), [&] { design_.removeObject(element); });
}

void DesignDocument::bringToFront(ElementRef element) {
    editObject(element, tr("Bring to Front"), [&] { design_.bringToFront(element); });
}

void DesignDocument::moveObjects(const std::vector<std::pair<ElementRef, QPointF>>& places,
                                 const QString& name) {
    std::vector<ElementRef> moving;
    // Only existing elements are snapshotted; when none exist editObjects makes no step.
    for (const auto& [element, topLeft] : places)
        if (design_.contains(element))
            moving.push_back(element);
    editObjects(moving, name, [&] {
        for (const auto& [element, topLeft] : places)
            if (design_.contains(element))
                placeObject(element, topLeft);
    });
}

void DesignDocument::restack(const std::vector<ElementRef>& objects, const QString& name) {
    const std::vector<ElementRef> current = design_.objectOrder();
    // The new order must hold exactly the current objects, each once; a missing, extra or repeated
    // object makes the call do nothing.
    if (objects.size() != current.size() ||
        !std::is_permutation(objects.begin(), objects.end(), current.begin()))
        return;
    // Current [A, B, C, D] and wanted [A, C, B, D] mismatch first at C, so rising is [C, B, D] and
    // only those are snapshotted. An unchanged order gives an empty list and no step.
    const auto firstMoved = std::mismatch(objects.begin(), objects.end(), current.begin()).first;
    const std::vector<ElementRef> rising(firstMoved, objects.end());
    editObjects(rising, name, [&] { design_.restack(rising); });
}

std::vector<ElementRef>
DesignDocument::existingCarriers(const std::vector<ElementRef>& elements) const {
    // Maps each element to its carrier, drops carriers that do not exist and repeats, and keeps
    // the order of first appearance: a shape and its label both yield the label once.
    std::vector<ElementRef> carriers;
    carriers.reserve(elements.size());
    for (const ElementRef element : elements) {
        const ElementRef carrier = Design::carrierOf(element);
        if (design_.contains(carrier) &&
            std::find(carriers.begin(), carriers.end(), carrier) == carriers.end())
            carriers.push_back(carrier);
    }
    return carriers;
}

void DesignDocument::dropAll(const std::vector<ElementRef>& elements, const QPointF& offset) {
    const std::vector<ElementRef> carriers = existingCarriers(elements);
    editObjects(carriers, tr("Move"), [&] {
        // Each carrier's new corner is its current box corner plus the offset, placed as a single
        // drop would.
        for (const ElementRef carrier : carriers)
            placeObject(carrier, design_.box(carrier).topLeft() + offset);
        // The group comes to the front keeping its own order, each figure under its carrier.
        for (const ElementRef element : design_.stackingOrder())
            if (std::find(carriers.begin(), carriers.end(), Design::carrierOf(element)) !=
                carriers.end())
                design_.bringToFront(element);
    });
}

void DesignDocument::nudgeAll(const std::vector<ElementRef>& elements,
                              const std::function<void(const ObjectParts&)>& edit) {
    const std::vector<ElementRef> carriers = existingCarriers(elements);
    editObjects(
        carriers, tr("Nudge"),
        [&] {
            for (const ElementRef carrier : carriers)
                edit(design_.partsOf(carrier));
        },
        StepGesture::nudge(carriers));
}

void DesignDocument::setPropertiesAll(const std::vector<ElementRef>& elements, const QString& name,
                                      const std::function<void(const ObjectParts&)>& edit) {
    const std::vector<ElementRef> carriers = existingCarriers(elements);
    editObjects(carriers, name, [&] {
        for (const ElementRef carrier : carriers)
            edit(design_.partsOf(carrier));
    });
}

void DesignDocument::removeAll(const std::vector<ElementRef>& elements) {
    const std::vector<ElementRef> carriers = existingCarriers(elements);
    editObjects(carriers, tr("Remove"), [&] {
        // The carriers are snapshotted before removal, so undo restores every removed object.
        for (const ElementRef carrier : carriers)
            design_.removeObject(carrier);
    });
}

std::vector<ElementRef> DesignDocument::insertCopies(const Design& objects, const QPointF& offset) {
    // Counters from before the paste, indexed by space: 0 for Graphicsbox, 1 for labels, 2 for
    // Rotextbox, matching the choice made below.
    const qint16 counters[3] = {design_.GraphicsCount, design_.ObjectCount, design_.RotatedCount};
    std::vector<ElementRef> created;
    // Walking the source's stacking order bottom first lays the copies above everything in the
    // same relative order.
    for (const ElementRef element : objects.stackingOrder()) {
        if (element.collection == Collection::Shapebox || element.collection == Collection::Linebox)
            continue; // each comes with its carrier label
        const std::optional<ElementRef> made = design_.createObject(objects.kindOf(element));
        // A full index space skips only this object; the rest are still pasted.
        if (!made)
            continue;
        copyObject(design_, objects, element, *made);
        // Moved through placeObject so a line's ends and a shape follow the offset.
        placeObject(*made, design_.box(*made).topLeft() + offset);
        created.push_back(*made);
    }
    // Nothing made means no step and an empty result.
    if (created.empty())
        return created;
    std::vector<ObjectSnapshot> before;
    std::vector<ObjectSnapshot> after;
    for (const ElementRef element : created) {
        after.push_back(ObjectSnapshot::take(design_, element));
        // A Graphicsbox takes counter 0, a Rotextbox counter 2 and any other carrier counter 1.
        const int space = element.collection == Collection::Graphicsbox ? 0
                          : element.collection == Collection::Rotextbox ? 2
                                                                        : 1;
        before.push_back(after.back().absent(counters[space]));
    }
    pushGroupStep(tr("Paste"), std::move(before), std::move(after));
    return created;
}

void DesignDocument::editObjects(const std::vector<ElementRef>& carriers, const QString& name,
                                 const std::function<void()>& change, StepGesture gesture) {
    // An empty list makes no step and never runs the change.
    if (carriers.empty())
        return;
    std::vector<ObjectSnapshot> before;
    before.reserve(carriers.size());
    for (const ElementRef carrier : carriers)
        before.push_back(ObjectSnapshot::take(design_, carrier));
    // The change must touch only the listed objects; anything else it changes is outside the
    // snapshots and cannot be undone.
    change();
    std::vector<ObjectSnapshot> after;
    after.reserve(carriers.size());
    for (const ElementRef carrier : carriers)
        after.push_back(ObjectSnapshot::take(design_, carrier));
    // A change that left every listed object as it was makes no step and sends no signal.
    if (after == before)
        return;
    pushGroupStep(name, std::move(before), std::move(after), std::move(gesture));
}

void DesignDocument::pushGroupStep(const QString& name, std::vector<ObjectSnapshot> before,
                                   std::vector<ObjectSnapshot> after, StepGesture gesture) {
    // push() runs redo() at once, which restores the after state already in place and sends
    // changed for each object; group steps always count as edits.
    undoStack_.push(new StateCommand<std::vector<ObjectSnapshot>>(
        name, true, std::move(before), std::move(after),
        [this](const std::vector<ObjectSnapshot>& snapshots) {
            // All objects are restored before any signal, so listeners never see a half-restored
            // group.
            for (const ObjectSnapshot& snapshot : snapshots)
                snapshot.restore(design_);
            for (const ObjectSnapshot& snapshot : snapshots)
                emit changed(snapshot.element());
        },
        std::move(gesture)));
}

void DesignDocument::editObject(ElementRef element, const QString& name,
                                const std::function<void()>& change, StepGesture gesture,
                                bool marksChanges) {
    // A missing element changes nothing and makes no step.
    if (!design_.contains(element))
        return;
    ObjectSnapshot before = ObjectSnapshot::take(design_, element);
    change();
    ObjectSnapshot after = ObjectSnapshot::take(design_, element);
    if (after == before)
        return;
    pushObjectStep(name, std::move(before), std::move(after), std::move(gesture), marksChanges);
}

void DesignDocument::pushObjectStep(const QString& name, ObjectSnapshot before,
                                    ObjectSnapshot after, StepGesture gesture, bool marksChanges) {
    // As with groups, push() runs redo(), so the after state is reapplied and changed is sent
    // through restoreObject.
    undoStack_.push(new StateCommand<ObjectSnapshot>(
        name, marksChanges, std::move(before), std::move(after),
        [this](const ObjectSnapshot& snapshot) { restoreObject(snapshot); }, std::move(gesture)));
}

void DesignDocument::restoreObject(const ObjectSnapshot& snapshot) {
    snapshot.restore(design_);
    emit changed(snapshot.element());
}

FormFileReader::Result DesignDocument::load(const QString& path, FormFileReader::Reading reading,
                                            const ReadFinisher& finish) {
    const FormFileReader::Result result = readForm(path, reading, finish);
    // opened is sent only for a successful read, after readForm has set the file name.
    if (result == FormFileReader::Result::Read)
        emit opened();
    return result;
}

FormFileReader::Result DesignDocument::readForm(const QString& path,
                                                FormFileReader::Reading reading,
                                                const ReadFinisher& finish) {
    // The objects go, the templates stay: the file is read into a copy of the design.
    Design loaded = design_;
    const FormFileReader::Result result = FormFileReader::read(path, loaded, reading);
    const bool read = result == FormFileReader::Result::Read;
    // The finisher runs only after a successful read, on the copy, before it takes the design's
    // place.
    if (read && finish)
        finish(loaded, path);
    restoreWholeDesign({loaded, read ? path : QString()}, read);
    // The history is cleared after the design is replaced, then the new state is made the clean
    // point.
    undoStack_.clear();
    markUnchanged();
    return result;
}

void DesignDocument::clear() {
    // Clearing a copy keeps what Design::clear leaves, such as the sheet format, so no
    // sheetFormatChanged is sent.
    Design empty = design_;
    empty.clear();
    restoreWholeDesign({empty, QString()}, false);
    undoStack_.clear();
    markUnchanged();
    emit cleared();
}

void DesignDocument::restoreWholeDesign(const WholeDesign& whole, bool replacesFormat) {
    design_ = whole.design;
    fileName_ = whole.fileName;
    // reset comes first, so sheetFormatChanged reaches listeners that already see the new design.
    emit reset();
    if (replacesFormat)
        emit sheetFormatChanged();
}

void DesignDocument::setSheetFormat(const SheetFormat& format) {
    // A step that does not mark changes; push() runs redo, which sets the format and sends
    // sheetFormatChanged.
    undoStack_.push(new StateCommand<SheetFormat>(
        tr("Sheet Format"), false, design_.SheetFormat, format,
        [this](const SheetFormat& kept) { restoreSheetFormat(kept); }));
}

void DesignDocument::setDataFile(const QString& path) {
    // The same path makes no step.
    if (path == design_.DataFile)
        return;
    undoStack_.push(
        new StateCommand<QString>(tr("Data File"), true, design_.DataFile, path,
                                  [this](const QString& kept) { restoreDataFile(kept); }));
}

void DesignDocument::restoreDataFile(const QString& path) {
    design_.DataFile = path;
    emit dataFileChanged();
}

void DesignDocument::restoreSheetFormat(const SheetFormat& format) {
    design_.SheetFormat = format;
    emit sheetFormatChanged();
}

void DesignDocument::adoptSheetFormat(const SheetFormat& format) {
    // Sets the format and sends sheetFormatChanged without a step or any change to the flag.
    restoreSheetFormat(format);
}

void DesignDocument::applyPrintRunSettings(bool cropMarks) {
    // Writes the field directly: no step, no signal, flag untouched.
    design_.SheetFormat = design_.SheetFormat.forPrintRun(cropMarks);
}

bool DesignDocument::save(const QString& path, QString* error) {
    // A failed write leaves the file name and the flag as they were.
    if (!FormFileWriter::save(path, design_, error))
        return false;
    // The name is set and the flag cleared before saved is sent, so listeners see both.
    fileName_ = path;
    markUnchanged();
    emit saved();
    return true;
}

FormFileReader::Result DesignDocument::loadRecovered(const QString& path,
                                                     const QString& originalName,
                                                     const ReadFinisher& finish) {
    // The pictures are where the form file it was edited from has them.
    const ReadFinisher finishAsOriginal = [&](Design& design, const QString&) {
        if (finish)
            finish(design, originalName);
    };
    const FormFileReader::Result result =
        readForm(path, FormFileReader::Reading::ExactCopy, finishAsOriginal);
    if (result == FormFileReader::Result::Read) {
        // readForm set the name to the copy's path and cleared the flag; both are overridden here,
        // and markChanged comes after so the flag ends set.
        fileName_ = originalName;
        markChanged();
        emit opened();
    }
    return result;
}

void DesignDocument::markChanged() {
    // Stays set until markUnchanged, so undoing back to the clean point does not clear it.
    markedChanged_ = true;
    updateChangesPending();
}

void DesignDocument::markUnchanged() {
    markedChanged_ = false;
    // The current index becomes the clean point that editedSinceClean measures from.
    undoStack_.setClean();
    updateChangesPending();
}

bool DesignDocument::editedSinceClean() const {
    const int clean = undoStack_.cleanIndex();
    if (clean < 0)
        return true; // the saved state's steps are gone: the design cannot be that state again
    const int index = undoStack_.index();
    // Command i moves the index from i to i+1, so the steps between the clean point and the
    // current index are checked in either direction: clean 3 and index 5 check steps 3 and 4;
    // index 1 checks steps 1 and 2.
    for (int i = std::min(clean, index); i < std::max(clean, index); ++i)
        if (marksChanges(undoStack_.command(i)))
            return true;
    return false;
}

void DesignDocument::updateChangesPending() {
    const bool pending = markedChanged_ || editedSinceClean();
    // modifiedChanged is sent only when the value turns.
    if (pending == changesPending_)
        return;
    changesPending_ = pending;
    emit modifiedChanged(pending);
}
