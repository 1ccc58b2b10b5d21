// The position and size fields of the Form Editor: X, Y, width and height of the selected
// object's figure in the unit of the sheet format (inches or millimetres, as the Format Control
// shows it), the rotation of a rotated text and, for images, whether a typed width or height
// keeps the picture's proportions. Enter in a field applies every field typed into as one step.
#pragma once

#include "document/ElementRef.h"

#include <QFrame>
#include <QRectF>
#include <optional>

class DesignDocument;
class EditorSelection;
class Prompts;
class PropertyPanels;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class PositionFields : public QFrame {
    Q_OBJECT
public:
    PositionFields(DesignDocument& document, EditorSelection& selection, PropertyPanels& panels,
                   Prompts& prompts, QWidget* parent);

    // Shows the one selected object's figure, or empty fields when not exactly one object is
    // selected; what is being typed is kept while the object stays the same and unchanged.
    void load();

private:
    enum Field { X, Y, Width, Height };

    void apply();
    void chooseRotation(int entry);
    // Twips to the unit: the Format Control's choice, inches unless the format is metric.
    double unitFactor() const;
    // The typed value of a field in twips, rounded to whole twips; an error message when the
    // text is no number.
    std::optional<double> typedTwips(Field field);
    void showSelectionAgain();

    DesignDocument& document_;
    EditorSelection& selection_;
    PropertyPanels& panels_;
    Prompts& prompts_;
    QLineEdit* fields_[4];
    QLabel* unit_;
    QLabel* rotationLabel_;
    QComboBox* rotation_;
    QCheckBox* keepProportions_;
    std::optional<ElementRef> shown_;
    QRectF shownBox_;
};
