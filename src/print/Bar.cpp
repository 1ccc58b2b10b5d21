// Drawing of encoded bars on the printer surface.
#include "print/Bar.h"

void drawBars(PrinterSurface& surface, const std::vector<Bar>& bars) {
    for (const Bar& bar : bars)
        surface.box({bar.x, bar.top}, {bar.x + bar.width, bar.top + bar.height}, surface.ForeColor);
}
