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
    if (const auto* step = dynamic_cast<const DesignCommand*>(command))
        return step->marksChanges();
    for (int i = 0; i < command->childCount(); ++i)
        if (marksChanges(command->child(i)))
            return true;
    return false;
}

// FitShapeToCarrier: the drawn square or circle lies in its carrier label's box.
void fitShapeToCarrier(const ObjectParts& parts) {
    if (!parts.shape || !parts.label)
        return;
    parts.shape->Left = parts.label->Left;
    parts.shape->Top = parts.label->Top;
    parts.shape->Width = parts.label->Width;
    parts.shape->Height = parts.label->Height;
}

template <typename Part> void setBoxOf(Part& part, const QRectF& box) {
    part.Left = static_cast<float>(box.left());
    part.Top = static_cast<float>(box.top());
    part.Width = static_cast<float>(box.width());
    part.Height = static_cast<float>(box.height());
}

} // namespace

DesignDocument::DesignDocument(QObject* parent) : QObject(parent) {
    undoStack_.setUndoLimit(200);
    connect(&undoStack_, &QUndoStack::indexChanged, this, &DesignDocument::updateChangesPending);
}

DesignDocument::~DesignDocument() {
    // The stack empties itself on the way out; that is no change anyone must hear of.
    disconnect(&undoStack_, nullptr, this, nullptr);
}

std::optional<ElementRef> DesignDocument::create(ObjectKind kind) {
    return create(kind, [](const ObjectParts&) { return true; });
}

std::optional<ElementRef>
DesignDocument::create(ObjectKind kind, const std::function<bool(const ObjectParts&)>& setUp) {
    const qint16 counter = design_.counterOf(kind);
    const std::optional<ElementRef> element = design_.createObject(kind);
    if (!element)
        return std::nullopt;
    if (!setUp(design_.partsOf(*element))) {
        design_.removeObject(*element);
        emit changed(*element);
        return std::nullopt;
    }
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
        const ElementRef carrier = Design::carrierOf(element);
        if (design_.Shapebox.contains(carrier.index) && carrier.collection == Collection::Textbox)
            design_.bringToFront({Collection::Shapebox, carrier.index});
        design_.bringToFront(carrier);
    });
}

void DesignDocument::placeObject(ElementRef element, const QPointF& topLeft) {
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
        fitShapeToCarrier(parts);
    }
}

