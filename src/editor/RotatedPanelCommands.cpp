// The Rotated Text Panel's commands.
#include "editor/RotatedPanelCommands.h"

#include "document/DesignDocument.h"
#include "editor/EditorSelection.h"
#include "editor/FontsDialog.h"
#include "editor/PropertyPanels.h"
#include "editor/RotatedTextPanel.h"
#include "render/RotatedTextControl.h"

namespace {

// Angles 90 and 270 are the Up and Down entries, where the text runs vertically and width and
// height swap.
bool isUpright(int angle) {
    return angle == 90 || angle == 270;
}

} // namespace

RotatedPanelCommands::RotatedPanelCommands(DesignDocument& document, EditorSelection& selection,
                                           PropertyPanels& panels, Prompts& prompts,
                                           QWidget& keyboardSink)
    : TextEntryCommands(document, selection, panels, panels.rotated(), prompts, keyboardSink,
                        false) {
    // Only a user's choice reaches chooseRotation, because the panel emits rotationChosen from
    // QComboBox::activated.
    connect(&panels.rotated(), &RotatedTextPanel::rotationChosen, this,
            &RotatedPanelCommands::chooseRotation);
}

// Entry 1 (Down) gives 270 and entry 2 (Up) gives 90; any out-of-range entry gives 0.
// RotatedTextPanel::load maps the angles back.
int RotatedPanelCommands::angleOf(int entry) {
    constexpr int angles[] = {0, 270, 90, 180};
    return entry >= 0 && entry < 4 ? angles[entry] : 0;
}

// For example, a text measuring 300 by 50 gets Width 50 and Height 300 at angle 90, and stays 300
// by 50 at 180.
void RotatedPanelCommands::sizeByRotation(RotatedPart& part) {
    const QSizeF text = RotatedTextControl::textSize(part);
    const QSizeF size = isUpright(part.Angle) ? text.transposed() : text;
    part.Width = static_cast<float>(size.width());
    part.Height = static_cast<float>(size.height());
}

std::optional<ElementRef> RotatedPanelCommands::edited() const {
    return selection_.selectedIn(Collection::Rotextbox);
}

// A blank entry stores the placeholder and keeps the size. Otherwise one blank pads each side,
// which RotatedTextPanel::load trims away again. Only the along-text length follows, so at angle
// 270 the Height takes the text's width while the Width stays.
void RotatedPanelCommands::setCaption(const ObjectParts& parts, const QString& typed) const {
    RotatedPart& part = *parts.rotated;
    if (typed.trimmed().isEmpty()) {
        part.Caption = QStringLiteral("Text Placeholder"); // the size stays
        return;
    }
    part.Caption = u' ' + typed + u' ';
    // Only the length along the text follows the caption.
    const double along = RotatedTextControl::textSize(part).width();
    (isUpright(part.Angle) ? part.Height : part.Width) = static_cast<float>(along);
}

// Box 0 is bold, 1 underline and any other italic. Unlike setCaption, both dimensions are
// recomputed.
void RotatedPanelCommands::setStyle(const ObjectParts& parts, int box, bool on) const {
    RotatedPart& part = *parts.rotated;
    (box == 0 ? part.FontBold : box == 1 ? part.FontUnderline : part.FontItalic) = on;
    sizeByRotation(part);
}

// The colour does not change the size, so no resizing follows.
void RotatedPanelCommands::setColour(const ObjectParts& parts, qint32 colour) const {
    parts.rotated->ForeColor = colour;
}

QFont RotatedPanelCommands::fontOf(ElementRef element) const {
    return FontsDialog::fontOf(*document_.design().Rotextbox.at(element.index));
}

void RotatedPanelCommands::setFont(const ObjectParts& parts, const QFont& shown,
                                   const QFont& chosen) const {
    FontsDialog::applyChanges(*parts.rotated, shown, chosen);
    sizeByRotation(*parts.rotated);
}

void RotatedPanelCommands::fontsDialogClosed() {
    // Also after Cancel: the handles go and the design counts as changed.
    selection_.hideHandles();
    document_.markChanged();
}

// With no rotated text selected, nothing happens. Angle and size change as one step named
// "Rotation", and the handles are then redrawn around the new box.
void RotatedPanelCommands::chooseRotation(int entry) {
    const std::optional<ElementRef> element = edited();
    if (!element)
        return;
    document_.setProperties(*element, tr("Rotation"), [&](const ObjectParts& parts) {
        parts.rotated->Angle = angleOf(entry);
        sizeByRotation(*parts.rotated);
    });
    selection_.showHandlesAgain();
}
