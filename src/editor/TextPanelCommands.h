// The Text Panel's commands on the selected text, bar code or POSTNET object: the shared text
// commands with its caption rules (an empty entry stands for the kind's placeholder, a text
// sized to its caption follows it), and the alignment options.
#pragma once

#include "document/Design.h"
#include "editor/TextEntryCommands.h"

class TextPanel;

class TextPanelCommands : public TextEntryCommands {
    Q_OBJECT
public:
    TextPanelCommands(DesignDocument& document, EditorSelection& selection, PropertyPanels& panels,
                      Prompts& prompts, QWidget& keyboardSink);

    // The caption an empty entry stands for.
    static QString placeholderOf(ObjectKind kind);

protected:
    std::optional<ElementRef> edited() const override;
    void setCaption(const ObjectParts& parts, const QString& typed) const override;
    void setStyle(const ObjectParts& parts, int box, bool on) const override;
    void setColour(const ObjectParts& parts, qint32 colour) const override;
    QFont fontOf(ElementRef element) const override;
    void setFont(const ObjectParts& parts, const QFont& shown, const QFont& chosen) const override;
    void fontsDialogClosed() override;

private:
    void chooseAlignment(int option);
};
