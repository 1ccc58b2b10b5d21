// Lines and ruler numbers of the canvas grid.
#include "editor/GridLayout.h"

#include "base/NumberRules.h"

#include <algorithm>

namespace {

enum class Ruler { None, Inches, Centimetres };

// Steps of 1/8, 1/4 and 1/2 inch get inch numbers, the four centimetre steps get centimetre
// numbers, and any other step, such as 90, gets none.
Ruler rulerFor(int gridSize) {
    switch (gridSize) {
    case 180:
    case 360:
    case 720:
        return Ruler::Inches;
    case 576:
    case 288:
    case 144:
    case 72:
        return Ruler::Centimetres;
    default:
        return Ruler::None;
    }
}

// The ruler number at a grid position, or an empty text where none is printed.
QString rulerText(Ruler ruler, qint64 position) {
    // A number is printed only on whole units: with a 360 step, 1440 is one inch and gets the text
    // for 1, 2880 the text for 2, while 1080 gets none.
    const int unit = ruler == Ruler::Inches ? 1440 : 576;
    if (ruler == Ruler::None || position % unit != 0)
        return {};
    const qint64 units = position / unit;
    return NumberRules::signedNumberText(static_cast<double>(units));
}

// A label far beyond any sheet would otherwise ask for millions of lines.
constexpr double largestSide = 1.0e6;

qint64 stepCount(double side, int gridSize) {
    // Negative sides count as zero, and a failed division gives zero steps rather than an error.
    const double bounded = std::clamp(side, 0.0, largestSide);
    return NumberRules::wholeDivide(bounded, gridSize).value_or(0);
}

} // namespace

GridLayout GridLayout::compute(double labelWidth, double labelHeight, int gridSize) {
    GridLayout grid;
    const double w = labelWidth;
    const double h = labelHeight;
    // The Grid menu's Disabled step of 12 lands here.
    if (gridSize < 72) {
        grid.lines = {QLineF(0, h, w, h), QLineF(w, 0, w, h)};
        return grid;
    }
    const Ruler ruler = rulerFor(gridSize);
    const qint64 columns = stepCount(w, gridSize);
    const qint64 rows = stepCount(h, gridSize);
    // Each grid step gives exactly one line, so the reservation is exact; the numbers are fewer
    // and not reserved.
    grid.lines.reserve(static_cast<size_t>(columns + rows));
    for (qint64 i = 1; i <= columns; ++i) {
        const qint64 x = gridSize * i;
        if (QString text = rulerText(ruler, x); !text.isEmpty())
            grid.numbers.push_back({QPointF(x - 180.0, 0), text});
        grid.lines.emplace_back(x, 0, x, h);
    }
    for (qint64 i = 1; i <= rows; ++i) {
        const qint64 y = gridSize * i;
        grid.lines.emplace_back(0, y, w, y);
        if (QString text = rulerText(ruler, y); !text.isEmpty())
            grid.numbers.push_back({QPointF(0, y - 180.0), text});
    }
    return grid;
}
