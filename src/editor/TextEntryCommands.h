// A text panel at work on the selected object of its kind: typing into the entry sets the
// caption (one undoable step per typing session, which ends when the focus leaves the entry),
// the Bold, Underline and Italic boxes and the colour button restyle it without counting as an
// unsaved change, and the fonts dialog sets its font. The kinds differ in how a caption is
// written and how the object's size follows its text; the text and rotated-text commands say
// how.
#pragma once

#include "document/ElementRef.h"

#include <QFont>
#include <QObject>
#include <optional>

class DesignDocument;
class EditorSelection;
class Prompts;
class PropertyPanels;
class QWidget;
class TextEntryPanel;
struct ObjectParts;

class TextEntryCommands : public QObject {
    Q_OBJECT
public:
    // Writes a whole text into the panel's entry, and so into the caption, as an undo step of
    // its own.
    void writeEntry(const QString& text);

protected:
    // `stylesReturnKeys`: after a style box the keys go back to the canvas.
    TextEntryCommands(DesignDocument& document, EditorSelection& selection, PropertyPanels& panels,
                      TextEntryPanel& panel, Prompts& prompts, QWidget& keyboardSink,
                      bool stylesReturnKeys);

    // The selected object that the panel edits; none otherwise.
    virtual std::optional<ElementRef> edited() const = 0;
    virtual void setCaption(const ObjectParts& parts, const QString& typed) const = 0;
    // Box 0 Bold, 1 Underline, 2 Italic.
    virtual void setStyle(const ObjectParts& parts, int box, bool on) const = 0;
    virtual void setColour(const ObjectParts& parts, qint32 colour) const = 0;
    // The object's font as the fonts dialog opens on it.
    virtual QFont fontOf(ElementRef element) const = 0;
    virtual void setFont(const ObjectParts& parts, const QFont& shown,
                         const QFont& chosen) const = 0;
    // What the canvas shows once the fonts dialog closed, after OK and after Cancel.
    virtual void fontsDialogClosed() = 0;

    DesignDocument& document_;
    EditorSelection& selection_;
    QWidget& keyboardSink_;

private:
    void typed(const QString& text);
    void chooseStyle(int box, bool on);
    void chooseColour();
    void chooseFont();

    PropertyPanels& panels_;
    TextEntryPanel& panel_;
    Prompts& prompts_;
    bool stylesReturnKeys_;
    int typingSession_ = 0;
};
