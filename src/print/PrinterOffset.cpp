// Reading and writing printer offsets.
#include "print/PrinterOffset.h"

#include <QRegularExpression>
#include <cmath>

namespace PrinterOffset {

std::optional<double> parseLength(const QString& text) {
    static const QRegularExpression length(
        QStringLiteral("^([+-]?(?:\\d+(?:\\.\\d*)?|\\.\\d+))(mm|cm|in)?$"));
    const QRegularExpressionMatch match = length.match(text.trimmed().toLower());
    if (!match.hasMatch())
        return std::nullopt;
    const QString unit = match.captured(2);
    // Nothing is nothing in any unit; any other number needs one.
    if (unit.isEmpty())
        return match.captured(1).toDouble() == 0 ? std::optional<double>(0) : std::nullopt;
    const double perUnit = unit == u"in"   ? twipsPerInch
                           : unit == u"cm" ? 10 * twipsPerMillimetre
                                           : twipsPerMillimetre;
    const double twips = match.captured(1).toDouble() * perUnit;
    // A hair over an inch still reads as the inch typed in another unit.
    if (!(std::abs(twips) <= mostTwips + 1e-6))
        return std::nullopt;
    return twips;
}

QString describe(const QPointF& twips, bool inches) {
    const double perUnit = inches ? twipsPerInch : twipsPerMillimetre;
    const int decimals = inches ? 3 : 2;
    const QString unit = inches ? QStringLiteral("in") : QStringLiteral("mm");
    return QStringLiteral("Offsets: %1 %3 across, %2 %3 down")
        .arg(twips.x() / perUnit, 0, 'f', decimals)
        .arg(twips.y() / perUnit, 0, 'f', decimals)
        .arg(unit);
}

} // namespace PrinterOffset
