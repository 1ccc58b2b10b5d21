// The Rotated Text Panel's commands on the selected rotated text: the shared text commands with
// its caption rules (a blank on each side of the typed text, the length along the text
// following it), and the rotation list, which turns and sizes it.
#pragma once

#include "editor/TextEntryCommands.h"

struct RotatedPart;

class RotatedPanelCommands : public TextEntryCommands {
    Q_OBJECT
public:
    RotatedPanelCommands(DesignDocument& document, EditorSelection& selection,
                         PropertyPanels& panels, Prompts& prompts, QWidget& keyboardSink);

    // The angle of each entry of the rotation list: None, Down, Up, Upside.
    static int angleOf(int entry);
    // Down and Up stand the text upright: width the line's height, height the text's width.
    static void sizeByRotation(RotatedPart& part);

protected:
    std::optional<ElementRef> edited() const override;
    void setCaption(const ObjectParts& parts, const QString& typed) const override;
    void setStyle(const ObjectParts& parts, int box, bool on) const override;
    void setColour(const ObjectParts& parts, qint32 colour) const override;
    QFont fontOf(ElementRef element) const override;
    void setFont(const ObjectParts& parts, const QFont& shown, const QFont& chosen) const override;
    void fontsDialogClosed() override;

private:
    void chooseRotation(int entry);
};
