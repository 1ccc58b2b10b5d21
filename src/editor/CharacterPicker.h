// The character picker `Ansibox`: the characters with the codes 161 to 255 in rows of ten, and
// "(none)", on a pale green box; a click picks the character under the pointer and closes it.
#pragma once

#include <QWidget>
#include <optional>

class CharacterPicker : public QWidget {
    Q_OBJECT
public:
    CharacterPicker(QWidget* editor, double twipsPerPixelX, double twipsPerPixelY);

    // Shows the picker at its place, or hides it when it shows.
    void toggle();
    // The code of the character at a point of the box in twips; none off the characters.
    static std::optional<int> codeAt(double x, double y);

signals:
    void picked(QChar character);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    double twipsPerPixelX_;
    double twipsPerPixelY_;
};
