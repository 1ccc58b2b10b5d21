// Paints the objects of a design in stacking order on any painter whose units are twips: labels
// with their font, colours, frame and alignment, shapes and lines as their ShapeLook says,
// images and rotated texts through their controls.
#pragma once

#include "document/ElementRef.h"
#include "merge/MergeFields.h"

#include <QString>

class Design;
class QRectF;
class ImageCache;
class QPainter;
struct ImagePart;
struct LabelPart;
struct LinePart;
struct RotatedPart;
struct ShapeLook;
struct ShapePart;

class ObjectPainter {
public:
    // A record whose values the placeholders show, as the label that prints it shows them.
    struct ShownRecord {
        ImportFieldArray fields;
        // The label's place in the run, counted from 0, for serial numbers.
        qint64 labelOffset = 0;
    };

    // Pen widths of lines and shapes are given in screen pixels: `twipsPerPixel` is the
    // screen's. Pictures come from `pictures`, which keeps them from one paint to the next.
    ObjectPainter(QPainter& painter, double twipsPerPixel, ImageCache& pictures);

    // Placeholders show the record's values from now on; none: they show as typed.
    void showRecord(const ShownRecord* record) { record_ = record; }

    void paint(const Design& design);
    // Only the elements whose extent, widened by `reach`, meets `area` (all in twips).
    void paint(const Design& design, const QRectF& area, double reach);
    // Where an element draws, in twips: its box, which cuts a label's caption.
    static QRectF extent(const Design& design, ElementRef element);

    void paintLabel(const LabelPart& label);
    void paintShape(const ShapePart& shape);
    void paintLine(const LinePart& line);
    void paintImage(const ImagePart& image);
    void paintRotated(const RotatedPart& rotated);

private:
    void paintElement(const Design& design, ElementRef element);
    void paintFigure(const ShapeLook& look);
    void paintFitted(const LabelPart& label, const QString& text);
    // The text a label or a rotated text shows: its caption, or what it prints for the record.
    QString shownText(const LabelPart& label) const;
    QString shownText(const RotatedPart& rotated) const;

    QPainter& painter_;
    double twipsPerPixel_;
    ImageCache& pictures_;
    const ShownRecord* record_ = nullptr;
};
