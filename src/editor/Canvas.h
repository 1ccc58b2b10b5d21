// The canvas picture of the Form Editor: one label at full scale over a cached background that
// holds the grid and its ruler numbers, showing the document's design as it changes.
// Coordinates are twips from the label's top left corner.
#pragma once

#include "editor/GridLayout.h"
#include "render/ImageCache.h"

#include <QImage>
#include <QWidget>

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

    static QColor drawingColour() { return QColor(0, 128, 0); }
    static QFont rulerFont();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const DesignDocument& document_;
    double twipsPerPixelX_ = 15;
    double twipsPerPixelY_ = 15;
    QRectF geometryTwips_;
    GridLayout grid_;
    QImage background_;
    // The pictures of the image objects, read once for every paint that shows them.
    ImageCache pictures_;
};
