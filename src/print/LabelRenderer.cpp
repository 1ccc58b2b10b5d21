// Drawing of a label's objects on the printer surface.
#include "print/LabelRenderer.h"

#include "base/OleColor.h"
#include "document/Design.h"
#include "document/ImagePart.h"
#include "document/LabelPart.h"
#include "document/RotatedPart.h"
#include "merge/PrintedText.h"
#include "print/Code39.h"
#include "print/Postnet.h"
#include "print/SymbolCode.h"
#include "render/LabelTextFit.h"
#include "render/RotatedTextControl.h"
#include "render/ShapeLook.h"

namespace {

// A text whose top lies in the last quarter inch of the paper is not drawn.
constexpr double bottomGuard = 360;
// The room a rotated text keeps beside its merged text.
constexpr double rotatedPadding = 60;
// Upper-cases character by character: a letter without a single capital ("ß") stays as it is,
// so it ends a bar code where it stands instead of turning into two letters that scan.
QString upperCasedOneForOne(QString text) {
    for (QChar& c : text)
        c = c.toUpper();
    return text;
}

} // namespace

// Keeps references only, so the state and the surface must outlive the renderer. The state is read
// at each call, so changes made to it between labels take effect.
LabelRenderer::LabelRenderer(const PrintRunState& state, PrinterSurface& surface)
    : state_(state), surface_(surface) {}

QPointF LabelRenderer::labelOrigin(const PrintRunState& state, int r) {
    const SheetFormat& format = state.SheetFormat;
    // A column count below one is treated as one, so the modulo and the division never see zero.
    const int columns = std::max<int>(1, format.ColumnCount);
    // Columns count from 1, and a multiple of the column count maps to the last column. With three
    // columns r = 3 is column 3, and r = 4 wraps to column 1 of row (4 - 1) / 3 = 1, the second
    // row.
    const int column = (r + columns) % columns == 0 ? columns : (r + columns) % columns;
    const int row = (r - 1) / columns;
    return {format.LeftMargin + (column - 1) * double(state.ColumnPitch),
            format.TopMargin + row * double(state.RowPitch)};
}

void LabelRenderer::moveOrigin(const QPointF& point) {
    // Negative scale offsets make surface point (0, 0) fall on `point`, and zeroing the current
    // position starts the next text there.
    surface_.ScaleLeft = -point.x();
    surface_.ScaleTop = -point.y();
    surface_.CurrentX = 0;
    surface_.CurrentY = 0;
}

double LabelRenderer::penTwips(qint16 borderWidth) const {
    return ShapeLook::printerPixels(borderWidth, state_.ScreenTwipsPerPixel) *
           surface_.pixelTwips();
}

void LabelRenderer::resetPen() {
    // Runs after shapes and lines so the next object starts at the origin with draw style 0 and
    // width 1.
    surface_.CurrentX = 0;
    surface_.CurrentY = 0;
    surface_.DrawStyle = 0;
    surface_.DrawWidth = 1;
}

void LabelRenderer::PrintShapeObject(const ShapePart& shape, int r) {
    const ShapeLook look = ShapeLook::of(shape, state_.ScreenTwipsPerPixel);
    surface_.FillStyle = look.style.fillStyle;
    surface_.FillColor = look.style.fillColour;
    surface_.DrawStyle = look.style.drawStyle;
    surface_.DrawWidth = look.style.drawWidth;
    // The box supplies the origin, so the figure is drawn from (0, 0). An ellipse gets its centre
    // and half the width and height as radii.
    moveOrigin(labelOrigin(r) + look.box.topLeft());
    const QSizeF size = look.box.size();
    if (look.figure == ShapeLook::Figure::Box)
        surface_.box({0, 0}, {size.width(), size.height()}, look.style.penColour);
    else if (look.figure == ShapeLook::Figure::Ellipse)
        surface_.ellipse({size.width() / 2, size.height() / 2}, size.width() / 2, size.height() / 2,
                         look.style.penColour);
    // Fill goes back to style 1 and black, so a later object that does not set the fill does not
    // inherit the shape's.
    resetPen();
    surface_.FillStyle = 1;
    surface_.FillColor = Qt::black;
}

void LabelRenderer::PrintLineObject(const LinePart& line, int r) {
    const ShapeLook look = ShapeLook::of(line, state_.ScreenTwipsPerPixel);
    surface_.DrawStyle = look.style.drawStyle;
    surface_.DrawWidth = look.style.drawWidth;
    moveOrigin(labelOrigin(r));
    surface_.line(look.line.p1(), look.line.p2(), look.style.penColour);
    resetPen();
}

template <typename Part> void LabelRenderer::useFontOf(const Part& part) {
    surface_.FontName = part.FontName;
    surface_.FontSize = part.FontSize;
    surface_.FontBold = part.FontBold;
    surface_.FontUnderline = part.FontUnderline;
    surface_.FontItalic = part.FontItalic;
    surface_.ForeColor = OleColor::toQColor(part.ForeColor);
}

