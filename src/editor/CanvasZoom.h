// Zooming the canvas: the View menu's commands, Ctrl with the mouse wheel around the pointer, and
// the zoom shown in the Form Editor's status bar. The zoom changes only how the label shows;
// nothing of the design, its files or its printing depends on it.
#pragma once

#include <QObject>
#include <QPointF>

class CanvasView;
class DesignDocument;
class QLabel;
class QMenu;
class QWidget;

class CanvasZoom : public QObject {
    Q_OBJECT
public:
    static constexpr double smallest = 0.25;
    static constexpr double largest = 8;

    // Builds the "&View" menu and the status bar in `window`, whose shortcuts act while the
    // focus is anywhere in it.
    CanvasZoom(QWidget& window, CanvasView& view, const DesignDocument& document);

    QMenu* menu() const { return menu_; }
    // The zoom's status bar under the horizontal scroll bar, across the canvas.
    void placeStatus();

    // The label at `zoom` times its true size (brought into 25 % to 800 %), with the label point
    // at `pixel` of the canvas staying under it as far as the scroll bars reach.
    void zoomAround(double zoom, const QPointF& pixel);
    void zoomIn();
    void zoomOut();
    void actualSize();
    // The largest zoom that shows the whole label, from its top left corner.
    void fitLabel();

    // The next step of the zoom ladder above or below a zoom.
    static double larger(double zoom);
    static double smaller(double zoom);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void buildStatus();
    void showZoom();

    QWidget& window_;
    CanvasView& view_;
    const DesignDocument& document_;
    QMenu* menu_ = nullptr;
    QLabel* status_ = nullptr;
    // Wheel turns not yet making up a whole notch.
    int wheelTurn_ = 0;
};
