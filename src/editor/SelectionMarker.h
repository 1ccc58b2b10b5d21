// One selection marker on the canvas: a resize handle `Handle(i)` or a line end mark
// `Linemark(i)`, a small filled square with the sizing pointer of its direction.
#pragma once

#include <QColor>
#include <QWidget>

class SelectionMarker : public QWidget {
    Q_OBJECT
public:
    SelectionMarker(const QString& name, QWidget* canvas);

    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor colour_;
};
