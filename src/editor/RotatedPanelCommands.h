// The Rotated Text Panel at work on the selected rotated text: typing into `Field(1)` sets its
// caption with a blank on each side (one undoable step per typing session), the rotation list
// turns and sizes it, the fonts dialog sets its font, and the style boxes and colour restyle it
// without counting as an unsaved change.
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
struct RotatedPart;

class RotatedPanelCommands : public QObject {
    Q_OBJECT
public:
    RotatedPanelCommands(DesignDocument& document, AppState& state, EditorSelection& selection,
                         PropertyPanels& panels, Prompts& prompts, QWidget& keyboardSink);

    // The angle of each entry of the rotation list: None, Down, Up, Upside.
    static int angleOf(int entry);
    // Down and Up stand the text upright: width the line's height, height the text's width.
    static void sizeByRotation(RotatedPart& part);
    // Writes a whole text into `Field(1)`, and so into the caption, as an undo step of its own.
    void writeEntry(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void typed(const QString& text);
    void chooseRotation(int entry);
    void chooseStyle(int box, bool on);
    void chooseColour();
    void chooseFont();

    DesignDocument& document_;
    AppState& state_;
    EditorSelection& selection_;
    PropertyPanels& panels_;
    Prompts& prompts_;
    QWidget& keyboardSink_;
    int typingSession_ = 0;
};
