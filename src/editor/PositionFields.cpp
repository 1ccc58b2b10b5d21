// The position and size fields and what Enter in them does to the selected object.
#include "editor/PositionFields.h"

#include "base/NumberRules.h"
#include "base/Prompts.h"
#include "document/ArrangeSteps.h"
#include "document/DesignDocument.h"
#include "document/ObjectArrangement.h"
#include "editor/EditorSelection.h"
#include "editor/PropertyPanels.h"
#include "editor/RotatedPanelCommands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

namespace {

// The rotation list's entries in this order, so an entry's index is its index here.
constexpr int angles[] = {0, 90, 180, 270};

// Only these kinds get a writable width and height, and only when one of them is the sole
// selection.
bool hasFreeSize(ObjectKind kind) {
    return kind == ObjectKind::Image || kind == ObjectKind::Square || kind == ObjectKind::Circle;
}

const QString title = QStringLiteral("Position and Size");

} // namespace

// Puts X and Y on the first grid row and W and H on the second, with the unit to their right. The
// third row holds either the rotation list or the proportions box; they share cells, and load
// never shows both.
PositionFields::PositionFields(DesignDocument& document, EditorSelection& selection,
                               PropertyPanels& panels, Prompts& prompts, QWidget* parent)
    : QFrame(parent), document_(document), selection_(selection), panels_(panels),
      prompts_(prompts) {
    setObjectName(QStringLiteral("Positionframe"));
    setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    const struct {
        const char* name;
        const char* caption;
        const char* tip;
    } fields[] = {
        {"Xfield", "X", "Distance of the object's left edge from the label's left edge"},
        {"Yfield", "Y", "Distance of the object's top edge from the label's top edge"},
        {"Widthfield", "W", "Width of the object"},
        {"Heightfield", "H", "Height of the object"},
    };
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QLabel(tr(fields[i].caption), this);
        fields_[i] = new QLineEdit(this);
        fields_[i]->setObjectName(QLatin1String(fields[i].name));
        fields_[i]->setToolTip(tr(fields[i].tip));
        fields_[i]->setProperty("keepsKeys", true);
        caption->setBuddy(fields_[i]);
        grid->addWidget(caption, i / 2, (i % 2) * 2);
        grid->addWidget(fields_[i], i / 2, (i % 2) * 2 + 1);
        // Enter in any of the four fields applies every field that was typed in, not just that
        // one.
        connect(fields_[i], &QLineEdit::returnPressed, this, &PositionFields::apply);
    }
    unit_ = new QLabel(this);
    unit_->setObjectName(QStringLiteral("Unitlabel"));
    grid->addWidget(unit_, 0, 4);
    rotationLabel_ = new QLabel(tr("Rotation"), this);
    rotation_ = new QComboBox(this);
    rotation_->setObjectName(QStringLiteral("Rotationlist"));
    for (int angle : angles)
        rotation_->addItem(QStringLiteral("%1\u00b0").arg(angle));
    rotationLabel_->setBuddy(rotation_);
    grid->addWidget(rotationLabel_, 2, 0, 1, 2);
    grid->addWidget(rotation_, 2, 2, 1, 2);
    connect(rotation_, &QComboBox::activated, this, &PositionFields::chooseRotation);
    keepProportions_ = new QCheckBox(tr("Keep proportions"), this);
    keepProportions_->setObjectName(QStringLiteral("Keepproportions"));
    keepProportions_->setChecked(true);
    grid->addWidget(keepProportions_, 2, 0, 1, 5);
    load();
}

// Inches only when InchesFlag is set and MillimetersFlag is not; any other mix means millimetres.
double PositionFields::unitFactor() const {
    const SheetFormat& format = document_.sheetFormat();
    return format.InchesFlag && !format.MillimetersFlag ? Twips::perInch : Twips::perMillimetre;
}

// Remembers the selected objects' carriers and the bounds of their figure boxes in shown_ and
// shownBox_, which apply and chooseRotation later act on.
void PositionFields::load() {
    const Design& design = document_.design();
    unit_->setText(unitFactor() == Twips::perInch ? tr("in") : tr("mm"));
    std::vector<ElementRef> carriers;
    std::vector<QRectF> figures;
    for (const ElementRef element : selection_.selectedObjects()) {
        carriers.push_back(Design::carrierOf(element));
        figures.push_back(ArrangeSteps::figureBox(design, carriers.back()));
    }
    const QRectF box = ObjectArrangement::boundsOf(figures);
    // Typing goes on while the objects it is for stay as they were.
    const bool sameObjects = carriers == shown_ && box == shownBox_;
    shown_ = carriers;
    shownBox_ = box;
    const bool one = carriers.size() == 1;
    const ObjectKind kind = one ? design.kindOf(carriers.front()) : ObjectKind::Text;
    const double values[] = {box.x(), box.y(), box.width(), box.height()};
    for (int i = 0; i < 4; ++i) {
        QLineEdit* field = fields_[i];
        field->setEnabled(!carriers.empty());
        // With several objects the kind stays Text, so W and H are read-only and only X and Y can
        // be typed.
        field->setReadOnly(i >= Width && !(one && hasFreeSize(kind)));
        if (sameObjects && field->isModified())
            continue;
        field->setText(carriers.empty() ? QString()
                                        : NumberRules::lengthText(values[i] / unitFactor()));
    }
    const bool rotated = one && kind == ObjectKind::RotatedText;
    rotationLabel_->setVisible(rotated);
    rotation_->setVisible(rotated);
    if (rotated) {
        const QSignalBlocker quiet(rotation_);
        // An angle missing from angles makes find return the end, index 4, which % 4 turns into
        // the 0° entry.
        const int angle = design.Rotextbox.at(carriers.front().index)->Angle;
        rotation_->setCurrentIndex(
            int(std::find(std::begin(angles), std::end(angles), angle) - std::begin(angles)) % 4);
    }
    keepProportions_->setVisible(one && kind == ObjectKind::Image);
}

