// The shared fonts dialog.
#include "editor/FontsDialog.h"

namespace FontsDialog {

// Compares the same five properties that `applyChanges` checks, so it is true exactly when
// `applyChanges` would assign something.
bool changed(const QFont& shown, const QFont& chosen) {
    return chosen.family() != shown.family() || chosen.pointSizeF() != shown.pointSizeF() ||
           chosen.bold() != shown.bold() || chosen.underline() != shown.underline() ||
           chosen.italic() != shown.italic();
}

} // namespace FontsDialog
