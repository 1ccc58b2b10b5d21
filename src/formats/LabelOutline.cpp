// Label outlines: their drawing and their line in a form file.
#include "formats/LabelOutline.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

struct ShapeWord {
    LabelShape shape;
    QStringView word;
    bool radius; // the word is followed by a radius in twips
};

// Plain rectangles have no entry, so fileText gives an empty line for them and fromFileText gives
// a rectangle for any word not listed.
constexpr ShapeWord shapeWords[] = {
    {LabelShape::RoundedRectangle, u"Rounded", true},
    {LabelShape::Round, u"Round", false},
    {LabelShape::Ellipse, u"Ellipse", false},
    {LabelShape::Cd, u"CD", true},
};

} // namespace

QPainterPath LabelOutline::path(const QRectF& box) const {
    QPainterPath path;
    switch (shape) {
    case LabelShape::Rectangle:
        path.addRect(box);
        break;
    case LabelShape::RoundedRectangle:
        path.addRoundedRect(box, cornerRadius, cornerRadius);
        break;
    case LabelShape::Round:
    case LabelShape::Ellipse:
        path.addEllipse(box);
        break;
    case LabelShape::Cd: {
        // The disc's radius is half the larger side, and clipping it to the box cuts the other
        // side straight: a 2000 by 1800 box gives a disc of radius 1000 with 100 cut from its top
        // and its bottom.
        const double radius = std::max(box.width(), box.height()) / 2;
        QPainterPath disc;
        disc.addEllipse(box.center(), radius, radius);
        QPainterPath clip;
        clip.addRect(box);
        path = disc.intersected(clip);
        QPainterPath hole;
        // The centre hole is cut out of the clipped disc; with holeRadius 0 there is nothing to
        // cut.
        hole.addEllipse(box.center(), holeRadius, holeRadius);
        path = path.subtracted(hole);
        break;
    }
    }
    return path;
}

QString LabelOutline::fileText() const {
    for (const ShapeWord& entry : shapeWords) {
        if (entry.shape != shape)
            continue;
        if (!entry.radius)
            return entry.word.toString();
        // A CD's number in the file is its hole radius, and a rounded rectangle's is its corner
        // radius.
        const int radius = shape == LabelShape::Cd ? holeRadius : cornerRadius;
        return entry.word.toString() + u' ' + QString::number(radius);
    }
    return {};
}

LabelOutline LabelOutline::fromFileText(const QString& text) {
    // One word, then at most one unsigned number of one to six digits; a line with two words, a
    // signed number or a longer number does not match and gives a rectangle.
    static const QRegularExpression line(QStringLiteral("^\\s*(\\S+)(?:\\s+(\\d{1,6}))?\\s*$"));
    const QRegularExpressionMatch match = line.match(text);
    if (!match.hasMatch())
        return {};
    for (const ShapeWord& entry : shapeWords) {
        // The whole first word is compared regardless of case, so "rounded" matches Rounded only
        // and never Round.
        if (match.capturedView(1).compare(entry.word, Qt::CaseInsensitive) != 0)
            continue;
        LabelOutline outline;
        outline.shape = entry.shape;
        // With no number given, group 2 captures nothing and the radius is 0.
        const int radius = match.captured(2).toInt();
        if (entry.shape == LabelShape::Cd)
            outline.holeRadius = radius;
        else if (entry.shape == LabelShape::RoundedRectangle)
            outline.cornerRadius = radius;
        return outline;
    }
    return {};
}

QString labelShapeName(LabelShape shape) {
    switch (shape) {
    case LabelShape::Rectangle:
        return QStringLiteral("rectangle");
    case LabelShape::RoundedRectangle:
        return QStringLiteral("rounded");
    case LabelShape::Round:
        return QStringLiteral("round");
    case LabelShape::Ellipse:
        return QStringLiteral("ellipse");
    case LabelShape::Cd:
        return QStringLiteral("CD");
    }
    return {};
}
