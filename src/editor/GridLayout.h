// The canvas grid of one label: the lines every grid step and the ruler numbers in inches or
// centimetres, in twips from the label's top left corner.
#pragma once

#include <QLineF>
#include <QPointF>
#include <QString>
#include <vector>

struct GridLayout {
    struct Number {
        QPointF topLeft;
        QString text;
    };

    std::vector<QLineF> lines;
    std::vector<Number> numbers;

    // A step below 72 twips draws only the label's bottom and right edges.
    static GridLayout compute(double labelWidth, double labelHeight, int gridSize);
};
