// The Text Panel at work on the selected text, bar code or POSTNET object: typing into
// `Field(0)` sets its caption (one undoable step per object until the focus leaves the entry),
// the style boxes, the alignment options and the colour button restyle it without counting as
// an unsaved change, and the fonts dialog sets its font.
#pragma once

#include "document/ElementRef.h"

#include <QObject>
#include <functional>
#include <optional>

class DesignDocument;
class EditorSelection;
class Prompts;
class PropertyPanels;
class QWidget;
struct AppState;
struct ObjectParts;

class TextPanelCommands : public QObject {
    Q_OBJECT
public:
    TextPanelCommands(DesignDocument& document, AppState& state, EditorSelection& selection,
                      PropertyPanels& panels, Prompts& prompts, QWidget& keyboardSink);

    // The caption an empty entry stands for.
    static QString placeholderOf(const QString& tag);
    // Writes a whole text into `Field(0)`, and so into the caption, as an undo step of its own.
    void writeEntry(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void typed();
    void chooseStyle(int box, bool on);
    void chooseAlignment(int option);
    void chooseColour();
    void chooseFont();
    void restyle(const QString& name, const std::function<void(const ObjectParts&)>& edit);

    DesignDocument& document_;
    AppState& state_;
    EditorSelection& selection_;
    PropertyPanels& panels_;
    Prompts& prompts_;
    QWidget& keyboardSink_;
    int typingSession_ = 0;
};
