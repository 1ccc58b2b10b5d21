// One bar of a bar code, in twips from the code object's top left corner, as the encoders
// return it before anything is drawn.
#pragma once

#include "print/PrinterSurface.h"

#include <vector>

struct Bar {
    double x = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const Bar&) const = default;
};

// Draws each bar as a box from its top left to its bottom right corner, from the current origin.
void drawBars(PrinterSurface& surface, const std::vector<Bar>& bars);
