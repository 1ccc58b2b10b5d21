// How far above and to the left of its label's corner the drawing of a label can reach. Objects
// may lie outside the label, but each draws rightwards and downwards from its own box (texts
// run on to the right and down), so a label position whose reach lies beyond the paper's right
// or bottom edge puts nothing on the paper and need not be drawn.
#pragma once

#include <QPointF>
#include <QRectF>

class Design;
class LabelRenderer;
struct PrintRunState;

class LabelReach {
public:
    LabelReach(const Design& design, const PrintRunState& state, const LabelRenderer& renderer);

    // Whether the label at position r can put anything on the renderer's paper.
    bool reachesPaper(int r) const;
    // Whether what the label at position r prints (the boxes of its objects, and its outline
    // with crop marks), where it lies on the paper, reaches into the border that the device
    // cannot print on.
    bool entersUnprintableBorder(int r) const;

private:
    void include(double left, double top);

    const LabelRenderer& renderer_;
    QPointF topLeft_;
    // The boxes of the label's objects, in label twips.
    QRectF printedBox_;
};
