// The kept symbols.
#include "render/BarcodeSymbolCache.h"

#include <QMutexLocker>

// Copying out before the insert matters because QCache owns the pointer from insert on and may
// delete it at once when it evicts to stay within capacity.
BarcodeSymbolCache::BarcodeSymbolCache(int capacity) : symbols_(capacity) {}

BarcodeSymbol BarcodeSymbolCache::symbol(BarcodeSymbology symbology, const QString& text) {
    const QPair<int, QString> key(int(symbology), text);
    const QMutexLocker lock(&mutex_);
    if (const BarcodeSymbol* held = symbols_.object(key))
        return *held;
    // Counted on each miss, and an empty symbol is kept like any other, so a text that does not
    // encode is also handed to libzint only once.
    ++encodes_;
    auto* encoded = new BarcodeSymbol(BarcodeSymbol::encode(symbology, text));
    BarcodeSymbol result = *encoded;
    symbols_.insert(key, encoded);
    return result;
}

qint64 BarcodeSymbolCache::encodes() const {
    const QMutexLocker lock(&mutex_);
    return encodes_;
}

int BarcodeSymbolCache::size() const {
    const QMutexLocker lock(&mutex_);
    return int(symbols_.size());
}

BarcodeSymbolCache& BarcodeSymbolCache::shared() {
    static BarcodeSymbolCache cache;
    return cache;
}
