// One tool-bar button: paints its picture, normal or pressed, as vector drawing so that it is
// sharp at any screen scale, and runs its tool when the mouse button is released over it.
#pragma once

#include "document/Design.h"

#include <QWidget>

class ToolButton : public QWidget {
    Q_OBJECT
public:
    ToolButton(const QString& name, ObjectKind kind, const QString& tip, QWidget* parent);

    ObjectKind kind() const { return kind_; }
    const QString& tip() const { return tip_; }
    bool isPressed() const { return pressed_; }

signals:
    void pressed();
    void released();
    void pointerMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void paintPicture(QPainter& painter, const QRectF& area) const;

    ObjectKind kind_;
    QString tip_;
    bool pressed_ = false;
};
