// The placeholder buttons of the panels.
#include "editor/PlaceholderCommands.h"

#include "base/AppState.h"
#include "base/Prompts.h"
#include "document/DesignDocument.h"
#include "editor/EditorSelection.h"
#include "editor/GraphicsPanel.h"
#include "editor/PropertyPanels.h"
#include "editor/RotatedTextPanel.h"
#include "editor/TextEntryCommands.h"
#include "editor/TextPanel.h"
#include "merge/PlaceholderText.h"

#include <QWidget>

// Parented to the panels, so it lives and dies with them. It wires the Text Panel's and the
// Rotated Text Panel's buttons to their own entry commands, and the Graphics Panel's import to
// importImage.
PlaceholderCommands::PlaceholderCommands(DesignDocument& document, AppState& state,
                                         EditorSelection& selection, PropertyPanels& panels,
                                         Prompts& prompts, QWidget& keyboardSink,
                                         TextEntryCommands& textCommands,
                                         TextEntryCommands& rotatedCommands)
    : QObject(&panels), document_(document), state_(state), selection_(selection), panels_(panels),
      prompts_(prompts), keyboardSink_(keyboardSink) {
    connectTextPanel(panels.text(), textCommands, true);
    connectTextPanel(panels.rotated(), rotatedCommands, false);
    connect(&panels.graphics(), &GraphicsPanel::fieldsImported, this,
            &PlaceholderCommands::importImage);
}

QString PlaceholderCommands::numberingPrompt() {
    return QStringLiteral("Enter the starting number.  The incrementing serial number may be a "
                          "prefix, a suffix or it may be embedded.  Leading zeros are retained as "
                          "digit placeholders.\r\nExamples: 123, AA123, 123XX, AA123XX, AA0001XX.");
}

void PlaceholderCommands::connectTextPanel(TextEntryPanel& panel, TextEntryCommands& commands,
                                           bool textPanel) {
    // The lambdas hold the panel and its commands by reference, so both must outlive this object;
    // its destruction drops the connections.
    connect(&panel, &TextEntryPanel::fieldsImported, this,
            [this, &panel, &commands, textPanel](const QList<int>& fields) {
                importFields(panel, commands, textPanel, fields);
            });
    // The blank entry cancels the placeholder.
    connect(&panel, &TextEntryPanel::blankFieldChosen, this,
            [&commands] { commands.writeEntry(QStringLiteral("Text Placeholder")); });
    connect(&panel, &TextEntryPanel::numberingPressed, this,
            [this, &commands] { number(commands); });
}

// True only for a selected label whose object is a bar code or a POSTNET code; with no label
// selected it is false.
bool PlaceholderCommands::codeSelected() const {
    const std::optional<ElementRef> label = selection_.selectedLabel();
    if (!label)
        return false;
    const ObjectKind kind = document_.design().kindOf(*label);
    return kind == ObjectKind::Barcode || kind == ObjectKind::Postnet;
}

void PlaceholderCommands::importFields(TextEntryPanel& panel, TextEntryCommands& commands,
                                       bool textPanel, const QList<int>& fields) {
    // Only the Text Panel checks this. For example, two fields chosen while a bar code is selected
    // give the message and return before anything is written, so the field list stays open.
    if (textPanel && fields.size() > 1 && codeSelected()) {
        prompts_.message(QStringLiteral("Select only one field."), state_.AppTitle,
                         Prompts::Icon::Exclamation);
        return;
    }
    // The multi-line entry writes its line breaks as CR LF itself.
    commands.writeEntry(PlaceholderText::mergeText(fields, textPanel ? QStringLiteral("\n")
                                                                     : QStringLiteral("\r\n")));
    // After the marker is written, the list closes, the selection handles are drawn again and the
    // keyboard focus goes back to keyboardSink_.
    panel.closeFieldList();
    selection_.showHandlesAgain();
    keyboardSink_.setFocus();
}

// Only the first chosen field counts. The panel shows the name whether or not a graphics box is
// selected; a selected one takes it as both Picture and Tag in one property change named Import,
// with Turns set back to 0.
void PlaceholderCommands::importImage(const QList<int>& fields) {
    // No choice names field 0, which no record has: the label prints no picture.
    const QString name = PlaceholderText::imageName(fields.isEmpty() ? 0 : fields.first());
    GraphicsPanel& panel = panels_.graphics();
    panel.showFileName(name);
    panel.closeFieldList();
    if (const std::optional<ElementRef> image = selection_.selectedIn(Collection::Graphicsbox))
        document_.setProperties(*image, tr("Import"), [&](const ObjectParts& parts) {
            parts.image->Picture = name;
            parts.image->Tag = name;
            parts.image->Turns = 0;
        });
}

// A cancelled prompt, or a start that is empty after trimming, writes nothing. The untrimmed text
// goes to numberingText, and focus returns to keyboardSink_ in every case.
void PlaceholderCommands::number(TextEntryCommands& commands) {
    const std::optional<QString> start =
        prompts_.input(numberingPrompt(), QStringLiteral("Automatic Numbering"));
    if (start && !start->trimmed().isEmpty())
        commands.writeEntry(PlaceholderText::numberingText(*start));
    keyboardSink_.setFocus();
}
