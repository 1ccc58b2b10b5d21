// Painting each kind of design object the way the old canvas controls showed it.
#include "render/ObjectPainter.h"

#include "base/OleColor.h"
#include "document/Design.h"
#include "document/LabelAutoSize.h"
#include "merge/MergeFields.h"
#include "merge/PrintedText.h"
#include "render/BarcodeSymbolCache.h"
#include "render/ImageCache.h"
#include "render/RotatedTextControl.h"
#include "render/ShapeLook.h"

#include <QPainter>

namespace {

Qt::Alignment alignment(qint16 value) {
    switch (value) {
    case 1:
        return Qt::AlignRight;
    case 2:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignLeft;
    }
}

// What the canvas shows of a bar code that libzint draws: the symbol of its caption, or none
// when the caption holds a placeholder (the text shows what will be merged) or does not
// encode (the text shows what is wrong).
std::vector<QRectF> symbolBars(const LabelPart& label, const QRectF& box) {
    if (label.Tag != u"barcode" || label.Symbology == BarcodeSymbology::Code39 ||
        labelPrintedText(label.Caption, ImportFieldArray{}, 0).merged)
        return {};
    return BarcodeSymbolCache::shared().symbol(label.Symbology, label.Caption).placedIn(box);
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
        if (design.box(element)
                .normalized()
                .adjusted(-reach, -reach, reach, reach)
                .intersects(area))
            paintElement(design, element);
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

// A label clips its caption to its box and breaks long lines at word boundaries.
void ObjectPainter::paintLabel(const LabelPart& label) {
    const QRectF box(label.Left, label.Top, label.Width, label.Height);
    painter_.save();
    if (label.BackStyle == 1)
        painter_.fillRect(box, OleColor::toQColor(label.BackColor));
    const std::vector<QRectF> bars = symbolBars(label, box);
    for (const QRectF& bar : bars)
        painter_.fillRect(bar, Qt::black);
    if (bars.empty() && !label.Caption.isEmpty()) {
        painter_.setClipRect(box, Qt::IntersectClip);
        painter_.setFont(LabelAutoSize::font(label));
        painter_.setPen(OleColor::toQColor(label.ForeColor));
        QString text = label.Caption;
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        painter_.drawText(box, alignment(label.Alignment) | Qt::AlignTop | Qt::TextWordWrap, text);
    }
    if (label.BorderStyle == 1) {
        QPen frame(Qt::black, 0); // one pixel whatever the scale
        painter_.setPen(frame);
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(box.adjusted(0, 0, -twipsPerPixel_, -twipsPerPixel_));
    }
    painter_.restore();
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

void ObjectPainter::paintImage(const ImagePart& image) {
    pictures_.picture(image.Picture)
        .drawTurned(painter_, QRectF(image.Left, image.Top, image.Width, image.Height),
                    image.Turns);
}

void ObjectPainter::paintRotated(const RotatedPart& rotated) {
    RotatedTextControl::paint(rotated, painter_,
                              QRectF(rotated.Left, rotated.Top, rotated.Width, rotated.Height));
}
