// The Line Panel and the Shape Panel at work: line width and style, border thickness and
// style, fill pattern and the three colour buttons act on the selected line or shape, or, with
// several objects selected, on every selected figure of the current one's kind. Each choice is
// one undoable step that does not count as an unsaved change for one object (for several it
// does), and leaves the focus in the keyboard sink.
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
struct ObjectParts;

class FigurePanelCommands : public QObject {
    Q_OBJECT
public:
    FigurePanelCommands(DesignDocument& document, EditorSelection& selection,
                        PropertyPanels& panels, Prompts& prompts, QWidget& keyboardSink);

private:
    void chooseLineWidth(qint16 width);
    void chooseLineStyle(qint16 lineStyle);
    void chooseBorderWidth(qint16 width);
    void chooseBorderStyle(qint16 borderStyle);
    void chooseFillStyle(qint16 fillStyle);
    void chooseColour(const QString& name, bool fill, bool line);
    // The selected object when it has the figure asked for; none otherwise.
    std::optional<ElementRef> selectedFigure(bool line) const;
    void style(bool line, const QString& name, const std::function<void(const ObjectParts&)>& edit);

    DesignDocument& document_;
    EditorSelection& selection_;
    PropertyPanels& panels_;
    Prompts& prompts_;
    QWidget& keyboardSink_;
};
