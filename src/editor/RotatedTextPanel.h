// The Rotated Text Panel "Rotated Text Panel": the one-line entry `Field(1)`, the rotation list
// and the buttons that the text panels share.
#pragma once

#include "editor/TextEntryPanel.h"

class QComboBox;
class QLineEdit;
struct RotatedPart;

class RotatedTextPanel : public TextEntryPanel {
    Q_OBJECT
public:
    explicit RotatedTextPanel(QWidget* parent);

    // Shows the object: an empty entry for the placeholder, the text without the blanks around
    // it otherwise, its styles and its rotation.
    void load(const RotatedPart& rotated);
    // A new object: loaded, its import list preset without a choice and the entry in the focus.
    void startNew(const RotatedPart& rotated);

    QString entryText() const override;
    void writeEntry(const QString& text) override;
    void insertText(const QString& text) override;
    void focusEntry() override;

signals:
    // The entry of the rotation list: None, Down, Up, Upside.
    void rotationChosen(int entry);

private:
    QLineEdit* entry_;
    QComboBox* rotations_;
};
