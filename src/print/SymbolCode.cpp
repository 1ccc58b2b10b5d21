// Drawing of libzint symbols on the printer surface.
#include "print/SymbolCode.h"

#include "render/BarcodeSymbolCache.h"

bool PrintSymbolCode(PrinterSurface& surface, BarcodeSymbology symbology, const QString& text,
                     const QSizeF& box) {
    // Blank or whitespace-only text draws nothing and still counts as success.
    if (text.trimmed().isEmpty())
        return true;
    const BarcodeSymbol symbol = BarcodeSymbolCache::shared().symbol(symbology, text);
    if (symbol.isEmpty())
        return false;
    // No pen (5) with a solid fill (0) keeps each bar exactly the size of its module. These
    // settings stay on the surface after the call returns.
    surface.DrawStyle = 5;
    surface.FillStyle = 0;
    surface.FillColor = Qt::black;
    for (const QRectF& bar : symbol.placedIn(QRectF(QPointF(0, 0), box)))
        surface.box(bar.topLeft(), bar.bottomRight(), Qt::black);
    return true;
}