void DesignDocument::setBox(ElementRef element, const QRectF& box) {
    editObject(element, tr("Size"), [&] {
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
    editObject(element, name, [&] { edit(design_.partsOf(element)); });
}

void DesignDocument::typeText(ElementRef element, int session,
                              const std::function<void(const ObjectParts&)>& edit) {
    editObject(
        element, tr("Typing"), [&] { edit(design_.partsOf(element)); },
        StepGesture::typing(Design::carrierOf(element), session));
}

void DesignDocument::setStyle(ElementRef element, const QString& name,
                              const std::function<void(const ObjectParts&)>& edit) {
    editObject(
        element, name, [&] { edit(design_.partsOf(element)); }, {}, false);
}

void DesignDocument::setLocked(ElementRef element, bool locked) {
    editObject(element, locked ? tr("Lock") : tr("Unlock"),
               [&] { design_.setLocked(element, locked); });
}

void DesignDocument::nudge(ElementRef element,
                           const std::function<void(const ObjectParts&)>& edit) {
    editObject(
        element, tr("Nudge"), [&] { edit(design_.partsOf(element)); },
        StepGesture::nudge(Design::carrierOf(element)));
}

void DesignDocument::remove(ElementRef element) {
    editObject(element, tr("Remove"), [&] { design_.removeObject(element); });
}

void DesignDocument::bringToFront(ElementRef element) {
    editObject(element, tr("Bring to Front"), [&] { design_.bringToFront(element); });
}

void DesignDocument::moveObjects(const std::vector<std::pair<ElementRef, QPointF>>& places,
                                 const QString& name) {
    std::vector<ElementRef> moving;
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
    if (objects.size() != current.size() ||
        !std::is_permutation(objects.begin(), objects.end(), current.begin()))
        return;
    const auto firstMoved = std::mismatch(objects.begin(), objects.end(), current.begin()).first;
    const std::vector<ElementRef> rising(firstMoved, objects.end());
    editObjects(rising, name, [&] { design_.restack(rising); });
}

void DesignDocument::editObjects(const std::vector<ElementRef>& objects, const QString& name,
                                 const std::function<void()>& change) {
    if (objects.empty())
        return;
    std::vector<ObjectSnapshot> before;
    for (const ElementRef& element : objects)
        before.push_back(ObjectSnapshot::take(design_, element));
    change();
    std::vector<ObjectSnapshot> after;
    for (const ElementRef& element : objects)
        after.push_back(ObjectSnapshot::take(design_, element));
    if (after == before)
        return;
    undoStack_.push(new StateCommand<std::vector<ObjectSnapshot>>(
        name, true, std::move(before), std::move(after),
        [this](const std::vector<ObjectSnapshot>& snapshots) { restoreObjects(snapshots); }));
}

void DesignDocument::restoreObjects(const std::vector<ObjectSnapshot>& snapshots) {
    for (const ObjectSnapshot& snapshot : snapshots)
        snapshot.restore(design_);
    for (const ObjectSnapshot& snapshot : snapshots)
        emit changed(snapshot.element());
}

void DesignDocument::editObject(ElementRef element, const QString& name,
                                const std::function<void()>& change, StepGesture gesture,
                                bool marksChanges) {
    if (!design_.contains(element))
        return;
    ObjectSnapshot before = ObjectSnapshot::take(design_, element);
    change();
    ObjectSnapshot after = ObjectSnapshot::take(design_, element);
    if (after == before)
        return;
    pushObjectStep(name, std::move(before), std::move(after), gesture, marksChanges);
}

void DesignDocument::pushObjectStep(const QString& name, ObjectSnapshot before,
                                    ObjectSnapshot after, StepGesture gesture, bool marksChanges) {
    undoStack_.push(new StateCommand<ObjectSnapshot>(
        name, marksChanges, std::move(before), std::move(after),
        [this](const ObjectSnapshot& snapshot) { restoreObject(snapshot); }, gesture));
}

void DesignDocument::restoreObject(const ObjectSnapshot& snapshot) {
    snapshot.restore(design_);
    emit changed(snapshot.element());
}

FormFileReader::Result DesignDocument::load(const QString& path, FormFileReader::Reading reading,
                                            const ReadFinisher& finish) {
    const FormFileReader::Result result = readForm(path, reading, finish);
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
    if (read && finish)
        finish(loaded, path);
    restoreWholeDesign({loaded, read ? path : QString()}, read);
    undoStack_.clear();
    markUnchanged();
    return result;
}

void DesignDocument::clear() {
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
    emit reset();
    if (replacesFormat)
        emit sheetFormatChanged();
}

void DesignDocument::setSheetFormat(const SheetFormat& format) {
    undoStack_.push(new StateCommand<SheetFormat>(
        tr("Sheet Format"), false, design_.SheetFormat, format,
        [this](const SheetFormat& kept) { restoreSheetFormat(kept); }));
}

void DesignDocument::restoreSheetFormat(const SheetFormat& format) {
    design_.SheetFormat = format;
    emit sheetFormatChanged();
}

void DesignDocument::adoptSheetFormat(const SheetFormat& format) {
    restoreSheetFormat(format);
}

void DesignDocument::applyPrintRunSettings(bool cropMarks) {
    design_.SheetFormat = design_.SheetFormat.forPrintRun(cropMarks);
}

bool DesignDocument::save(const QString& path, QString* error) {
    if (!FormFileWriter::save(path, design_, error))
        return false;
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
        fileName_ = originalName;
        markChanged();
        emit opened();
    }
    return result;
}

void DesignDocument::markChanged() {
    markedChanged_ = true;
    updateChangesPending();
}

void DesignDocument::markUnchanged() {
    markedChanged_ = false;
    undoStack_.setClean();
    updateChangesPending();
}

bool DesignDocument::editedSinceClean() const {
    const int clean = undoStack_.cleanIndex();
    if (clean < 0)
        return true; // the saved state's steps are gone: the design cannot be that state again
    const int index = undoStack_.index();
    for (int i = std::min(clean, index); i < std::max(clean, index); ++i)
        if (marksChanges(undoStack_.command(i)))
            return true;
    return false;
}

void DesignDocument::updateChangesPending() {
    const bool pending = markedChanged_ || editedSinceClean();
    if (pending == changesPending_)
        return;
    changesPending_ = pending;
    emit modifiedChanged(pending);
}
