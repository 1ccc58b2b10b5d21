// The shared fonts dialog.
#include "editor/FontsDialog.h"

#include "base/Prompts.h"

namespace FontsDialog {

std::optional<QFont> ask(Prompts& prompts, const QFont& initial,
                         const std::array<QCheckBox*, 3>& styleBoxes) {
    const std::optional<QFont> font = prompts.font(initial, QStringLiteral("Font"));
    if (font) {
        const bool styles[3] = {font->bold(), font->underline(), font->italic()};
        for (int i = 0; i < 3; ++i)
            styleBoxes[i]->setChecked(styles[i]);
    }
    return font;
}

} // namespace FontsDialog
