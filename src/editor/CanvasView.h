// The view of the label in the Form Editor: the canvas with its scroll bars at the editor's top
// left, the zoom and the label point in view, and the mapping between label twips and canvas
// pixels. It follows the document: a new sheet format shows from the origin with its grid.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QSizeF>

class Canvas;
class DesignDocument;
class QScrollBar;
class QWidget;
struct AppState;
struct ScreenScale;

class CanvasView : public QObject {
    Q_OBJECT
public:
    // The canvas and its scroll bars are made in `window`, whose size place() is told; the
    // canvas shows the label at the screen's scale.
    CanvasView(QWidget& window, const DesignDocument& document, const AppState& state,
               const ScreenScale& screen);

    Canvas* canvas() const { return canvas_; }
    QScrollBar* horizontalScrollBar() const { return hScroll_; }
    QScrollBar* verticalScrollBar() const { return vScroll_; }

    double screenTwipsPerPixelX() const;
    double screenTwipsPerPixelY() const;

    // Lays the canvas and its scroll bars out in a window of `windowTwips` (screen twips),
    // leaving `panelRoom` at its right for the panels and room at its foot for the status bar.
    void place(const QSizeF& windowTwips, double panelRoom);

    // After the label size changed: back to the origin, scroll bars, grid.
    void refresh();
    void scrollToOrigin();
    // Scroll bars where the label, magnified by the zoom, is larger than the canvas.
    void updateScrollBars();
    void redrawGrid();

    double zoom() const;
    // The label at `zoom` times its true size, with the label point at `pixel` of the canvas
    // staying under it as far as the scroll bars reach.
    void zoomAround(double zoom, const QPointF& pixel);

    // A label point (label twips) on the canvas, and back.
    QPoint toPixels(const QPointF& twips) const;
    QPointF toTwips(const QPointF& pixels) const;

private:
    void scrollHorizontally(int value);
    void scrollVertically(int value);
    static void scrollTo(QScrollBar* bar, double value);

    const DesignDocument& document_;
    const AppState& state_;
    Canvas* canvas_;
    QScrollBar* hScroll_;
    QScrollBar* vScroll_;
    QSizeF windowTwips_;
    double panelRoom_ = 0;
};
