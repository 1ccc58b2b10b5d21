// Encoded bar code symbols kept by symbology and text, so that a run printing the same code on
// thousands of labels asks libzint for it once. Holds a bounded number of symbols, dropping the
// ones used longest ago; the canvas and the printer share one.
#pragma once

#include "render/BarcodeSymbol.h"

#include <QCache>
#include <QMutex>
#include <QPair>

class BarcodeSymbolCache {
public:
    // Enough for every distinct code of a full sheet of the largest stock, and a few of them.
    static constexpr int defaultCapacity = 20000;

    explicit BarcodeSymbolCache(int capacity = defaultCapacity);

    // The symbol of the text (empty when it does not encode), encoded when not held already.
    BarcodeSymbol symbol(BarcodeSymbology symbology, const QString& text);

    // The times a symbol had to be encoded.
    qint64 encodes() const;
    // The symbols held.
    int size() const;

    // The cache the canvas and the print run use.
    static BarcodeSymbolCache& shared();

private:
    mutable QMutex mutex_;
    QCache<QPair<int, QString>, BarcodeSymbol> symbols_;
    qint64 encodes_ = 0;
};
