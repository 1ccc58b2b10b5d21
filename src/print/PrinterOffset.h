// Printer offsets: how far everything on the page moves to make up for a printer that feeds the
// paper off-centre. They correct a physical error measured with a ruler, in true millimetres
// (1/25.4 inch) as the sheet format's lengths are.
#pragma once

#include <QPointF>
#include <QString>
#include <optional>

namespace PrinterOffset {

constexpr double twipsPerMillimetre = 1440.0 / 25.4;
constexpr double twipsPerInch = 1440.0;
// No printer feeds more than an inch off; a larger offset is a typing error.
constexpr double mostTwips = 1440.0;

// A length such as "1.5mm", "-0.02in" or "0.1cm" in twips, or a bare 0; no value when the text
// is not one or lies beyond mostTwips.
std::optional<double> parseLength(const QString& text);
// "Offsets: 1.00 mm across, -0.50 mm down" (or inches), for the calibration sheet's legend.
QString describe(const QPointF& twips, bool inches);

} // namespace PrinterOffset
