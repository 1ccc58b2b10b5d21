// The Text Panel's commands.
#include "editor/TextPanelCommands.h"

#include "base/OleColor.h"
#include "document/DesignDocument.h"
#include "document/LabelAutoSize.h"
#include "editor/EditorSelection.h"
#include "editor/FontsDialog.h"
#include "editor/PropertyPanels.h"
#include "editor/TextPanel.h"

#include <QWidget>

namespace {

// A fixed box keeps its size; only an auto-sized text is refitted to its caption.
void fitIfAutoSized(LabelPart& label) {
    if (label.AutoSize)
        LabelAutoSize::fit(label);
}

} // namespace

// The base class gets the Text Panel and true, so a style box sends the keys back to the canvas.
TextPanelCommands::TextPanelCommands(DesignDocument& document, EditorSelection& selection,
                                     PropertyPanels& panels, Prompts& prompts,
                                     QWidget& keyboardSink)
    : TextEntryCommands(document, selection, panels, panels.text(), prompts, keyboardSink, true) {
    connect(&panels.text(), &TextPanel::alignmentChosen, this, &TextPanelCommands::chooseAlignment);
}

// Every kind other than Barcode and Postnet gets "Text Placeholder".
QString TextPanelCommands::placeholderOf(ObjectKind kind) {
    if (kind == ObjectKind::Barcode)
        return QStringLiteral("Barcode");
    if (kind == ObjectKind::Postnet)
        return QStringLiteral("Postnet");
    return QStringLiteral("Text Placeholder");
}

std::optional<ElementRef> TextPanelCommands::edited() const {
    return selection_.selectedLabel();
}

// Line feeds become CR LF. An entry that is empty or holds only white space stores the kind's
// placeholder; for example "  \n" on a bar code becomes "Barcode". Any other text is kept as
// typed, spaces included.
void TextPanelCommands::setCaption(const ObjectParts& parts, const QString& typed) const {
    QString text = typed;
    text.replace(u'\n', QStringLiteral("\r\n"));
    LabelPart& label = *parts.label;
    label.Caption = text.trimmed().isEmpty() ? placeholderOf(Design::kindOf(label)) : text;
    fitIfAutoSized(label);
}

// Box 0 sets Bold and 1 sets Underline; any other value sets Italic.
void TextPanelCommands::setStyle(const ObjectParts& parts, int box, bool on) const {
    LabelPart& label = *parts.label;
    (box == 0 ? label.FontBold : box == 1 ? label.FontUnderline : label.FontItalic) = on;
    fitIfAutoSized(label);
}

// A colour change does not alter the size, so nothing is refitted.
void TextPanelCommands::setColour(const ObjectParts& parts, qint32 colour) const {
    parts.label->ForeColor = colour;
}

// The font is read from the stored Textbox entry, so the dialog opens on the design as it stands.
QFont TextPanelCommands::fontOf(ElementRef element) const {
    return FontsDialog::fontOf(*document_.design().Textbox.at(element.index));
}

void TextPanelCommands::setFont(const ObjectParts& parts, const QFont& shown,
                                const QFont& chosen) const {
    FontsDialog::applyChanges(*parts.label, shown, chosen);
    // Unlike caption and style changes, a font change refits the box even when AutoSize is off.
    LabelAutoSize::fit(*parts.label);
}

void TextPanelCommands::fontsDialogClosed() {
    // Also after Cancel: the handles again, the design counted as changed.
    selection_.showHandlesAgain();
}

void TextPanelCommands::chooseAlignment(int option) {
    // Alignment is a Style change, so for a single object it leaves the unsaved-change mark as it
    // is.
    changeAlike(Change::Style, tr("Alignment"), [&](const ObjectParts& parts) {
        parts.label->Alignment = static_cast<qint16>(option);
    });
    keyboardSink_.setFocus();
}
