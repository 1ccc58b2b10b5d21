// Maps the font names that form files carry (Arial, MS Sans Serif ...) to the metric-compatible
// fonts installed here, so designs keep their sizes and line breaks.
#pragma once

#include <QString>

namespace FontSubstitutes {
void install();
// The installed family that draws a font of this name: the name itself when installed, else
// its metric substitute ("Liberation Sans" for "Arial"), else the closest match.
QString installedFamily(const QString& name);
} // namespace FontSubstitutes
