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

// The object is parented to the panels. Leaving the entry raises typingSession_, so typing after
// the focus returns reaches typeText with a new session number and becomes a new undo step.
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

// Raising the session before and after the write gives the written text a session number of its
// own. Example: typing ran under session 4; the write runs under 5, because setPlainText makes the
// panel emit typed at once, and later typing runs under 6. The write therefore merges neither with
// the typing before it nor with the typing after it.
void TextEntryCommands::writeEntry(const QString& text) {
    ++typingSession_;
    panel_.writeEntry(text);
    ++typingSession_;
}

// With no edited object, typing changes nothing. Otherwise the subclass's setCaption writes the
// whole entry text inside one typeText call that carries the current session number.
void TextEntryCommands::typed(const QString& text) {
    const std::optional<ElementRef> element = edited();
    if (!element)
        return;
    document_.typeText(*element, typingSession_,
                       [&](const ObjectParts& parts) { setCaption(parts, text); });
    selection_.showHandlesAgain();
}

// With no edited object the list is empty, and with a single selection it holds the edited object
// alone. Otherwise it holds every selected object whose kind equals the edited object's kind, in
// the order that selectedObjects gives.
std::vector<ElementRef> TextEntryCommands::editedAlike() const {
    const std::optional<ElementRef> element = edited();
    if (!element)
        return {};
    if (!selection_.severalSelected())
        return {*element};
    const Design& design = document_.design();
    const ObjectKind kind = design.kindOf(*element);
    std::vector<ElementRef> alike;
    for (const ElementRef other : selection_.selectedObjects())
        if (design.kindOf(other) == kind)
            alike.push_back(other);
    return alike;
}

// Several alike objects go into one setPropertiesAll step, whatever the change. A single object
// takes setStyle for Change::Style and setProperties for Change::Properties. An empty list changes
// nothing.
void TextEntryCommands::changeAlike(Change change, const QString& name,
                                    const std::function<void(const ObjectParts&)>& edit) {
    const std::vector<ElementRef> alike = editedAlike();
    if (alike.size() > 1)
        document_.setPropertiesAll(alike, name, edit);
    else if (alike.size() == 1 && change == Change::Style)
        document_.setStyle(alike.front(), name, edit);
    else if (alike.size() == 1)
        document_.setProperties(alike.front(), name, edit);
}

void TextEntryCommands::chooseStyle(int box, bool on) {
    changeAlike(Change::Style, tr("Style"),
                [&](const ObjectParts& parts) { setStyle(parts, box, on); });
    // When stylesReturnKeys_ is false, the check box keeps the focus.
    if (stylesReturnKeys_)
        keyboardSink_.setFocus();
}

// The focus leaves the panel before the colour dialog opens. Cancel changes nothing. A chosen
// colour becomes the dialog's starting colour next time, is converted to an OleColor value and is
// applied as a style change.
void TextEntryCommands::chooseColour() {
    keyboardSink_.setFocus();
    const std::optional<QColor> chosen =
        prompts_.colour(panels_.lastDialogColour, QStringLiteral("Color"));
    if (!chosen)
        return;
    panels_.lastDialogColour = *chosen;
    const qint32 colour = OleColor::fromQColor(*chosen);
    changeAlike(Change::Style, tr("Color"),
                [&](const ObjectParts& parts) { setColour(parts, colour); });
}

// With no edited object, no dialog opens, but fontsDialogClosed and the focus move below still
// run. After OK the style boxes show the dialog's choice even when FontsDialog::changed finds
// nothing new; only a real change becomes a Properties step.
void TextEntryCommands::chooseFont() {
    if (const std::optional<ElementRef> element = edited()) {
        const QFont shown = fontOf(*element);
        const std::optional<QFont> font = prompts_.font(shown, QStringLiteral("Font"));
        if (font) {
            // The boxes show what the dialog chose.
            panel_.showStyles(font->bold(), font->underline(), font->italic());
            // Only what the dialog changed goes to the other texts: each keeps the rest of
            // its font.
            if (FontsDialog::changed(shown, *font))
                changeAlike(Change::Properties, tr("Font"),
                            [&](const ObjectParts& parts) { setFont(parts, shown, *font); });
        }
    }
    // This runs after OK, after Cancel and when nothing is edited.
    fontsDialogClosed();
    keyboardSink_.setFocus();
}
