// The selected objects through the clipboard.
#include "editor/ObjectClipboard.h"

#include "base/AppState.h"
#include "document/DesignDocument.h"
#include "document/ObjectTransfer.h"
#include "editor/EditorSelection.h"
#include "editor/PlacementRules.h"
#include "editor/PropertyPanels.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

ObjectClipboard::ObjectClipboard(DesignDocument& document, AppState& state,
                                 EditorSelection& selection, PropertyPanels& panels,
                                 QObject* parent)
    : QObject(parent), document_(document), state_(state), selection_(selection), panels_(panels) {
    // Any new clipboard content, whether from this program or another, restarts the paste count,
    // so the next paste lands one step away again.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, [this] { pastes_ = 0; });
}

bool ObjectClipboard::canCopy() const {
    return !selection_.selectedObjects().empty();
}

bool ObjectClipboard::canPaste() const {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasFormat(ObjectTransfer::mimeType);
}

// The form-file bytes carry the objects; plain text is added only when they have some. The
// clipboard takes the QMimeData, and the count restarts so the first paste is one step away.
void ObjectClipboard::copy() {
    const std::vector<ElementRef> objects = selection_.selectedObjects();
    if (objects.empty())
        return;
    auto* data = new QMimeData;
    data->setData(ObjectTransfer::mimeType, ObjectTransfer::encode(document_.design(), objects));
    const QString text = ObjectTransfer::plainText(document_.design(), objects);
    if (!text.isEmpty())
        data->setText(text);
    QApplication::clipboard()->setMimeData(data);
    pastes_ = 0;
}

// Copying before removing puts the objects on the clipboard while they still exist; the selection
// and object panels are then cleared, since nothing selected remains.
void ObjectClipboard::cut() {
    const std::vector<ElementRef> objects = selection_.selectedObjects();
    if (objects.empty())
        return;
    copy();
    document_.removeAll(objects);
    selection_.clear();
    panels_.hideObjectPanels();
}

// The count rises before placing: with a step of s, the first paste after a copy lands s right and
// down, the third 3s.
void ObjectClipboard::paste() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasFormat(ObjectTransfer::mimeType))
        return;
    const std::optional<Design> objects =
        ObjectTransfer::decode(data->data(ObjectTransfer::mimeType));
    // Bytes that do not decode leave the design, selection and paste count as they were.
    if (!objects) {
        qWarning("The clipboard's objects are no form file; nothing was pasted.");
        return;
    }
    place(*objects, ++pastes_);
}

// Duplicate takes the objects straight from the design, leaves the clipboard and its paste count
// alone, and always moves one step.
void ObjectClipboard::duplicate() {
    const std::vector<ElementRef> objects = selection_.selectedObjects();
    if (objects.empty())
        return;
    place(ObjectTransfer::extract(document_.design(), objects), 1);
}

// The offset is the same across and down; when nothing is inserted the selection stays as it was.
// The last inserted object becomes the panel's object, and a Textbox entry whose index is also in
// Linebox gets end marks instead of handles.
void ObjectClipboard::place(const Design& objects, int steps) {
    const double offset = PlacementRules::placementStep(state_.GridSize) * steps;
    const std::vector<ElementRef> created = document_.insertCopies(objects, {offset, offset});
    if (created.empty())
        return;
    selection_.hideHandles();
    selection_.hideEndMarks();
    selection_.selectAll(created);
    const ElementRef current = created.back();
    panels_.showObjectPanel(document_, current);
    if (current.collection == Collection::Textbox &&
        document_.design().Linebox.contains(current.index)) {
        selection_.placeEndMarks();
        selection_.showEndMarks();
        return;
    }
    selection_.showHandlesAgain();
}
