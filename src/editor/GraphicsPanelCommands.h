// The Graphics Panel at work on the selected image: a click on "Graphics File Name" or on the
// file-name box chooses and loads another picture, and Reproportion gives the object the
// picture's proportions at its present width, and Rotate turns a raster picture.
#pragma once

#include "document/ElementRef.h"
#include "render/ImageControl.h"

#include <QObject>
#include <optional>

class DesignDocument;
class EditorSelection;
class GraphicsPanel;
class Prompts;
class PropertyPanels;
class QWidget;
struct AppState;

class GraphicsPanelCommands : public QObject {
    Q_OBJECT
public:
    GraphicsPanelCommands(DesignDocument& document, AppState& state, EditorSelection& selection,
                          PropertyPanels& panels, Prompts& prompts, QWidget& keyboardSink);

private:
    // `fromNameBox`: the click was on the file-name box, which shows the handles again.
    void chooseFile(bool fromNameBox);
    void reproportion();
    // Turns a raster picture a quarter clockwise; width and height change places.
    void rotate();
    // The picture of an image object, loaded from its file.
    ImageControl pictureOf(ElementRef element) const;

    DesignDocument& document_;
    AppState& state_;
    EditorSelection& selection_;
    GraphicsPanel& panel_;
    Prompts& prompts_;
    QWidget& keyboardSink_;
};
