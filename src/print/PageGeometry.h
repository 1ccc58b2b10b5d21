// The page a printer prints on, as the print run sees it: what the printer surfaces are made from
// and what a preview of the printer shows.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

namespace PrinterChoice {

struct PageGeometry {
    QSizeF paper;          // twips
    double pixelTwips;     // one printer pixel
    QRectF printable;      // the printable area, in twips from the paper's corner
    QPointF painterOrigin; // where the painter's origin lies, in twips from the paper's corner
};

} // namespace PrinterChoice
