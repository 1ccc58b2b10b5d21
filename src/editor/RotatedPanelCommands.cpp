// The Rotated Text Panel's commands.
#include "editor/RotatedPanelCommands.h"

#include "base/AppState.h"
#include "base/OleColor.h"
#include "base/Prompts.h"
#include "document/DesignDocument.h"
#include "editor/EditorSelection.h"
#include "editor/FontsDialog.h"
#include "editor/PropertyPanels.h"
#include "render/RotatedTextControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

bool isUpright(int angle) {
    return angle == 90 || angle == 270;
}

} // namespace

RotatedPanelCommands::RotatedPanelCommands(DesignDocument& document, AppState& state,
                                           EditorSelection& selection, PropertyPanels& panels,
                                           Prompts& prompts, QWidget& keyboardSink)
    : QObject(&panels), document_(document), state_(state), selection_(selection), panels_(panels),
      prompts_(prompts), keyboardSink_(keyboardSink) {
    connect(panels.Field1, &QLineEdit::textChanged, this, &RotatedPanelCommands::typed);
    panels.Field1->installEventFilter(this);
    connect(panels.Rotatelist, &QComboBox::activated, this, &RotatedPanelCommands::chooseRotation);
    for (int i = 0; i < 3; ++i)
        connect(panels.Fontprop2[i], &QCheckBox::clicked, this,
                [this, i](bool on) { chooseStyle(i, on); });
    connect(panels.Command2, &QPushButton::clicked, this, &RotatedPanelCommands::chooseColour);
    connect(panels.Fontbutton2, &QPushButton::clicked, this, &RotatedPanelCommands::chooseFont);
}

int RotatedPanelCommands::angleOf(int entry) {
    constexpr int angles[] = {0, 270, 90, 180};
    return entry >= 0 && entry < 4 ? angles[entry] : 0;
}

void RotatedPanelCommands::sizeByRotation(RotatedPart& part) {
    const QSizeF text = RotatedTextControl::textSize(part);
    const QSizeF size = isUpright(part.Angle) ? text.transposed() : text;
    part.Width = static_cast<float>(size.width());
    part.Height = static_cast<float>(size.height());
}

void RotatedPanelCommands::writeEntry(const QString& text) {
    ++typingSession_;
    panels_.Field1->setText(text);
    ++typingSession_;
}

bool RotatedPanelCommands::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panels_.Field1 && event->type() == QEvent::FocusOut)
        ++typingSession_;
    return false;
}

void RotatedPanelCommands::typed(const QString& text) {
    if (state_.PanelUpdating == 1)
        return;
    const std::optional<ElementRef> element = selection_.selectedIn(Collection::Rotextbox);
    if (!element)
        return;
    document_.typeText(*element, typingSession_, [&](const ObjectParts& parts) {
        RotatedPart& part = *parts.rotated;
        if (text.trimmed().isEmpty()) {
            part.Caption = QStringLiteral("Text Placeholder"); // the size stays
            return;
        }
        part.Caption = u' ' + text + u' ';
        // Only the length along the text follows the caption.
        const double along = RotatedTextControl::textSize(part).width();
        (isUpright(part.Angle) ? part.Height : part.Width) = static_cast<float>(along);
    });
    selection_.showHandlesAgain();
}

void RotatedPanelCommands::chooseRotation(int entry) {
    const std::optional<ElementRef> element = selection_.selectedIn(Collection::Rotextbox);
    if (!element)
        return;
    document_.setProperties(*element, tr("Rotation"), [&](const ObjectParts& parts) {
        parts.rotated->Angle = angleOf(entry);
        sizeByRotation(*parts.rotated);
    });
    selection_.showHandlesAgain();
}

void RotatedPanelCommands::chooseStyle(int box, bool on) {
    if (const std::optional<ElementRef> element = selection_.selectedIn(Collection::Rotextbox)) {
        document_.setStyle(*element, tr("Style"), [&](const ObjectParts& parts) {
            RotatedPart& part = *parts.rotated;
            (box == 0 ? part.FontBold : box == 1 ? part.FontUnderline : part.FontItalic) = on;
            sizeByRotation(part);
        });
    }
}

void RotatedPanelCommands::chooseColour() {
    keyboardSink_.setFocus();
    const std::optional<QColor> chosen =
        prompts_.colour(panels_.lastDialogColour, QStringLiteral("Color"));
    const std::optional<ElementRef> element = selection_.selectedIn(Collection::Rotextbox);
    if (!chosen)
        return;
    panels_.lastDialogColour = *chosen;
    if (element)
        document_.setStyle(*element, tr("Color"), [&](const ObjectParts& parts) {
            parts.rotated->ForeColor = OleColor::fromQColor(*chosen);
        });
}

void RotatedPanelCommands::chooseFont() {
    if (const std::optional<ElementRef> element = selection_.selectedIn(Collection::Rotextbox)) {
        const QFont shown = FontsDialog::fontOf(*document_.design().Rotextbox.at(element->index));
        const std::optional<QFont> font = FontsDialog::ask(prompts_, shown, panels_.Fontprop2);
        if (font && FontsDialog::changed(shown, *font)) {
            document_.setProperties(*element, tr("Font"), [&](const ObjectParts& parts) {
                FontsDialog::applyChanges(*parts.rotated, shown, *font);
                sizeByRotation(*parts.rotated);
            });
        }
    }
    // Also after Cancel: the handles go, the design counts as changed, the keys to the canvas.
    selection_.hideHandles();
    document_.markChanged();
    keyboardSink_.setFocus();
}
