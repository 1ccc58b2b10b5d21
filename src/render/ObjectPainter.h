// Paints the objects of a design in stacking order on any painter whose units are twips: labels
// with their font, colours, frame and alignment, shapes, lines, images and rotated texts.
#pragma once

class Design;
class QPainter;
struct ImagePart;
struct LabelPart;
struct LinePart;
struct ShapePart;

class ObjectPainter {
public:
    // Pen widths of lines and shapes are given in pixels of the target: `twipsPerPixel` turns
    // them into twips.
    ObjectPainter(QPainter& painter, double twipsPerPixel);

    void paint(const Design& design);

    void paintLabel(const LabelPart& label);
    void paintShape(const ShapePart& shape);
    void paintLine(const LinePart& line);

private:
    QPainter& painter_;
    double twipsPerPixel_;
};
