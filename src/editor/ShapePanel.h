// The Shape Panel "Shape Panel" of squares and circles: border width, border style and fill
// pattern lists, Border Color, Fill Color and Snap-to-Grid. A wide border is drawn inside the
// shape: while one is chosen the style list shows "Inside" and waits.
#pragma once

#include <QFrame>

class QListWidget;
struct ShapePart;

class ShapePanel : public QFrame {
    Q_OBJECT
public:
    explicit ShapePanel(QWidget* parent);

    void load(const ShapePart& shape);
    // Whether the chosen fill pattern shows a fill colour (a transparent one does not).
    bool showsFill() const;
    // The fill pattern list at "Solid", as a fill colour makes a transparent shape.
    void showSolidFill();

signals:
    // The border width; a width above 1 makes the border style "Inside".
    void widthChosen(qint16 width);
    // 0 none, 1 to 5 the line styles, 6 inside.
    void borderStyleChosen(qint16 style);
    void fillStyleChosen(qint16 style);
    void borderColourPressed();
    void fillColourPressed();
    void snapPressed();

private:
    void followWidth(int row);

    QListWidget* widths_;
    QListWidget* borderStyles_;
    QListWidget* fillStyles_;
};
