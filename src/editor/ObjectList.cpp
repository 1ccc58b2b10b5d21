// The objects list and its two-way link with the canvas selection.
#include "editor/ObjectList.h"

#include "document/DesignDocument.h"
#include "editor/EditorSelection.h"
#include "editor/PropertyPanels.h"

#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Entry texts longer than 30 characters are cut to 29 and an ellipsis.
constexpr int longestText = 30;

QString kindName(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::Text:
        return ObjectList::tr("Text");
    case ObjectKind::Barcode:
        return ObjectList::tr("Bar Code");
    case ObjectKind::Postnet:
        return ObjectList::tr("PostNet Code");
    case ObjectKind::Line:
        return ObjectList::tr("Line");
    case ObjectKind::Square:
        return ObjectList::tr("Square");
    case ObjectKind::Circle:
        return ObjectList::tr("Circle");
    case ObjectKind::Image:
        return ObjectList::tr("Image");
    case ObjectKind::RotatedText:
        break;
    }
    // Rotated text falls out of the switch and ends here, as would any value the switch does not
    // name.
    return ObjectList::tr("Rotated Text");
}

// The first line that holds something, cut to a length a list shows.
QString shortText(const QString& text) {
    // Compiled once: the list is filled anew after every change of a large design.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    // A text made only of blank lines gives an empty string, so its entry shows the kind name
    // alone.
    QString first;
    for (const QString& line : text.split(lineEnd)) {
        first = line.simplified();
        if (!first.isEmpty())
            break;
    }
    // A 45-character first line becomes its first 29 characters plus the ellipsis, 30 in all.
    if (first.size() > longestText)
        first = first.left(longestText - 1) + u'\u2026';
    return first;
}

} // namespace

ObjectList::ObjectList(DesignDocument& document, EditorSelection& selection, PropertyPanels& panels,
                       QWidget* parent)
    : QFrame(parent), document_(document), selection_(selection), panels_(panels) {
    setObjectName(QStringLiteral("Objectframe"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(tr("Objects, topmost first"), this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("Objectlist"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    caption->setBuddy(list_);
    layout->addWidget(caption);
    layout->addWidget(list_, 1);
    // Only a change the user made: load() changes the current entry with the signals blocked.
    connect(list_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            select(item);
    });
    // The list is filled once at construction; later changes show only through further calls to
    // load().
    load();
}

// Images are named by the file name of their Tag path, rotated texts and the remaining
// text-bearing labels by their caption's first line; line, square and circle carriers have no
// text. An empty text leaves the kind name alone, and a locked object gets " (locked)" at the end.
QString ObjectList::entryText(const Design& design, ElementRef object) {
    const ObjectKind kind = design.kindOf(object);
    QString text;
    switch (object.collection) {
    case Collection::Graphicsbox:
        text = QFileInfo(design.Graphicsbox.at(object.index)->Tag).fileName();
        break;
    case Collection::Rotextbox:
        text = shortText(design.Rotextbox.at(object.index)->Caption);
        break;
    default:
        if (kind != ObjectKind::Line && kind != ObjectKind::Square && kind != ObjectKind::Circle)
            text = shortText(design.Textbox.at(object.index)->Caption);
        break;
    }
    QString entry = text.isEmpty() ? kindName(kind) : kindName(kind) + QStringLiteral(": ") + text;
    if (design.isLocked(object))
        entry += tr(" (locked)");
    return entry;
}

void ObjectList::load() {
    const Design& design = document_.design();
    std::vector<ElementRef> objects = design.objectOrder();
    // Reversing the object order gives the list its topmost-first order, and shown_ keeps it, so
    // row r always stands for shown_[r].
    std::reverse(objects.begin(), objects.end());
    // With signals blocked, neither clearing nor re-marking calls select().
    const QSignalBlocker quiet(list_);
    // The list is rebuilt only when the objects or their order differ; otherwise only the texts
    // are rewritten in place, which keeps the items and their scroll position.
    if (objects != shown_) {
        list_->clear();
        shown_ = objects;
        for (const ElementRef& object : objects)
            list_->addItem(entryText(design, object));
    } else {
        for (int row = 0; row < list_->count(); ++row)
            list_->item(row)->setText(entryText(design, shown_[row]));
    }
    // The selected rows marked at once, the last of them current and in view.
    std::vector<ElementRef> selected = selection_.selectedObjects();
    // Sorting lets each row be tested with binary_search.
    std::sort(selected.begin(), selected.end());
    QItemSelection marked;
    int last = -1;
    for (int row = 0; row < int(shown_.size()); ++row) {
        if (!std::binary_search(selected.begin(), selected.end(), shown_[row]))
            continue;
        const QModelIndex index = list_->model()->index(row, 0);
        marked.select(index, index);
        last = row;
    }
    QItemSelectionModel* selection = list_->selectionModel();
    // The current index is set with NoUpdate so it does not change the selection; the next call
    // then replaces the whole selection with the marked rows. With objects at rows 2 and 5
    // selected, both are marked and row 5 is current and scrolled into view.
    selection->setCurrentIndex(last < 0 ? QModelIndex() : list_->model()->index(last, 0),
                               QItemSelectionModel::NoUpdate);
    selection->select(marked, QItemSelectionModel::ClearAndSelect);
    if (last >= 0)
        list_->scrollToItem(list_->item(last));
}

// As a click on the object on the canvas selects it: its handles (a line's end marks) and its
// panel.
void ObjectList::select(QListWidgetItem* item) {
    // Guards against a row that no longer matches shown_ or an object that has left the design
    // before the next load().
    const int row = list_->row(item);
    if (row < 0 || row >= int(shown_.size()) || !document_.design().contains(shown_[row]))
        return;
    const ElementRef element = shown_[row];
    selection_.hideHandles();
    selection_.hideEndMarks();
    // Choosing the already selected object again keeps its panel as it is, but its handles or end
    // marks are still shown again, since they were hidden just above.
    if (selection_.selectedObject() != element) {
        selection_.select(element);
        if (element.collection != Collection::Rotextbox)
            selection_.takeAspectRatio();
        panels_.showObjectPanel(document_, element);
    }
    if (element.collection == Collection::Textbox &&
        document_.design().Linebox.contains(element.index)) {
        selection_.placeEndMarks();
        selection_.showEndMarks();
    } else {
        selection_.showHandlesAgain();
    }
}
