// Painting each kind of design object the way the old canvas controls showed it.
#include "render/ObjectPainter.h"

#include "document/Design.h"
#include "document/LabelAutoSize.h"
#include "base/LineStyles.h"
#include "base/OleColor.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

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

// Pen widths of 1 to 20 pixels are what the panels offer; others are kept within reach.
double penPixels(qint16 borderWidth) {
    return std::clamp<int>(borderWidth, 1, 100);
}

} // namespace

ObjectPainter::ObjectPainter(QPainter& painter, double twipsPerPixel)
    : painter_(painter), twipsPerPixel_(twipsPerPixel) {}

void ObjectPainter::paint(const Design& design) {
    for (const ElementRef& element : design.stackingOrder()) {
        const qint16 index = element.index;
        switch (element.collection) {
        case Collection::Graphicsbox: {
            const ImagePart& image = *design.Graphicsbox.at(index);
            image.draw(painter_, QRectF(image.Left, image.Top, image.Width, image.Height));
            break;
        }
        case Collection::Textbox:
            paintLabel(*design.Textbox.at(index));
            break;
        case Collection::Shapebox:
            paintShape(*design.Shapebox.at(index));
            break;
        case Collection::Linebox:
            paintLine(*design.Linebox.at(index));
            break;
        case Collection::Rotextbox: {
            const RotatedPart& rotated = *design.Rotextbox.at(index);
            rotated.paint(painter_,
                          QRectF(rotated.Left, rotated.Top, rotated.Width, rotated.Height));
            break;
        }
        }
    }
}

// A label clips its caption to its box and breaks long lines at word boundaries.
void ObjectPainter::paintLabel(const LabelPart& label) {
    const QRectF box(label.Left, label.Top, label.Width, label.Height);
    painter_.save();
    if (label.BackStyle == 1)
        painter_.fillRect(box, OleColor::toQColor(label.BackColor));
    if (!label.Caption.isEmpty()) {
        painter_.setClipRect(box, Qt::IntersectClip);
        painter_.setFont(LabelAutoSize::font(label));
        painter_.setPen(OleColor::toQColor(label.ForeColor));
        QString text = label.Caption;
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        painter_.drawText(box, alignment(label.Alignment) | Qt::AlignTop | Qt::TextWordWrap, text);
        painter_.setClipping(false);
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
    const double width = penPixels(shape.BorderWidth) * twipsPerPixel_;
    QRectF box(shape.Left, shape.Top, shape.Width, shape.Height);
    // The pen runs along the outline, half of it outside; style 6 keeps it all inside.
    constexpr qint16 insideSolid = 6;
    if (shape.BorderStyle == insideSolid)
        box.adjust(width / 2, width / 2, -width / 2, -width / 2);
    painter_.save();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(OleColor::toQColor(shape.BorderColor), width);
    // Dashes and dots need a one-pixel pen; wider pens draw solid, as the old shapes did.
    pen.setStyle(shape.BorderWidth > 1 && shape.BorderStyle != 0 ? Qt::SolidLine
                                                                 : LineStyles::forBorderStyle(shape.BorderStyle));
    pen.setJoinStyle(Qt::MiterJoin);
    painter_.setPen(pen);
    painter_.setBrush(QBrush(OleColor::toQColor(shape.FillColor), LineStyles::forFillStyle(shape.FillStyle)));
    if (shape.Shape == 2 || shape.Shape == 3)
        painter_.drawEllipse(box);
    else if (shape.Shape == 4 || shape.Shape == 5)
        painter_.drawRoundedRect(box, 25, 25, Qt::RelativeSize);
    else
        painter_.drawRect(box);
    painter_.restore();
}

void ObjectPainter::paintLine(const LinePart& line) {
    painter_.save();
    QPen pen(OleColor::toQColor(line.BorderColor), penPixels(line.BorderWidth) * twipsPerPixel_);
    pen.setStyle(line.BorderWidth > 1 ? Qt::SolidLine : LineStyles::forBorderStyle(line.BorderStyle));
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
    painter_.drawLine(QPointF(line.X1, line.Y1), QPointF(line.X2, line.Y2));
    painter_.restore();
}
