// Draws the objects of a design at a label position of the sheet: shapes, lines, texts with
// their alignment, bar codes, POSTNET codes, rotated texts and images, with placeholders filled
// from the current record and serial number.
#pragma once

#include "document/BarcodeSymbology.h"
#include "print/PrintRunState.h"
#include "print/PrinterSurface.h"
#include "render/ImageCache.h"

#include <QPointF>
#include <optional>

struct ImagePart;
struct LabelPart;
struct LinePart;
struct RotatedPart;
struct ShapePart;

class LabelRenderer {
public:
    // A bar code whose text its symbology cannot encode, so that its label went without it.
    struct InvalidCode {
        qint64 label = 0; // the label's place in the run, counted from 1
        BarcodeSymbology symbology = BarcodeSymbology::Code39;
        QString text;
    };

    // Reads the sheet format (margins as shifted for the run), the pitches, the current record
    // and the label counter from the run's state, and the screen scale that turns border widths
    // given in screen pixels into printer pixels.
    LabelRenderer(const PrintRunState& state, PrinterSurface& surface);

    // The page point of the top left corner of label position r (1 to rows x columns).
    QPointF labelOrigin(int r) const { return labelOrigin(state_, r); }
    // The same for the sheet format and pitches of a run's state.
    static QPointF labelOrigin(const PrintRunState& state, int r);
    const PrinterSurface& surface() const { return surface_; }
    // The width in twips of the pen that a border of `borderWidth` screen pixels prints with.
    double penTwips(qint16 borderWidth) const;

    void PrintShapeObject(const ShapePart& shape, int r);
    void PrintLineObject(const LinePart& line, int r);
    // False when the label's text did not fit its box and was cut there (a text that shrinks
    // or wraps to its box and still did not fit).
    bool PrintTextObject(const LabelPart& label, int r);
    void PrintRotatedTextObject(const RotatedPart& rotated, int r);
    // Draws the picture of `image` (resolved from its placeholder by the caller) in the box of
    // `part` at position r.
    void PrintImageObject(const ImagePart& part, const ImageControl& image, int r);
    // The picture of an image file that every sheet of the run shows; it is read once.
    const ImageControl& picture(const QString& path) { return pictures_.picture(path); }

    // Print a possibly multi-line text from the current position, every line ending at the
    // widest line's width or centred on it.
    void PrintRightAligned(const QString& text);
    void PrintCentred(const QString& text);

    // The first bar code of the run that could not be encoded (Code 39 and POSTNET not
    // counted: they draw what they can, as they always have).
    const std::optional<InvalidCode>& firstInvalidCode() const { return firstInvalidCode_; }

private:
    void moveOrigin(const QPointF& point);
    void printAligned(const QString& text, double share);
    void printSymbol(const LabelPart& label, const QString& text);
    void printText(const LabelPart& label, const QString& text);
    bool printFitted(const LabelPart& label, const QString& text);
    void resetPen();
    // Font and text colour of a label or a rotated text, whichever prints next.
    template <typename Part> void useFontOf(const Part& part);

    const PrintRunState& state_;
    PrinterSurface& surface_;
    ImageCache pictures_;
    std::optional<InvalidCode> firstInvalidCode_;
};
