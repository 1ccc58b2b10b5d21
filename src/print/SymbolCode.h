// Bar codes of the symbologies beyond Code 39 and POSTNET as the printer draws them: the
// symbol of the text fills the object's box, drawn from the current origin as solid black boxes
// without an outline, so every module keeps its exact size.
#pragma once

#include "document/BarcodeSymbology.h"
#include "print/PrinterSurface.h"

#include <QSizeF>

// Draws the symbol and returns true, or draws nothing: for a blank text (true) or a text the
// symbology cannot encode (false).
bool PrintSymbolCode(PrinterSurface& surface, BarcodeSymbology symbology, const QString& text,
                     const QSizeF& box);
