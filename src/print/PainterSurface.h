// A printer surface that draws with a QPainter: page twips are mapped onto the device with the
// printable area's corner as origin. The Qt printer, PDF, SVG and PNG back ends build on it.
#pragma once

#include "print/PrinterSurface.h"
#include "render/FigureStyle.h"

#include <QPageSize>
#include <QPainter>
#include <optional>

class QPagedPaintDevice;

class PainterSurface : public PrinterSurface {
public:
    // The file back ends print on the whole paper, their page coordinates are the paper's; one
    // printer pixel is 1/300 inch, as on a typical office printer.
    static constexpr double officePixel = 4.8;

    // The paper's width and height in twips.
    static QSizeF paperTwips(const QPageSize& paper);

protected:
    PainterSurface(double paperWidth, double paperHeight, double pixelTwips);

    QPainter& painter() { return painter_; }
    // Reports a file that could not be written, with the system's reason.
    void setWriteError(const QString& fileName, const QString& reason);
    // Begins page `number` on a device that holds every page of the document (a PDF writer, a
    // printer); false when the device cannot be painted on.
    bool beginPagedPage(QPagedPaintDevice& device, int number);
    void endDocument() override;
    // Maps page twips onto the device (`deviceDpi` units per inch), the printable area's corner
    // lying `printableOffset` twips from the painter's origin; call after the painter has begun
    // a page.
    void setPageTransform(double deviceDpi, const QPointF& printableOffset = {});

    void drawLine(const QPointF& from, const QPointF& to, const QColor& colour) override;
    void drawBox(const QRectF& rect, const QColor& outline) override;
    void drawEllipse(const QRectF& rect, const QColor& outline) override;
    void drawText(const QPointF& topLeft, const QString& text) override;
    void drawPainting(const QRectF& pageRect, const QString& what,
                      const Painting& painting) override;
    // A new painter page has begun: its state has to be set again.
    void forgetPainterState() {
        painterFontVersion_ = -1;
        painterPen_.reset();
        painterBrush_.reset();
        painterClip_.reset();
    }

private:
    // What the painter's pen and brush were made from; they are only made again when it changes.
    struct PenKey {
        QRgb colour;
        int style; // DrawStyle, or -1 for the pen of text
        int drawWidth;
        double twips;
        bool operator==(const PenKey&) const = default;
    };
    struct BrushKey {
        QRgb colour;
        int style;
        bool operator==(const BrushKey&) const = default;
    };

    // The drawing state's pen and fill, for a figure outlined in `outline`.
    FigureStyle figureStyle(const QColor& outline) const;
    // The figure pen's width in twips: a printer draws at least one pixel.
    double penTwips() const;
    void useFigurePen(const FigureStyle& style, double widthTwips);
    void useTextPen();
    void useBrush(const FigureStyle& style);
    void useClip();

    QPainter painter_;
    int painterFontVersion_ = -1;
    std::optional<PenKey> painterPen_;
    std::optional<BrushKey> painterBrush_;
    // The clip the painter was given: none, or the rectangle; unknown after a new page.
    std::optional<std::optional<QRectF>> painterClip_;
};
