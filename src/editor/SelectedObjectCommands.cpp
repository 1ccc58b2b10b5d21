// Keyboard, removal, lock, snap, undo and redo on the selected object.
#include "editor/SelectedObjectCommands.h"

#include "base/AppState.h"
#include "base/Prompts.h"
#include "document/DesignDocument.h"
#include "editor/EditorSelection.h"
#include "editor/GraphicsPanel.h"
#include "editor/PlacementRules.h"
#include "editor/PropertyPanels.h"
#include "editor/TextPanel.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

constexpr int smallStep = 12;

// The text of a focused text entry, or none when the focus is elsewhere.
std::optional<QString> textEntryText(const QWidget* widget) {
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return line->text();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return plain->toPlainText();
    if (const auto* rich = qobject_cast<const QTextEdit*>(widget))
        return rich->toPlainText();
    return std::nullopt;
}

bool isWithin(const QObject* object, const QWidget& ancestor) {
    for (; object; object = object->parent())
        if (object == &ancestor)
            return true;
    return false;
}

void setLineEnds(LinePart& line, const QLineF& ends) {
    line.X1 = static_cast<float>(ends.x1());
    line.Y1 = static_cast<float>(ends.y1());
    line.X2 = static_cast<float>(ends.x2());
    line.Y2 = static_cast<float>(ends.y2());
}

} // namespace

SelectedObjectCommands::SelectedObjectCommands(const Context& context)
    : QObject(&context.editor), c_(context) {
    qApp->installEventFilter(this);
    connect(&c_.document, &DesignDocument::changed, this, [this](ElementRef element) {
        if (travelling_)
            touched_.push_back(element);
    });
}

bool SelectedObjectCommands::eventFilter(QObject* watched, QEvent* event) {
    // The editor sees every key before its controls do, and each key once although it travels
    // up the parents.
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWidgetType() ||
        watched != QApplication::focusWidget() || !isWithin(watched, c_.editor) || !keysEnabled_)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!isArrow(key->key())) {
        if (type == QEvent::KeyRelease && !key->isAutoRepeat())
            keyReleased(*key);
        return false;
    }
    // An arrow key held down moves once, at its release. A window system that repeats a held
    // key as release and press pairs without saying so gives the pair one time stamp.
    if (type == QEvent::KeyPress) {
        const bool repeated =
            key->isAutoRepeat() || (key->timestamp() != 0 && key->key() == lastRelease_.key &&
                                    key->timestamp() == lastRelease_.timestamp);
        if (!repeated)
            pressedArrows_.insert(key->key());
        return false;
    }
    if (key->isAutoRepeat())
        return false;
    lastRelease_ = {key->key(), key->timestamp()};
    if (pressedArrows_.remove(key->key()))
        keyReleased(*key);
    return false;
}

bool SelectedObjectCommands::isArrow(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

bool SelectedObjectCommands::usesArrowKeys(const QWidget* widget) {
    // Lists, entries, spin boxes and sliders move their own cursor or choice with the arrows.
    return qobject_cast<const QAbstractItemView*>(widget) ||
           qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) ||
           qobject_cast<const QAbstractSlider*>(widget) || textEntryText(widget).has_value();
}

void SelectedObjectCommands::keyReleased(const QKeyEvent& key) {
    const QWidget* focus = QApplication::focusWidget();
    // Fields that take numbers for the object keep every key, Delete included.
    if (focus && focus->property("keepsKeys").toBool())
        return;
    const std::optional<QString> text = textEntryText(focus);
    if (key.key() == Qt::Key_Delete && (!text || text->isEmpty())) {
        removeObject();
        return;
    }
    if (text && focus->property("Tag").toString() == u"input")
        return; // typing in a panel's text entry never moves objects
    if (!c_.selection.selectedObject() ||
        !c_.document.design().contains(*c_.selection.selectedObject()))
        return;
    const bool modified =
        key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const int step = modified ? c_.state.GridSize : smallStep;
    if (!isArrow(key.key())) {
        // Any other key shows the markers again; only a line's are left unmarked by it.
        showSelectionAgain(false);
        return;
    }
    // A key that the focused control uses is its own: it never reaches the object too.
    if (usesArrowKeys(focus))
        return;
    nudge(key.key(), step);
    showSelectionAgain(true);
}

