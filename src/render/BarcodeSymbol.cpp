// Encoding through libzint: the retail codes' digits checked here, the rest left to zint, and
// zint's vector output turned into rectangles.
#include "render/BarcodeSymbol.h"

#include <zint.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

struct SymbolDeleter {
    void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};
using ZintSymbol = std::unique_ptr<zint_symbol, SymbolDeleter>;

// The GS1 check digit of the data digits: weights 3 and 1 from the right.
int checkDigit(QStringView data) {
    int sum = 0;
    int weight = 3;
    for (qsizetype i = data.size() - 1; i >= 0; --i) {
        sum += (data[i].unicode() - u'0') * weight;
        weight = 4 - weight;
    }
    return (10 - sum % 10) % 10;
}

// The digits with their check digit: the data digits alone get it added, a whole number has
// its own checked. Anything but digits of those two lengths has none.
std::optional<QString> withCheckDigit(const QString& text, qsizetype dataDigits) {
    const QString digits = text.trimmed();
    if (digits.size() != dataDigits && digits.size() != dataDigits + 1)
        return std::nullopt;
    if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    const QChar check(u'0' + checkDigit(QStringView(digits).first(dataDigits)));
    if (digits.size() == dataDigits)
        return digits + check;
    if (digits.back() != check)
        return std::nullopt;
    return digits;
}

// What zint is given for the symbology, or nothing for a text the symbology cannot take.
std::optional<QByteArray> zintInput(BarcodeSymbology symbology, const QString& text) {
    if (text.trimmed().isEmpty())
        return std::nullopt;
    switch (symbology) {
    case BarcodeSymbology::Ean13:
        if (const std::optional<QString> digits = withCheckDigit(text, 12))
            return digits->toLatin1();
        return std::nullopt;
    case BarcodeSymbology::UpcA:
        if (const std::optional<QString> digits = withCheckDigit(text, 11))
            return digits->toLatin1();
        return std::nullopt;
    default:
        return text.toUtf8();
    }
}

int zintSymbology(BarcodeSymbology symbology) {
    switch (symbology) {
    case BarcodeSymbology::Code128:
        return BARCODE_CODE128;
    case BarcodeSymbology::Ean13:
        return BARCODE_EANX;
    case BarcodeSymbology::UpcA:
        return BARCODE_UPCA;
    case BarcodeSymbology::QrCode:
        return BARCODE_QRCODE;
    case BarcodeSymbology::DataMatrix:
        return BARCODE_DATAMATRIX;
    case BarcodeSymbology::Code39:
        break;
    }
    return BARCODE_CODE39;
}

// The dark rectangles of zint's vector output.
std::vector<QRectF> vectorBars(zint_symbol& symbol) {
    std::vector<QRectF> bars;
    for (const zint_vector_rect* rect = symbol.vector->rectangles; rect; rect = rect->next)
        bars.emplace_back(rect->x, rect->y, rect->width, rect->height);
    return bars;
}

} // namespace

BarcodeSymbol BarcodeSymbol::encode(BarcodeSymbology symbology, const QString& text) {
    BarcodeSymbol result;
    const std::optional<QByteArray> input = zintInput(symbology, text);
    if (!input)
        return result;
    const ZintSymbol symbol(ZBarcode_Create());
    if (!symbol)
        return result;
    symbol->symbology = zintSymbology(symbology);
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0;
    if (symbology == BarcodeSymbology::DataMatrix)
        symbol->option_3 = DM_SQUARE;
    const auto* data = reinterpret_cast<const unsigned char*>(input->constData());
    if (ZBarcode_Encode(symbol.get(), data, int(input->size())) >= ZINT_ERROR ||
        ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR || !symbol->vector)
        return result;
    std::vector<QRectF> bars = vectorBars(*symbol);
    if (bars.empty())
        return result;
    QRectF dark;
    for (const QRectF& bar : bars)
        dark |= bar;
    for (QRectF& bar : bars)
        bar.translate(-dark.topLeft());
    result.bars_ = std::move(bars);
    result.size_ = dark.size();
    result.matrix_ = BarcodeSymbologies::isMatrix(symbology);
    return result;
}

std::vector<QRectF> BarcodeSymbol::placedIn(const QRectF& box) const {
    std::vector<QRectF> placed;
    if (bars_.empty() || size_.isEmpty())
        return placed;
    double scaleX = box.width() / size_.width();
    double scaleY = box.height() / size_.height();
    if (matrix_)
        scaleX = scaleY = std::min(scaleX, scaleY);
    placed.reserve(bars_.size());
    for (const QRectF& bar : bars_)
        placed.emplace_back(box.left() + bar.left() * scaleX, box.top() + bar.top() * scaleY,
                            bar.width() * scaleX, bar.height() * scaleY);
    return placed;
}
