// The page the print run draws on, in twips from the top left corner of the device's printable
// area: a movable origin, a current position and the drawing state of an office printer.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>

class QPainter;

class PrinterSurface {
public:
    // Paints into a rectangle given in page twips; the painter's unit is the twip.
    using Painting = std::function<void(QPainter&, const QRectF&)>;

    virtual ~PrinterSurface() = default;
    PrinterSurface(const PrinterSurface&) = delete;
    PrinterSurface& operator=(const PrinterSurface&) = delete;

    // The page point p becomes the origin by giving ScaleLeft -p.x and ScaleTop -p.y.
    double ScaleLeft = 0;
    double ScaleTop = 0;
    double CurrentX = 0;
    double CurrentY = 0;

    QString FontName = QStringLiteral("Arial");
    double FontSize = 9;
    bool FontBold = false;
    bool FontUnderline = false;
    bool FontItalic = false;

    // Text colour and the colour of lines drawn without one of their own.
    QColor ForeColor = Qt::black;
    // 0 solid, 1 none, 2 horizontal, 3 vertical, 4 upward diagonal, 5 downward diagonal,
    // 6 cross, 7 diagonal cross.
    int FillStyle = 1;
    QColor FillColor = Qt::black;
    // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 no pen, 6 solid inside the figure.
    int DrawStyle = 0;
    // Pen width in printer pixels.
    int DrawWidth = 1;

    double paperWidth() const { return paperWidth_; }
    double paperHeight() const { return paperHeight_; }
    // Twips in one printer pixel.
    double pixelTwips() const { return pixelTwips_; }
    // The part of the paper the device can print on, in twips from the paper's top left corner;
    // page coordinates start at its top left corner. The whole paper unless the device says.
    const QRectF& printableArea() const { return printableArea_; }

    // Each of these moves the current position to the figure's end point.
    void line(const QPointF& from, const QPointF& to, const QColor& colour);
    void box(const QPointF& from, const QPointF& to, const QColor& outline);
    void ellipse(const QPointF& centre, double radiusX, double radiusY, const QColor& outline);

    // Prints text at the current position; every line end in it returns to x = 0 one line
    // lower. The position ends after the last character.
    void print(const QString& text);
    // Returns to x = 0 one line lower.
    void endLine();
    void printLine(const QString& text);

    // Width of the widest line and height of all lines, in the current font.
    double textWidth(const QString& text);
    double textHeight(const QString& text);
    double lineHeight();

    // Cuts everything drawn from now on at `rect`, given from the origin as it stands now, until
    // unclip(): so a label's text stays inside its box, as the canvas shows it.
    void clipTo(const QRectF& rect);
    void unclip() { clip_.reset(); }

    // Hands the rectangle (page twips, not moved by the origin) to a control that paints
    // itself, as the old controls drew on the printer's device handle.
    void paint(const QRectF& pageRect, const QString& what, const Painting& painting);

    // Ends the page; the next drawing starts a new one.
    void newPage();
    // Ends the document; a page begun by newPage() with nothing on it is not sent.
    void endDoc();

    // Moves everything drawn from now on by `twips` on the page, for a printer that feeds the
    // paper off-centre.
    void setPageOffset(const QPointF& twips) { pageOffset_ = twips; }
    const QPointF& pageOffset() const { return pageOffset_; }

    int pagesBegun() const { return pages_; }
    // What went wrong with the output, in the user's words; empty while all is well. Once it
    // is set no further page reaches the device.
    const QString& error() const { return error_; }

    // Line ends in texts: CR LF, CR alone or LF alone.
    static QStringList splitLines(const QString& text);

protected:
    PrinterSurface(double paperWidth, double paperHeight, double pixelTwips);

    void setPrintableArea(const QRectF& twips) { printableArea_ = twips; }
    void setError(const QString& text);
    // The font of the current state, its size in twips as pixels.
    const QFont& font();
    const QFontMetricsF& metrics();
    // Where drawing is cut, in page twips; none while nothing is.
    const std::optional<QRectF>& clip() const { return clip_; }
    // Grows each time the font of the state changes, so back ends set it on their device once.
    int fontVersion() const { return fontVersion_; }
    QPointF toPage(const QPointF& point) const;

    virtual void beginPage(int number) = 0;
    virtual void endPage(int number) = 0;
    virtual void endDocument() = 0;
    // Figures in page twips; the outline colour is given, fill and pen come from the state.
    virtual void drawLine(const QPointF& from, const QPointF& to, const QColor& colour) = 0;
    virtual void drawBox(const QRectF& rect, const QColor& outline) = 0;
    virtual void drawEllipse(const QRectF& rect, const QColor& outline) = 0;
    // One line of text with its top left corner at `topLeft`, in the current font and ForeColor.
    virtual void drawText(const QPointF& topLeft, const QString& text) = 0;
    virtual void drawPainting(const QRectF& pageRect, const QString& what,
                              const Painting& painting) = 0;

private:
    void ensurePage();
    // Prints the lines of a text; `keepPosition` moves the current x past the last one.
    void printLines(const QString& text, bool keepPosition);

    struct FontKey {
        QString name;
        double size = 0;
        bool bold = false;
        bool underline = false;
        bool italic = false;
        bool operator==(const FontKey&) const = default;
    };

    double paperWidth_;
    double paperHeight_;
    double pixelTwips_;
    QRectF printableArea_;
    int pages_ = 0;
    bool pageOpen_ = false;
    bool ended_ = false;
    QString error_;
    QPointF pageOffset_;
    std::optional<QRectF> clip_;
    FontKey fontKey_;
    QFont font_;
    int fontVersion_ = 0;
    QFontMetricsF metrics_{QFont()};
};
