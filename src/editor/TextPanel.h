// The Text Panel "Text Panel" of text, bar code and POSTNET objects: the multi-line entry
// `Field(0)`, the symbology list of bar codes, the style boxes, the alignment options and the
// buttons that the text panels share.
#pragma once

#include "document/Design.h"
#include "editor/TextEntryPanel.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QPlainTextEdit;
class QRadioButton;
struct LabelPart;

class TextPanel : public TextEntryPanel {
    Q_OBJECT
public:
    explicit TextPanel(QWidget* parent);

    // Shows the object: an empty entry for a placeholder caption, its symbology, styles and
    // alignment.
    void load(const LabelPart& label);
    // A new object: loaded, its import list preset (the blank entry for the codes) and the
    // entry in the focus.
    void startNew(const LabelPart& label);
    // The controls of the kind's row: a "barcode" or "postnet" has no styles, alignment, fonts,
    // characters or colour, a "postnet" no numbering, and only a "barcode" a symbology.
    void applyKind(ObjectKind kind);
    // The style controls off while a line or a shape is selected.
    void disableStyleControls();

    QString entryText() const override;
    void writeEntry(const QString& text) override;
    void insertText(const QString& text) override;
    void focusEntry() override;

signals:
    // 0 Left, 1 Right, 2 Center.
    void alignmentChosen(int option);
    // The entry of the symbology list, in the order of the symbologies.
    void symbologyChosen(int entry);
    // How a text fits its box: shrinking, down to a smallest size in points, and wrapping.
    void shrinkChosen(bool on);
    void minimumSizeChosen(double points);
    void wrapChosen(bool on);

private:
    QPlainTextEdit* entry_;
    QComboBox* symbologies_;
    QGroupBox* alignment_;
    std::array<QRadioButton*, 3> alignOptions_{};
    QCheckBox* shrink_;
    QDoubleSpinBox* minimumSize_;
    QCheckBox* wrap_;
    // The fitting controls, off for codes, lines and shapes.
    QList<QWidget*> fitControls_;
};
