// Storing numbers in the fields of a sheet format.
#include "formats/SheetFormat.h"

#include "base/NumberRules.h"
#include "formats/PaperSizes.h"

#include <cmath>
#include <limits>

QPageSize SheetFormat::printPaper() const {
    return Paper ? *Paper : PaperSizes::followingUnit(InchesFlag);
}

namespace FormatNumbers {

void setLength(float& field, double twips) {
    if (std::abs(twips) <= std::numeric_limits<float>::max())
        field = static_cast<float>(twips);
}

void setCount(qint16& field, double value) {
    // Checked before rounding, as no whole number holds 1e30.
    if (!(std::abs(value) < 32769))
        return;
    const qint64 rounded = NumberRules::roundHalfEven(value);
    if (rounded >= std::numeric_limits<qint16>::min() &&
        rounded <= std::numeric_limits<qint16>::max())
        field = static_cast<qint16>(rounded);
}

} // namespace FormatNumbers
