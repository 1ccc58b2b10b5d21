// Code 39 bar codes as the printer draws them: the character table, the encoding of a text into
// bars (start and stop character added, no check character) and the drawing.
#pragma once

#include "print/Bar.h"

#include <QString>
#include <array>

struct Code39Table {
    // Geometry parameters, in twips or modules.
    double moduleWidth = 0;   // 19.2, 1/75 inch
    double narrowModules = 0; // 1
    double wideModules = 0;   // 2.5
    double barHeight = 0;     // 480, 1/3 inch
    double characterGap = 0;  // 19.2
    // Nine elements bar, space, bar ... bar by character code, "1" wide and "0" narrow;
    // empty for a character the symbology does not have.
    std::array<QString, 100> patterns;
};

// The table, filled the first time it is asked for and kept for the life of the process.
const Code39Table& BuildCode39Table();

// The bars of "*" + text + "*"; a character outside the table ends the symbol there.
std::vector<Bar> Code39Bars(const QString& text);

// Draws the bars of the (already upper-cased) text from the current position with a solid
// black fill; a text of blanks draws nothing.
void PrintCode39(PrinterSurface& surface, const QString& text);
