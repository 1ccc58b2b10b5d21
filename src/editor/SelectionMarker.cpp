// A selection marker.
#include "editor/SelectionMarker.h"

#include <QPainter>

SelectionMarker::SelectionMarker(const QString& name, QWidget* canvas) : QWidget(canvas) {
    setObjectName(name);
    // The marker starts hidden and appears only once something shows it.
    hide();
}

void SelectionMarker::setColour(const QColor& colour) {
    colour_ = colour;
    update();
}

void SelectionMarker::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), colour_);
    painter.setPen(Qt::black);
    // The rectangle shrinks by one pixel at the right and bottom, so the black outline is drawn
    // inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