void SelectedObjectCommands::nudge(int key, int step) {
    const int direction = key == Qt::Key_Left || key == Qt::Key_Up ? -1 : 1;
    const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
    const auto moved = [&](float value) {
        return static_cast<float>(PlacementRules::nudge(value, direction, step).value_or(value));
    };
    const auto edit = [&](const ObjectParts& parts) {
        if (parts.line) {
            // Both ends alike; the carrier label is fitted around the line again.
            float& first = across ? parts.line->X1 : parts.line->Y1;
            float& second = across ? parts.line->X2 : parts.line->Y2;
            first = moved(first);
            second = moved(second);
            PlacementRules::fitCarrierToLine(*parts.label, *parts.line);
            return;
        }
        auto place = [&](float& left, float& top) {
            if (across)
                left = moved(left);
            else
                top = moved(top);
        };
        if (parts.image)
            place(parts.image->Left, parts.image->Top);
        else if (parts.rotated)
            place(parts.rotated->Left, parts.rotated->Top);
        else if (parts.label) {
            place(parts.label->Left, parts.label->Top);
            // A square's or circle's figure keeps to its carrier label's place.
            if (parts.shape) {
                parts.shape->Left = parts.label->Left;
                parts.shape->Top = parts.label->Top;
            }
        }
    };
    if (c_.selection.severalSelected())
        c_.document.nudgeAll(c_.selection.selectedObjects(), edit);
    else
        c_.document.nudge(*c_.selection.selectedObject(), edit);
}

// After a key, a snap or an undo: the markers around the object where it now is. Handles mark
// the design changed; end marks only when the line was changed.
void SelectedObjectCommands::showSelectionAgain(bool lineChanged) {
    const std::optional<ElementRef> element = c_.selection.selectedObject();
    if (!element)
        return;
    if (element->collection == Collection::Textbox &&
        c_.document.design().Linebox.contains(element->index)) {
        c_.selection.placeEndMarks();
        c_.selection.showEndMarks();
        if (lineChanged)
            c_.document.markChanged();
        return;
    }
    c_.selection.showHandlesAgain();
}

QString SelectedObjectCommands::removalQuestion(ElementRef element) const {
    const QString start = QStringLiteral("Are you sure you want to delete this ");
    if (element.collection == Collection::Graphicsbox)
        return start + QStringLiteral("graphics object (") + c_.panels.graphics().fileName() +
               QStringLiteral(")?");
    const ObjectKind kind = c_.document.design().kindOf(element);
    if (kind == ObjectKind::Text) {
        const QString typed = c_.panels.text().entryText();
        return start + QStringLiteral("text object (") +
               (typed.isEmpty() ? QStringLiteral("empty") : typed) + QStringLiteral(")?");
    }
    const std::pair<ObjectKind, const char*> kinds[] = {
        {ObjectKind::Barcode, "bar code object?"},
        {ObjectKind::Postnet, "Postnet object?"},
        {ObjectKind::Circle, "Circle/Oval object?"},
        {ObjectKind::Square, "Square/Rectangle object?"},
        {ObjectKind::Line, "Line object?"},
        {ObjectKind::RotatedText, "Rotatable Text object?"}};
    for (const auto& [named, question] : kinds)
        if (kind == named)
            return start + QLatin1String(question);
    return {};
}

void SelectedObjectCommands::removeObject() {
    const std::optional<ElementRef> element = c_.selection.selectedObject();
    if (!element || !c_.document.design().contains(*element))
        return;
    if (c_.selection.severalSelected()) {
        removeObjects();
        return;
    }
    const QString question = removalQuestion(*element);
    const bool image = element->collection == Collection::Graphicsbox;
    bool removed = false;
    if (!question.isEmpty()) {
        const bool ok = c_.prompts.message(question, c_.state.AppTitle, Prompts::Icon::Question,
                                           Prompts::Buttons::OkCancel) == Prompts::Answer::Ok;
        if (!ok && !image)
            return;
        if (ok) {
            c_.document.remove(*element);
            removed = true;
        }
    }
    c_.selection.hideHandles();
    c_.selection.hideEndMarks();
    c_.panels.hideObjectPanels();
    c_.panels.closeTextEditing();
    // A cancelled image stays the selection, without its handles and panel.
    if (removed)
        c_.selection.clear();
}

