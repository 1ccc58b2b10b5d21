// Maps the font names that form files carry (Arial, MS Sans Serif ...) to the metric-compatible
// fonts installed here, so designs keep their sizes and line breaks.
#pragma once

namespace FontSubstitutes {
void install();
}
