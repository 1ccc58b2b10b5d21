// The fonts dialog that the Text Panel and the Rotated Text Panel share: filled from the
// object's font, and on OK the panel's style boxes take the dialog's styles and the object its
// font and the editor's last dialog colour (the dialog holds no colour of its own).
#pragma once

#include "base/OleColor.h"

#include <QCheckBox>
#include <QFont>
#include <array>
#include <optional>

class Prompts;

namespace FontsDialog {

template <typename Part> QFont fontOf(const Part& part) {
    QFont font(part.FontName);
    font.setPointSizeF(part.FontSize);
    font.setBold(part.FontBold);
    font.setUnderline(part.FontUnderline);
    font.setItalic(part.FontItalic);
    return font;
}

template <typename Part> void applyFont(Part& part, const QFont& font, const QColor& colour) {
    part.ForeColor = OleColor::fromQColor(colour);
    part.FontName = font.family();
    part.FontSize = static_cast<float>(font.pointSizeF());
    part.FontBold = font.bold();
    part.FontUnderline = font.underline();
    part.FontItalic = font.italic();
}

// The chosen font, or none after Cancel; on OK the three boxes show its bold, underline and
// italic.
std::optional<QFont> ask(Prompts& prompts, const QFont& initial,
                         const std::array<QCheckBox*, 3>& styleBoxes);

} // namespace FontsDialog
