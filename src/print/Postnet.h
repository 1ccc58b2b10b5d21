// POSTNET codes as the printer draws them: the digits of a text with their check digit, framed,
// as full and half bars standing on a baseline 180 twips below the object's top.
#pragma once

#include "print/Bar.h"

#include <QString>

// The digits of the text followed by the check digit, or an empty text when the text does not
// hold 5, 9 or 11 digits. Other characters are ignored.
QString PostnetDigits(const QString& text);

// The bars of the code, empty for an invalid text.
std::vector<Bar> PostnetBars(const QString& text);

// Draws the code from the current position; an invalid text draws nothing.
void PrintPostnet(PrinterSurface& surface, const QString& text);
