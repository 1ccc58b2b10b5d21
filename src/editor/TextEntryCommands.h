// A text panel at work on the selected object of its kind: typing into the entry sets the
// caption (one undoable step per typing session, which ends when the focus leaves the entry),
// the Bold, Underline and Italic boxes and the colour button restyle it without counting as an
// unsaved change, and the fonts dialog sets its font. The kinds differ in how a caption is
// written and how the object's size follows its text; the text and rotated-text commands say
// how. With several objects selected, a style, colour, font or alignment goes to every selected
// object of the edited one's kind, in one step; typing stays with the edited object.
#pragma once

#include "document/ElementRef.h"

#include <QFont>
#include <QObject>
#include <functional>
#include <optional>
#include <vector>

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

    // The change on the edited object alone, or on every selected object of its kind in one
    // step. A style change of one object leaves the unsaved-change mark as it is.
    enum class Change { Style, Properties };
    void changeAlike(Change change, const QString& name,
                     const std::function<void(const ObjectParts&)>& edit);

    DesignDocument& document_;
    EditorSelection& selection_;
    QWidget& keyboardSink_;

private:
    // The edited object and, with several selected, every other selected object of its kind.
    std::vector<ElementRef> editedAlike() const;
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
