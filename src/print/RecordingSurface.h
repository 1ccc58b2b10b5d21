// A printer surface that keeps every drawing call with its arguments and the drawing state at
// the time, in page twips, so tests can check what the print run drew.
#pragma once

#include "print/PrinterSurface.h"

#include <vector>

class RecordingSurface : public PrinterSurface {
public:
    struct Call {
        QString op;   // "line", "box", "ellipse", "text", "paint", "endPage", "endDoc"
        QRectF rect;  // page twips: a line runs from topLeft() to bottomRight()
        QString text; // the text printed, or what a painting shows
        int page = 0;
        QColor colour; // outline or text colour
        int fillStyle = 1;
        QColor fillColour;
        int drawStyle = 0;
        int drawWidth = 1;
        QString fontName;
        double fontSize = 0;
        bool bold = false;
        // Where the drawing is cut, in page twips; none where it is not.
        std::optional<QRectF> clip;
    };

    // Letter paper and a 300-dot office printer, whose printable area starts a quarter inch in
    // from each paper edge, unless told otherwise.
    explicit RecordingSurface(double paperWidth = 12240, double paperHeight = 15840,
                              double pixelTwips = 4.8, double unprintableBorder = 360);

    std::vector<Call> calls;
    // The calls of one kind, in order.
    std::vector<Call> callsOf(const QString& op) const;
    // The texts printed, in order.
    QStringList texts() const;
    bool ended() const { return ended_; }

protected:
    void beginPage(int) override {}
    void endPage(int number) override;
    void endDocument() override;
    void drawLine(const QPointF& from, const QPointF& to, const QColor& colour) override;
    void drawBox(const QRectF& rect, const QColor& outline) override;
    void drawEllipse(const QRectF& rect, const QColor& outline) override;
    void drawText(const QPointF& topLeft, const QString& text) override;
    void drawPainting(const QRectF& pageRect, const QString& what,
                      const Painting& painting) override;

private:
    void record(const QString& op, const QRectF& rect, const QString& text, const QColor& colour);

    bool ended_ = false;
};
