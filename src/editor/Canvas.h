// The canvas picture of the Form Editor: one label at full scale, or magnified by the zoom, over a
// cached background that holds the grid and its ruler numbers, showing the document's design as
// it changes. Coordinates are twips from the label's top left corner; the widget covers only the
// part of the picture in view, so nothing it keeps grows with the zoom or the scrolling.
#pragma once

#include "document/Design.h"
#include "editor/GridLayout.h"
#include "render/ImageCache.h"
#include "render/ObjectPainter.h"

#include <QHash>
#include <QImage>
#include <QWidget>
#include <optional>
#include <vector>

class DesignDocument;
class QPainter;

class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(const DesignDocument& document, QWidget* parent = nullptr);

    // The screen's twips per pixel.
    void setTwipsPerPixel(double x, double y);
    double screenTwipsPerPixelX() const { return screenTwipsPerPixelX_; }
    double screenTwipsPerPixelY() const { return screenTwipsPerPixelY_; }
    // The label shows at `zoom` times its true size: the label point at the top left of the view
    // stays there, and the picture keeps its visible right and bottom edges.
    void setZoom(double zoom);
    double zoom() const { return zoom_; }
    // Label twips in one pixel of the canvas: the screen's divided by the zoom. Every mapping
    // between the pointer, the markers and the label goes through these.
    double twipsPerPixelX() const { return screenTwipsPerPixelX_ / zoom_; }
    double twipsPerPixelY() const { return screenTwipsPerPixelY_ / zoom_; }

    // Place and size of the canvas picture in twips of the Form Editor (screen twips, not label
    // twips), kept exactly. A picture slid up or left past the editor's corner by scrolling
    // shows from the label point that lies at the corner.
    void setGeometryTwips(const QRectF& twips);
    QRectF geometryTwips() const { return geometryTwips_; }
    // The label point at the widget's top left corner, in label twips.
    QPointF viewOrigin() const { return viewOrigin_; }

    // Clears the background and draws the grid of a label of the given size anew.
    void redrawGrid(double labelWidth, double labelHeight, int gridSize);
    const GridLayout& grid() const { return grid_; }

    QPoint toPixels(const QPointF& twips) const;
    QRect toPixels(const QRectF& twips) const;
    // A point of the widget in label twips.
    QPointF toTwips(const QPointF& pixels) const;

    // The topmost element under a point (twips) that takes the mouse: a label (a carrier label
    // for lines, squares and circles), an image or a rotated text.
    std::optional<ElementRef> elementAt(const QPointF& twips) const;

    // The dotted outline of a drag or a resize, painted above everything and gone when cleared.
    void setOutline(const std::optional<QRectF>& twips);
    // The bounds of selected objects other than the current one (whose handles are widgets of
    // their own), each painted as a frame with its eight handles of side `handleTwips`.
    void setSelectionBounds(std::vector<QRectF> twips, double handleTwips);
    const std::vector<QRectF>& selectionBounds() const { return selectionBounds_; }
    // While a line's end is dragged the canvas shows this design, with the line where the
    // pointer has taken it, instead of the document's.
    void showPreview(const std::optional<Design>& design);

    // The placeholders show this record's values, as its label prints; none: as typed.
    void showRecord(const std::optional<ObjectPainter::ShownRecord>& record);
    const std::optional<ObjectPainter::ShownRecord>& shownRecord() const { return record_; }

    static QColor drawingColour() { return QColor(0, 128, 0); }
    static QColor outlineGuideColour() { return QColor(0, 90, 200); }
    static QFont rulerFont();

signals:
    // The label moved under the widget: zoomed, scrolled or the screen changed. Whatever is
    // placed over the label in pixels places itself again.
    void viewChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void paintBackground();
    void paintLabelOutline(QPainter& painter) const;
    void paintSelectionBounds(QPainter& painter) const;
    // The layers are kept at the screen's device pixels, so that they draw sharp on it.
    bool layersMatchScreen() const;
    // A rectangle of the widget in the device pixels of its layers.
    QRectF devicePixels(const QRect& pixels) const;
    // How far a figure's pen may reach beyond its box, in label twips.
    double penReach() const;
    void invalidateObjects();
    void objectChanged(ElementRef element);
    void paintObjectLayer();
    void paintObjectLayer(const QRectF& area);
    // Every part of the object an element belongs to, in twips.
    QRectF objectArea(ElementRef carrier) const;
    void takeObjectAreas();
    QRect outlinePixels(const QRectF& twips) const;

    const DesignDocument& document_;
    double screenTwipsPerPixelX_ = 15;
    double screenTwipsPerPixelY_ = 15;
    double zoom_ = 1;
    QRectF geometryTwips_;
    QPointF viewOrigin_;
    GridLayout grid_;
    QSizeF labelSize_;
    // Painted by the grid redraw, and again at the next paint after the view changed.
    QImage background_;
    bool backgroundValid_ = false;
    // The grid with the design's objects above it, painted again only when the design changes,
    // so that a drag repaints just the outline it moves.
    QImage objectLayer_;
    bool objectLayerValid_ = false;
    // Where each object lay when the layer was painted, by its carrier element: a change
    // paints again only where the object was and where it is.
    QHash<quint32, QRectF> shownAreas_;
    QRectF damage_;
    std::optional<QRectF> outline_;
    std::vector<QRectF> selectionBounds_;
    double boundsHandleTwips_ = 0;
    std::optional<Design> preview_;
    std::optional<ObjectPainter::ShownRecord> record_;
    // The pictures of the image objects, read once for every paint that shows them.
    ImageCache pictures_;
};
