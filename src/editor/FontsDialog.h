// The fonts dialog that the Text Panel and the Rotated Text Panel share: it opens on the
// object's font, under the name of the installed font that draws it, and OK gives the object
// only what the user changed there. The dialog shows no colour, so it sets none.
#pragma once

#include "base/FontSubstitutes.h"

#include <QFont>
#include <optional>

namespace FontsDialog {

// The font as the dialog shows it: an "Arial" object opens on "Liberation Sans", which draws it.
template <typename Part> QFont fontOf(const Part& part) {
    QFont font(FontSubstitutes::installedFamily(part.FontName));
    font.setPointSizeF(part.FontSize);
    font.setBold(part.FontBold);
    font.setUnderline(part.FontUnderline);
    font.setItalic(part.FontItalic);
    return font;
}

// Whether the user changed anything of what the dialog showed.
bool changed(const QFont& shown, const QFont& chosen);

// Gives the object each property the user changed from what the dialog showed; the others,
// the font name under its stand-in above all, stay as the object has them.
template <typename Part> void applyChanges(Part& part, const QFont& shown, const QFont& chosen) {
    if (chosen.family() != shown.family())
        part.FontName = chosen.family();
    if (chosen.pointSizeF() != shown.pointSizeF())
        part.FontSize = static_cast<float>(chosen.pointSizeF());
    if (chosen.bold() != shown.bold())
        part.FontBold = chosen.bold();
    if (chosen.underline() != shown.underline())
        part.FontUnderline = chosen.underline();
    if (chosen.italic() != shown.italic())
        part.FontItalic = chosen.italic();
}

} // namespace FontsDialog
