// The commands that the text panels share.
#include "editor/TextEntryCommands.h"

#include "base/OleColor.h"
#include "base/Prompts.h"
#include "document/DesignDocument.h"
#include "editor/EditorSelection.h"
#include "editor/FontsDialog.h"
#include "editor/PropertyPanels.h"
#include "editor/TextEntryPanel.h"

#include <QWidget>

TextEntryCommands::TextEntryCommands(DesignDocument& document, EditorSelection& selection,
                                     PropertyPanels& panels, TextEntryPanel& panel,
                                     Prompts& prompts, QWidget& keyboardSink, bool stylesReturnKeys)
    : QObject(&panels), document_(document), selection_(selection), keyboardSink_(keyboardSink),
      panels_(panels), panel_(panel), prompts_(prompts), stylesReturnKeys_(stylesReturnKeys) {
    connect(&panel, &TextEntryPanel::typed, this, &TextEntryCommands::typed);
    connect(&panel, &TextEntryPanel::entryLeft, this, [this] { ++typingSession_; });
    connect(&panel, &TextEntryPanel::styleChosen, this, &TextEntryCommands::chooseStyle);
    connect(&panel, &TextEntryPanel::colourPressed, this, &TextEntryCommands::chooseColour);
    connect(&panel, &TextEntryPanel::fontsPressed, this, &TextEntryCommands::chooseFont);
}

void TextEntryCommands::writeEntry(const QString& text) {
    ++typingSession_;
    panel_.writeEntry(text);
    ++typingSession_;
}

void TextEntryCommands::typed(const QString& text) {
    const std::optional<ElementRef> element = edited();
    if (!element)
        return;
    document_.typeText(*element, typingSession_,
                       [&](const ObjectParts& parts) { setCaption(parts, text); });
    selection_.showHandlesAgain();
}

void TextEntryCommands::chooseStyle(int box, bool on) {
    if (const std::optional<ElementRef> element = edited())
        document_.setStyle(*element, tr("Style"),
                           [&](const ObjectParts& parts) { setStyle(parts, box, on); });
    if (stylesReturnKeys_)
        keyboardSink_.setFocus();
}

void TextEntryCommands::chooseColour() {
    keyboardSink_.setFocus();
    const std::optional<QColor> chosen =
        prompts_.colour(panels_.lastDialogColour, QStringLiteral("Color"));
    if (!chosen)
        return;
    panels_.lastDialogColour = *chosen;
    const qint32 colour = OleColor::fromQColor(*chosen);
    if (const std::optional<ElementRef> element = edited())
        document_.setStyle(*element, tr("Color"),
                           [&](const ObjectParts& parts) { setColour(parts, colour); });
}

void TextEntryCommands::chooseFont() {
    if (const std::optional<ElementRef> element = edited()) {
        const QFont shown = fontOf(*element);
        const std::optional<QFont> font = prompts_.font(shown, QStringLiteral("Font"));
        if (font) {
            // The boxes show what the dialog chose.
            panel_.showStyles(font->bold(), font->underline(), font->italic());
            if (FontsDialog::changed(shown, *font))
                document_.setProperties(*element, tr("Font"), [&](const ObjectParts& parts) {
                    setFont(parts, shown, *font);
                });
        }
    }
    fontsDialogClosed();
    keyboardSink_.setFocus();
}
