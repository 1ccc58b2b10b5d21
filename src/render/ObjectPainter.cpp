// Painting each kind of design object the way the old canvas controls showed it.
#include "render/ObjectPainter.h"

#include "base/OleColor.h"
#include "base/TwipsFont.h"
#include "document/Design.h"
#include "document/LabelAutoSize.h"
#include "merge/MergeFields.h"
#include "merge/PrintedText.h"
#include "render/BarcodeSymbolCache.h"
#include "render/ImageCache.h"
#include "render/LabelTextFit.h"
#include "render/RotatedTextControl.h"
#include "render/ShapeLook.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace {

// How far across a line moves by the difference to the widest line: none for left alignment.
double alignmentShare(qint16 value) {
    switch (value) {
    case 1:
        return 1.0;
    case 2:
        return 0.5;
    default:
        return 0.0;
    }
}

struct CaptionLine {
    QString text;
    QRectF place;
};

// A caption's lines as paper prints them: broken only at its line ends, never wrapped, one line
// height apart from the label's top, each moved across by its share of the difference to the
// widest line. Measured in the label's font in twips, the same font that sized the label.
std::vector<CaptionLine> captionLines(const LabelPart& label, const QString& text) {
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QFontMetricsF metrics(LabelAutoSize::font(label));
    const QStringList lines = text.split(lineEnd);
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const double share = alignmentShare(label.Alignment);
    std::vector<CaptionLine> placed;
    double top = label.Top;
    for (const QString& line : lines) {
        const double width = metrics.horizontalAdvance(line);
        placed.push_back({line, QRectF(label.Left + (widest - width) * share, top, width,
                                       metrics.lineSpacing())});
        top += metrics.lineSpacing();
    }
    return placed;
}

// What the canvas shows of a bar code that libzint draws: the symbol of its caption, or none
// when the caption holds a placeholder (the text shows what will be merged) or does not
// encode (the text shows what is wrong).
std::vector<QRectF> symbolBars(const LabelPart& label, const QString& text, const QRectF& box) {
    if (Design::kindOf(label) != ObjectKind::Barcode ||
        label.Symbology == BarcodeSymbology::Code39 ||
        labelPrintedText(text, ImportFieldArray{}, 0).merged)
        return {};
    return BarcodeSymbolCache::shared().symbol(label.Symbology, text).placedIn(box);
}

} // namespace

ObjectPainter::ObjectPainter(QPainter& painter, double twipsPerPixel, ImageCache& pictures)
    : painter_(painter), twipsPerPixel_(twipsPerPixel), pictures_(pictures) {}

void ObjectPainter::paint(const Design& design) {
    for (const ElementRef& element : design.stackingOrder())
        paintElement(design, element);
}

void ObjectPainter::paint(const Design& design, const QRectF& area, double reach) {
    for (const ElementRef& element : design.stackingOrder())
        if (extent(design, element).adjusted(-reach, -reach, reach, reach).intersects(area))
            paintElement(design, element);
}

QRectF ObjectPainter::extent(const Design& design, ElementRef element) {
    return design.box(element).normalized();
}

void ObjectPainter::paintElement(const Design& design, ElementRef element) {
    const qint16 index = element.index;
    switch (element.collection) {
    case Collection::Graphicsbox:
        paintImage(*design.Graphicsbox.at(index));
        break;
    case Collection::Textbox:
        paintLabel(*design.Textbox.at(index));
        break;
    case Collection::Shapebox:
        paintShape(*design.Shapebox.at(index));
        break;
    case Collection::Linebox:
        paintLine(*design.Linebox.at(index));
        break;
    case Collection::Rotextbox:
        paintRotated(*design.Rotextbox.at(index));
        break;
    }
}

