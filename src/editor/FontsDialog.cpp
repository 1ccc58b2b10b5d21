// The shared fonts dialog.
#include "editor/FontsDialog.h"

#include "base/Prompts.h"

namespace FontsDialog {

bool changed(const QFont& shown, const QFont& chosen) {
    return chosen.family() != shown.family() || chosen.pointSizeF() != shown.pointSizeF() ||
           chosen.bold() != shown.bold() || chosen.underline() != shown.underline() ||
           chosen.italic() != shown.italic();
}

std::optional<QFont> ask(Prompts& prompts, const QFont& shown,
                         const std::array<QCheckBox*, 3>& styleBoxes) {
    const std::optional<QFont> font = prompts.font(shown, QStringLiteral("Font"));
    if (font) {
        const bool styles[3] = {font->bold(), font->underline(), font->italic()};
        for (int i = 0; i < 3; ++i)
            styleBoxes[i]->setChecked(styles[i]);
    }
    return font;
}

} // namespace FontsDialog