bool LabelRenderer::PrintTextObject(const LabelPart& label, int r) {
    useFontOf(label);
    surface_.FillStyle = 1;
    const QPointF origin = labelOrigin(r) + QPointF(label.Left, label.Top);
    moveOrigin(origin);
    const QString text =
        labelPrintedText(label.Caption, state_.ImportFields, qint64(state_.LabelCounter) - 1).text;
    // A text whose top, in paper coordinates, lies in the last 360 twips is skipped but reported
    // as fitting. With 15840-twip paper, a top at 15500 is past 15480, so nothing is drawn.
    if (origin.y() + surface_.printableArea().top() > surface_.paperHeight() - bottomGuard)
        return true;
    const ObjectKind kind = Design::kindOf(label);
    // A bar code in any symbology other than Code 39 goes to the symbol encoder, Code 39 is
    // upper-cased first, and only plain text reaches the fit check. Only fitted text can return
    // false.
    if (kind == ObjectKind::Barcode && label.Symbology != BarcodeSymbology::Code39)
        printSymbol(label, text);
    else if (kind == ObjectKind::Barcode)
        PrintCode39(surface_, upperCasedOneForOne(text));
    else if (kind == ObjectKind::Postnet)
        PrintPostnet(surface_, text);
    else if (LabelTextFit::fitsToBox(label))
        return printFitted(label, text);
    else
        printText(label, text);
    return true;
}

// Text prints as the canvas shows it: cut at the label's box, so that a long merged text never
// reaches into the next label. Codes are never cut: a cut code does not scan.
void LabelRenderer::printText(const LabelPart& label, const QString& text) {
    // The clip box is in label coordinates, because moveOrigin has already put (0, 0) on the
    // text's corner; alignment 1 is right, 2 is centred and anything else is left.
    surface_.clipTo(QRectF(0, 0, label.Width, label.Height));
    if (label.Alignment == 1)
        PrintRightAligned(text);
    else if (label.Alignment == 2)
        PrintCentred(text);
    else
        surface_.printLine(text);
    surface_.unclip();
}

// A text that shrinks or wraps to its box prints its lines where the canvas places them, in the
// size it shrank to; the label's own size is the font's again afterwards.
bool LabelRenderer::printFitted(const LabelPart& label, const QString& text) {
    const LabelTextFit fit = LabelTextFit::of(label, text);
    surface_.clipTo(QRectF(0, 0, label.Width, label.Height));
    // The shrunk size holds only for this loop and is put back below, so the next object is not
    // drawn small.
    surface_.FontSize = fit.points;
    for (const LabelTextFit::Line& line : fit.lines) {
        surface_.CurrentX = line.offset.x();
        surface_.CurrentY = line.offset.y();
        surface_.printLine(line.text);
    }
    surface_.unclip();
    surface_.FontSize = label.FontSize;
    surface_.CurrentX = 0;
    surface_.CurrentY = 0;
    return fit.fits;
}

void LabelRenderer::printSymbol(const LabelPart& label, const QString& text) {
    if (PrintSymbolCode(surface_, label.Symbology, text, QSizeF(label.Width, label.Height)) ||
        firstInvalidCode_)
        return;
    firstInvalidCode_ = InvalidCode{state_.LabelCounter, label.Symbology, text};
}

void LabelRenderer::printAligned(const QString& text, double share) {
    const double width = surface_.textWidth(text);
    for (const QString& line : PrinterSurface::splitLines(text)) {
        // Each line shifts by its shortfall against the whole text's width, times the share. With
        // a 2000-twip text and a 1200-twip line, centring moves it 400 twips and right alignment
        // moves it 800.
        surface_.CurrentX += (width - surface_.textWidth(line)) * share;
        surface_.printLine(line);
    }
}

void LabelRenderer::PrintRightAligned(const QString& text) {
    printAligned(text, 1.0);
}

void LabelRenderer::PrintCentred(const QString& text) {
    printAligned(text, 0.5);
}

void LabelRenderer::PrintRotatedTextObject(const RotatedPart& rotated, int r) {
    const PrintedText printed =
        rotatedPrintedText(rotated.Caption, state_.ImportFields, qint64(state_.LabelCounter) - 1);
    // A caption that resolves to blanks draws nothing.
    if (printed.text.trimmed().isEmpty())
        return;
    // The control draws a copy, so the design keeps its caption and size.
    RotatedPart shown = rotated;
    double width = rotated.Width;
    double height = rotated.Height;
    if (printed.merged) {
        shown.Caption = printed.text;
        const double textWidth = RotatedTextControl::textSize(shown).width();
        // At 90 or 270 degrees the text runs along the height, so the merged text's length sets
        // the height; otherwise it sets the width. Either way the size is capped to end a padding
        // short of the pitch. With Top 500, a text 1000 wide and RowPitch 1440, the height is
        // 1060, which overruns, so it becomes 1440 - 500 - 60 = 880.
        if (rotated.Angle == 90 || rotated.Angle == 270) {
            height = textWidth + rotatedPadding;
            if (rotated.Top + height > state_.RowPitch)
                height = state_.RowPitch - rotated.Top - rotatedPadding;
        } else {
            width = textWidth + rotatedPadding;
            if (rotated.Left + width > state_.ColumnPitch)
                width = state_.ColumnPitch - rotated.Left - rotatedPadding;
        }
    }
    // The target is built from labelOrigin, a page point, so the scale origin goes back to the
    // page corner first.
    moveOrigin({0, 0});
    useFontOf(rotated);
    const QRectF target(labelOrigin(r) + QPointF(rotated.Left, rotated.Top), QSizeF(width, height));
    surface_.paint(target, shown.Caption, [&shown](QPainter& painter, const QRectF& rect) {
        RotatedTextControl::paint(shown, painter, rect);
    });
}

void LabelRenderer::PrintImageObject(const ImagePart& part, const ImageControl& image, int r) {
    if (!image.hasImage())
        return;
    const QRectF target(labelOrigin(r) + QPointF(part.Left, part.Top),
                        QSizeF(part.Width, part.Height));
    // The picture is drawn into the part's box, turned by the part's Turns.
    surface_.paint(target, image.picture(), [&image, &part](QPainter& painter, const QRectF& rect) {
        image.drawTurned(painter, rect, part.Turns);
    });
}