// A label's caption shows as paper prints it: cut at the box.
void ObjectPainter::paintLabel(const LabelPart& label) {
    const QRectF box(label.Left, label.Top, label.Width, label.Height);
    const QString text = shownText(label);
    painter_.save();
    if (label.BackStyle == 1)
        painter_.fillRect(box, OleColor::toQColor(label.BackColor));
    const std::vector<QRectF> bars = symbolBars(label, text, box);
    for (const QRectF& bar : bars)
        painter_.fillRect(bar, Qt::black);
    if (bars.empty() && !text.isEmpty() && LabelTextFit::fitsToBox(label)) {
        paintFitted(label, text);
    } else if (bars.empty() && !text.isEmpty()) {
        const QFont font = LabelAutoSize::font(label);
        painter_.setClipRect(box, Qt::IntersectClip);
        painter_.setFont(font);
        painter_.setPen(OleColor::toQColor(label.ForeColor));
        const double ascent = QFontMetricsF(font).ascent();
        for (const CaptionLine& line : captionLines(label, text))
            painter_.drawText(QPointF(line.place.left(), line.place.top() + ascent), line.text);
    }
    if (label.BorderStyle == 1) {
        QPen frame(Qt::black, 0); // one pixel whatever the scale
        painter_.setPen(frame);
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(box.adjusted(0, 0, -twipsPerPixel_, -twipsPerPixel_));
    }
    painter_.restore();
}

// A text that shrinks or wraps to its box, placed as paper places it.
void ObjectPainter::paintFitted(const LabelPart& label, const QString& text) {
    const QRectF box(label.Left, label.Top, label.Width, label.Height);
    const LabelTextFit fit = LabelTextFit::of(label, text);
    painter_.setClipRect(box, Qt::IntersectClip);
    painter_.setFont(TwipsFont::make(label.FontName, fit.points, label.FontBold,
                                     label.FontUnderline, label.FontItalic));
    painter_.setPen(OleColor::toQColor(label.ForeColor));
    for (const LabelTextFit::Line& line : fit.lines)
        painter_.drawText(box.topLeft() + line.offset + QPointF(0, fit.ascent), line.text);
}

void ObjectPainter::paintShape(const ShapePart& shape) {
    paintFigure(ShapeLook::of(shape, twipsPerPixel_));
}

void ObjectPainter::paintLine(const LinePart& line) {
    paintFigure(ShapeLook::of(line, twipsPerPixel_));
}

void ObjectPainter::paintFigure(const ShapeLook& look) {
    const double width = look.style.penWidth(look.box, look.screenWidth * twipsPerPixel_);
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setPen(look.style.pen(width));
    painter_.setBrush(look.style.brush());
    switch (look.figure) {
    case ShapeLook::Figure::Box:
        painter_.drawRect(look.style.outline(look.box, width));
        break;
    case ShapeLook::Figure::Ellipse:
        painter_.drawEllipse(look.style.outline(look.box, width));
        break;
    case ShapeLook::Figure::Line:
        painter_.drawLine(look.line);
        break;
    case ShapeLook::Figure::None:
        break;
    }
    painter_.restore();
}

QString ObjectPainter::shownText(const LabelPart& label) const {
    if (!record_)
        return label.Caption;
    return labelPrintedText(label.Caption, record_->fields, record_->labelOffset).text;
}

QString ObjectPainter::shownText(const RotatedPart& rotated) const {
    if (!record_)
        return rotated.Caption;
    const PrintedText printed =
        rotatedPrintedText(rotated.Caption, record_->fields, record_->labelOffset);
    return printed.merged ? printed.text : rotated.Caption;
}

void ObjectPainter::paintImage(const ImagePart& image) {
    // A picture named by a field shows the record's file.
    const int field = record_ ? imageFieldNumber(image.Picture) : -1;
    const QString file = field < 0                             ? image.Picture
                         : field < int(record_->fields.size()) ? record_->fields[size_t(field)]
                                                               : QString();
    pictures_.picture(file).drawTurned(
        painter_, QRectF(image.Left, image.Top, image.Width, image.Height), image.Turns);
}

void ObjectPainter::paintRotated(const RotatedPart& rotated) {
    const QRectF box(rotated.Left, rotated.Top, rotated.Width, rotated.Height);
    if (!record_)
        return RotatedTextControl::paint(rotated, painter_, box);
    RotatedPart shown = rotated;
    shown.Caption = shownText(rotated);
    RotatedTextControl::paint(shown, painter_, box);
}
