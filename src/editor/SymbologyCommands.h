// The Text Panel's choice of symbology for the selected bar code: one undoable design step
// that counts as an unsaved change, after which the canvas shows the code in its new kind.
#pragma once

#include <QObject>

class DesignDocument;
class EditorSelection;
class PropertyPanels;
class QWidget;

class SymbologyCommands : public QObject {
    Q_OBJECT
public:
    SymbologyCommands(DesignDocument& document, EditorSelection& selection, PropertyPanels& panels,
                      QWidget& keyboardSink);

private:
    void choose(int entry);

    DesignDocument& document_;
    EditorSelection& selection_;
    QWidget& keyboardSink_;
};
