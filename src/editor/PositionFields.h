// The position and size fields of the Form Editor: X, Y, width and height of the selected
// object's figure in the unit of the sheet format (inches or millimetres, as the Format Control
// shows it), the rotation of a rotated text and, for images, whether a typed width or height
// keeps the picture's proportions. With several objects selected they show the bounds of all,
// and a typed X or Y moves them together (locked ones stay). Enter in a field applies every
// field typed into as one step.
#pragma once

#include "document/ElementRef.h"

#include <QFrame>
#include <QRectF>
#include <optional>
#include <vector>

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

    // Shows the selected objects' figures, or empty fields when nothing is selected; what is
    // being typed is kept while the selection stays the same and unchanged.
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
    // Several objects moved by typed X or Y.
    void moveGroup(const QPointF& offset);

    DesignDocument& document_;
    EditorSelection& selection_;
    PropertyPanels& panels_;
    Prompts& prompts_;
    QLineEdit* fields_[4];
    QLabel* unit_;
    QLabel* rotationLabel_;
    QComboBox* rotation_;
    QCheckBox* keepProportions_;
    // The carriers of the objects shown, and the bounds of their figures.
    std::vector<ElementRef> shown_;
    QRectF shownBox_;
};
