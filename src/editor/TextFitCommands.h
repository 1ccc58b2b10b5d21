// The Text Panel's choices of how the selected text fits its box: "Shrink to fit", its smallest
// size and "Wrap". Each is one undoable step that counts as an unsaved change. A text that fits
// its box keeps the box it has instead of following its caption, and its handles size it.
#pragma once

#include <QObject>

class DesignDocument;
class EditorSelection;
class PropertyPanels;
class QWidget;
struct LabelPart;

class TextFitCommands : public QObject {
    Q_OBJECT
public:
    TextFitCommands(DesignDocument& document, EditorSelection& selection, PropertyPanels& panels,
                    QWidget& keyboardSink);

    // Turning fitting on or off: on, a text sized to its caption keeps its height and reaches
    // across to the label's right edge, then keeps its box; off, it follows its caption again.
    static void takeFitting(LabelPart& label, double labelWidth);

private:
    // Shrinking or wrapping turned on or off, or the smallest size changed.
    enum class Step { Fitting, Size };
    void change(const QString& name, void (*edit)(LabelPart&, double), double value, Step step);

    DesignDocument& document_;
    EditorSelection& selection_;
    QWidget& keyboardSink_;
};
