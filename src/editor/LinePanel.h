// The Line Panel "Line Panel": line width and style lists, Color and Snap-to-Grid. A wide line
// can only be solid: while one is chosen the style list shows "Solid" and waits.
#pragma once

#include <QFrame>

class QListWidget;
struct LinePart;

class LinePanel : public QFrame {
    Q_OBJECT
public:
    explicit LinePanel(QWidget* parent);

    void load(const LinePart& line);

signals:
    void widthChosen(qint16 width);
    void styleChosen(qint16 style);
    void colourPressed();
    void snapPressed();

private:
    // The style list follows the width row.
    void followWidth(int row);

    QListWidget* widths_;
    QListWidget* styles_;
};
