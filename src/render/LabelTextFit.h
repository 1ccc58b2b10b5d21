// Where the lines of a label's text go when its box is fixed and the text must fit it: "Shrink to
// fit" takes the font down in half points to the label's minimum until every line fits the box
// across and down, "Wrap" breaks lines between words at the box's width. The canvas and the
// printer both place such a text by this layout, so a label prints as the canvas shows it.
#pragma once

#include <QPointF>
#include <QString>
#include <vector>

struct LabelPart;

struct LabelTextFit {
    struct Line {
        QString text;
        // The line's top left corner from the box's top left corner, in twips.
        QPointF offset;
    };

    // The font size the text is drawn at, in points: the label's own unless it had to shrink.
    double points = 0;
    std::vector<Line> lines;
    // Distance from a line's top to its base line, in twips.
    double ascent = 0;
    // Every line lies inside the box; otherwise the box cuts it.
    bool fits = true;

    // The label shrinks or wraps its text to its box.
    static bool fitsToBox(const LabelPart& label);
    // Lays out `text` (lines separated by CR LF, CR or LF) in the label's box and font. Lines are
    // aligned across the box's width as the label's Alignment says.
    static LabelTextFit of(const LabelPart& label, const QString& text);
};