// Commas are dropped before parsing, so 1,000 reads as 1000. The number times the unit factor is
// rounded half to even. A non-number, an infinite value or 1e7 twips or more gives the message,
// puts focus on that field and returns no value.
std::optional<double> PositionFields::typedTwips(Field field) {
    QString text = fields_[field]->text();
    const std::optional<double> value = NumberRules::strictNumber(text.remove(u','));
    if (value && std::isfinite(*value) && std::abs(*value * unitFactor()) < 1e7)
        return double(NumberRules::roundHalfEven(*value * unitFactor()));
    static const char* const names[] = {"X", "Y", "the width", "the height"};
    prompts_.message(tr("Please type a number of %1 for %2.")
                         .arg(unitFactor() == Twips::perInch ? tr("inches") : tr("millimetres"),
                              tr(names[field])),
                     title, Prompts::Icon::Exclamation);
    fields_[field]->setFocus();
    return std::nullopt;
}

void PositionFields::apply() {
    const Design& design = document_.design();
    // Nothing happens when any remembered object is gone from the design, so Enter never acts on
    // objects that are no longer there.
    if (shown_.empty() || !std::all_of(shown_.begin(), shown_.end(), [&](ElementRef element) {
            return design.contains(element);
        }))
        return;
    const ElementRef first = shown_.front();
    // One object is measured afresh; a group uses the box remembered by load, which is what its
    // fields show.
    const QRectF figure = shown_.size() == 1 ? ArrangeSteps::figureBox(design, first) : shownBox_;
    double values[] = {figure.x(), figure.y(), figure.width(), figure.height()};
    bool typed[4] = {};
    // Only edited, writable fields are read. The first bad one returns before any change, leaving
    // the others as typed.
    for (Field field : {X, Y, Width, Height}) {
        typed[field] = fields_[field]->isModified() && !fields_[field]->isReadOnly();
        if (!typed[field])
            continue;
        const std::optional<double> value = typedTwips(field);
        if (!value)
            return;
        values[field] = *value;
    }
    // Example: a 2000 × 1000 picture with only the width typed as 3000 gets a height of 1500;
    // typing both keeps both as typed.
    const bool proportional = first.collection == Collection::Graphicsbox &&
                              keepProportions_->isChecked() && figure.width() > 0 &&
                              figure.height() > 0;
    if (proportional && typed[Width] && !typed[Height])
        values[Height] =
            double(NumberRules::roundHalfEven(values[Width] * figure.height() / figure.width()));
    if (proportional && typed[Height] && !typed[Width])
        values[Width] =
            double(NumberRules::roundHalfEven(values[Height] * figure.width() / figure.height()));
    // Checked only when a size was typed, so moving an object never raises this message.
    if ((typed[Width] || typed[Height]) && (values[Width] <= 0 || values[Height] <= 0)) {
        prompts_.message(tr("The width and the height must be more than 0."), title,
                         Prompts::Icon::Exclamation);
        return;
    }
    const QRectF wanted(values[X], values[Y], values[Width], values[Height]);
    // A group only moves by the offset of its bounds. A single object with a new size gets the
    // whole wanted box. With only a new corner, it moves its own box by the figure's offset, not
    // to the typed point.
    if (shown_.size() > 1)
        moveGroup(wanted.topLeft() - figure.topLeft());
    else if (wanted.size() != figure.size())
        document_.setBox(first, wanted);
    else if (wanted.topLeft() != figure.topLeft())
        document_.move(first, design.box(first).topLeft() + (wanted.topLeft() - figure.topLeft()));
    // Clearing the edited marks lets load overwrite every field with the new values.
    for (QLineEdit* field : fields_)
        field->setModified(false);
    selection_.showMarkersAgain();
    load();
}

// Locked objects stay put while the rest move by the offset, all in one moveObjects call named
// Move; a zero offset does nothing.
void PositionFields::moveGroup(const QPointF& offset) {
    if (offset.isNull())
        return;
    const Design& design = document_.design();
    std::vector<std::pair<ElementRef, QPointF>> places;
    for (const ElementRef carrier : shown_)
        if (!design.isLocked(carrier))
            places.emplace_back(carrier, design.box(carrier).topLeft() + offset);
    document_.moveObjects(places, tr("Move"));
}

// Acts only on a single rotated text still in the design. Its size follows the new angle within
// the same property change.
void PositionFields::chooseRotation(int entry) {
    if (shown_.size() != 1 || shown_.front().collection != Collection::Rotextbox ||
        !document_.design().contains(shown_.front()))
        return;
    document_.setProperties(shown_.front(), tr("Rotation"), [&](const ObjectParts& parts) {
        parts.rotated->Angle = angles[entry];
        RotatedPanelCommands::sizeByRotation(*parts.rotated);
    });
    // The panel's own rotation list shows the new angle.
    panels_.showObjectPanel(document_, shown_.front());
    selection_.showMarkersAgain();
    load();
}
