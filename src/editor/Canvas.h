// The canvas picture of the Form Editor: one label at full scale over a cached background that
// holds the grid and its ruler numbers, showing the document's design as it changes.
// Coordinates are twips from the label's top left corner.
#pragma once

#include "document/Design.h"
#include "editor/GridLayout.h"
#include "render/ImageCache.h"

#include <QHash>
#include <QImage>
#include <QWidget>
#include <optional>

class DesignDocument;

class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(const DesignDocument& document, QWidget* parent = nullptr);

    void setTwipsPerPixel(double x, double y);
    double twipsPerPixelX() const { return twipsPerPixelX_; }
    double twipsPerPixelY() const { return twipsPerPixelY_; }

    // Place and size in twips within the Form Editor, kept exactly; the widget follows in pixels.
    void setGeometryTwips(const QRectF& twips);
    QRectF geometryTwips() const { return geometryTwips_; }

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
    // While a line's end is dragged the canvas shows this design, with the line where the
    // pointer has taken it, instead of the document's.
    void showPreview(const std::optional<Design>& design);

    static QColor drawingColour() { return QColor(0, 128, 0); }
    static QFont rulerFont();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void invalidateObjects();
    void objectChanged(ElementRef element);
    void paintObjectLayer();
    void paintObjectLayer(const QRectF& area);
    // Every part of the object an element belongs to, in twips.
    QRectF objectArea(ElementRef carrier) const;
    void takeObjectAreas();
    QRect outlinePixels(const QRectF& twips) const;

    const DesignDocument& document_;
    double twipsPerPixelX_ = 15;
    double twipsPerPixelY_ = 15;
    QRectF geometryTwips_;
    GridLayout grid_;
    QImage background_;
    // The grid with the design's objects above it, painted again only when the design changes,
    // so that a drag repaints just the outline it moves.
    QImage objectLayer_;
    bool objectLayerValid_ = false;
    // Where each object lay when the layer was painted, by its carrier element: a change
    // paints again only where the object was and where it is.
    QHash<quint32, QRectF> shownAreas_;
    QRectF damage_;
    std::optional<QRectF> outline_;
    std::optional<Design> preview_;
    // The pictures of the image objects, read once for every paint that shows them.
    ImageCache pictures_;
};