void SelectedObjectCommands::removeObjects() {
    const std::vector<ElementRef> objects = c_.selection.selectedObjects();
    const QString question =
        QStringLiteral("Are you sure you want to delete these %1 objects?").arg(objects.size());
    if (c_.prompts.message(question, c_.state.AppTitle, Prompts::Icon::Question,
                           Prompts::Buttons::OkCancel) != Prompts::Answer::Ok)
        return;
    c_.document.removeAll(objects);
    c_.panels.hideObjectPanels();
    c_.panels.closeTextEditing();
    c_.selection.clear();
}

void SelectedObjectCommands::selectAllObjects() {
    std::vector<ElementRef> objects;
    for (const ElementRef element : c_.document.design().stackingOrder())
        if (element.collection != Collection::Shapebox && element.collection != Collection::Linebox)
            objects.push_back(element); // a figure comes with its carrier label
    if (objects.empty())
        return;
    c_.keyboardSink.setFocus();
    c_.selection.hideHandles();
    c_.selection.hideEndMarks();
    c_.selection.selectAll(objects);
    c_.selection.takeAspectRatio();
    c_.panels.showObjectPanel(c_.document, objects.back());
    showSelectionAgain(false);
}

void SelectedObjectCommands::setLocked(bool checked) {
    const std::optional<ElementRef> element = c_.selection.selectedObject();
    if (!element || !c_.document.design().contains(*element)) {
        c_.lockedCommand.setChecked(!checked);
        return;
    }
    c_.document.setLocked(*element, checked);
}

void SelectedObjectCommands::snapToGrid() {
    c_.keyboardSink.setFocus();
    const std::optional<ElementRef> element = c_.selection.selectedObject();
    if (!element || !c_.document.design().contains(*element))
        return;
    // Only the panel of the selected object's kind is visible, so the button pressed is that
    // kind's; each kind snaps by its own rule.
    const int grid = c_.state.GridSize;
    const Design& design = c_.document.design();
    const bool line =
        design.Linebox.contains(element->index) && element->collection == Collection::Textbox;
    const bool shape =
        design.Shapebox.contains(element->index) && element->collection == Collection::Textbox;
    if (line) {
        const LinePart& part = *design.Linebox.at(element->index);
        const std::optional<QLineF> snapped =
            PlacementRules::snapLineEnds(QLineF(part.X1, part.Y1, part.X2, part.Y2), grid);
        if (!snapped)
            return;
        c_.document.setProperties(*element, tr("Snap to Grid"), [&](const ObjectParts& parts) {
            setLineEnds(*parts.line, *snapped);
            PlacementRules::fitCarrierToLine(*parts.label, *parts.line);
        });
        showSelectionAgain(true);
        return;
    }
    const QRectF box = design.box(*element);
    const std::optional<QRectF> snapped = shape ? PlacementRules::snapSizeAndCorner(box, grid)
                                                : PlacementRules::snapCorner(box, grid);
    if (!snapped)
        return;
    c_.document.setBox(*element, *snapped);
    showSelectionAgain(true);
}

void SelectedObjectCommands::undo() {
    travel(true);
}

void SelectedObjectCommands::redo() {
    travel(false);
}

void SelectedObjectCommands::travel(bool back) {
    touched_.clear();
    QUndoStack& stack = c_.document.undoStack();
    if (back ? !stack.canUndo() : !stack.canRedo())
        return;
    travelling_ = true;
    back ? stack.undo() : stack.redo();
    travelling_ = false;
    c_.selection.hideHandles();
    c_.selection.hideEndMarks();
    // The step's objects that are still there become the selection, the last one current.
    std::vector<ElementRef> touched;
    for (const ElementRef element : std::exchange(touched_, {}))
        if (c_.document.design().contains(element) &&
            std::find(touched.begin(), touched.end(), element) == touched.end())
            touched.push_back(element);
    if (touched.empty()) {
        c_.panels.hideObjectPanels();
        c_.selection.clear();
        c_.document.markChanged();
        return;
    }
    c_.selection.selectAll(touched);
    c_.selection.takeAspectRatio();
    // Showing the panel must not write to the object: a new step would end the redo history.
    c_.panels.showObjectPanel(c_.document, touched.back());
    showSelectionAgain(true);
}
