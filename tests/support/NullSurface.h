// A printer surface that draws nothing: the print run's own work without any output, for
// benchmarks and for tests that look at one kind of drawing only.
#pragma once

#include "print/PrinterSurface.h"

class NullSurface : public PrinterSurface {
public:
    // Letter paper, a 300-dot printer.
    NullSurface() : PrinterSurface(12240, 15840, 4.8) {}

protected:
    void beginPage(int) override {}
    void endPage(int) override {}
    void endDocument() override {}
    void drawLine(const QPointF&, const QPointF&, const QColor&) override {}
    void drawBox(const QRectF&, const QColor&) override {}
    void drawEllipse(const QRectF&, const QColor&) override {}
    void drawText(const QPointF&, const QString&) override {}
    void drawPainting(const QRectF&, const QString&, const Painting&) override {}
};
