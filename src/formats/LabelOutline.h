// The shape of a label that is not a plain rectangle: round, elliptic, CD and rounded labels keep
// their box (the sheet format's width and height) and show their real outline as a guide.
#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>

enum class LabelShape { Rectangle, RoundedRectangle, Round, Ellipse, Cd };

struct LabelOutline {
    LabelShape shape = LabelShape::Rectangle;
    int cornerRadius = 0; // rounded rectangles, twips
    int holeRadius = 0;   // CD labels, twips

    // The outline inside the label's box. A clipped CD is the disc cut to its box.
    QPainterPath path(const QRectF& box) const;

    // The outline's line in a form file ("Round", "Rounded 90", "CD 499"), empty for a plain
    // rectangle so that such a file is written as before; and back, a plain rectangle for a line
    // that names no shape.
    QString fileText() const;
    static LabelOutline fromFileText(const QString& text);

    bool operator==(const LabelOutline&) const = default;
};

QString labelShapeName(LabelShape shape);
