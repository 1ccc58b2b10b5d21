// A bar code of one of the symbologies that libzint encodes for us (Code 128, EAN-13, UPC-A,
// QR Code, Data Matrix), as dark rectangles ready to be placed in an object's box: the canvas
// paints them and the printer draws them as boxes, so the code stays vector on every output.
#pragma once

#include "document/BarcodeSymbology.h"

#include <QRectF>
#include <QString>
#include <vector>

class BarcodeSymbol {
public:
    // The text as the symbology encodes it, or an empty symbol when it cannot: letters or a
    // wrong check digit in EAN-13 and UPC-A (whose check digit is added when left out), a
    // character Code 128 does not have, a text too long for the symbol, a blank text.
    static BarcodeSymbol encode(BarcodeSymbology symbology, const QString& text);

    bool isEmpty() const { return bars_.empty(); }

    // The bars placed in a box: a linear code stretched to fill it, a matrix code as large as
    // fits with square modules; both from the box's top left corner.
    std::vector<QRectF> placedIn(const QRectF& box) const;

private:
    // In the symbol's own units, from the top left corner of its dark area.
    std::vector<QRectF> bars_;
    QSizeF size_;
    bool matrix_ = false;
};
