// The position and size fields and what Enter in them does to the selected object.
#include "editor/PositionFields.h"

#include "base/NumberRules.h"
#include "base/Prompts.h"
#include "document/ArrangeSteps.h"
#include "document/DesignDocument.h"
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

constexpr int angles[] = {0, 90, 180, 270};

bool hasFreeSize(ObjectKind kind) {
    return kind == ObjectKind::Image || kind == ObjectKind::Square || kind == ObjectKind::Circle;
}

const QString title = QStringLiteral("Position and Size");

} // namespace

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

double PositionFields::unitFactor() const {
    const SheetFormat& format = document_.sheetFormat();
    return format.InchesFlag && !format.MillimetersFlag ? Twips::perInch : Twips::perMillimetre;
}

void PositionFields::load() {
    const std::vector<ElementRef> selected = selection_.selectedObjects();
    const Design& design = document_.design();
    unit_->setText(unitFactor() == Twips::perInch ? tr("in") : tr("mm"));
    const bool one = selected.size() == 1 && design.contains(selected.front());
    const std::optional<ElementRef> element =
        one ? std::optional(Design::carrierOf(selected.front())) : std::nullopt;
    const QRectF box = element ? ArrangeSteps::figureBox(design, *element) : QRectF();
    // Typing goes on while the object it is for stays as it was.
    const bool sameObject = element == shown_ && box == shownBox_;
    shown_ = element;
    shownBox_ = box;
    const ObjectKind kind = element ? design.kindOf(*element) : ObjectKind::Text;
    const double values[] = {box.x(), box.y(), box.width(), box.height()};
    for (int i = 0; i < 4; ++i) {
        QLineEdit* field = fields_[i];
        field->setEnabled(element.has_value());
        field->setReadOnly(i >= Width && !hasFreeSize(kind));
        if (sameObject && field->isModified())
            continue;
        field->setText(element ? NumberRules::lengthText(values[i] / unitFactor()) : QString());
    }
    const bool rotated = element && kind == ObjectKind::RotatedText;
    rotationLabel_->setVisible(rotated);
    rotation_->setVisible(rotated);
    if (rotated) {
        const QSignalBlocker quiet(rotation_);
        const int angle = design.Rotextbox.at(element->index)->Angle;
        rotation_->setCurrentIndex(
            int(std::find(std::begin(angles), std::end(angles), angle) - std::begin(angles)) % 4);
    }
    keepProportions_->setVisible(element && kind == ObjectKind::Image);
}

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
    if (!shown_ || !document_.design().contains(*shown_))
        return;
    const Design& design = document_.design();
    const QRectF figure = ArrangeSteps::figureBox(design, *shown_);
    double values[] = {figure.x(), figure.y(), figure.width(), figure.height()};
    bool typed[4] = {};
    for (Field field : {X, Y, Width, Height}) {
        typed[field] = fields_[field]->isModified() && !fields_[field]->isReadOnly();
        if (!typed[field])
            continue;
        const std::optional<double> value = typedTwips(field);
        if (!value)
            return;
        values[field] = *value;
    }
    const bool proportional = shown_->collection == Collection::Graphicsbox &&
                              keepProportions_->isChecked() && figure.width() > 0 &&
                              figure.height() > 0;
    if (proportional && typed[Width] && !typed[Height])
        values[Height] =
            double(NumberRules::roundHalfEven(values[Width] * figure.height() / figure.width()));
    if (proportional && typed[Height] && !typed[Width])
        values[Width] =
            double(NumberRules::roundHalfEven(values[Height] * figure.width() / figure.height()));
    if ((typed[Width] || typed[Height]) && (values[Width] <= 0 || values[Height] <= 0)) {
        prompts_.message(tr("The width and the height must be more than 0."), title,
                         Prompts::Icon::Exclamation);
        return;
    }
    const QRectF wanted(values[X], values[Y], values[Width], values[Height]);
    if (wanted.size() != figure.size())
        document_.setBox(*shown_, wanted);
    else if (wanted.topLeft() != figure.topLeft())
        document_.move(*shown_,
                       design.box(*shown_).topLeft() + (wanted.topLeft() - figure.topLeft()));
    for (QLineEdit* field : fields_)
        field->setModified(false);
    showSelectionAgain();
    load();
}

void PositionFields::chooseRotation(int entry) {
    if (!shown_ || shown_->collection != Collection::Rotextbox ||
        !document_.design().contains(*shown_))
        return;
    document_.setProperties(*shown_, tr("Rotation"), [&](const ObjectParts& parts) {
        parts.rotated->Angle = angles[entry];
        RotatedPanelCommands::sizeByRotation(*parts.rotated);
    });
    // The panel's own rotation list shows the new angle.
    panels_.showObjectPanel(document_, *shown_);
    showSelectionAgain();
    load();
}

void PositionFields::showSelectionAgain() {
    const ElementRef element = *shown_;
    if (element.collection == Collection::Textbox &&
        document_.design().Linebox.contains(element.index)) {
        selection_.placeEndMarks();
        return;
    }
    if (selection_.handlesShown())
        selection_.showHandlesAgain();
}
