// The paper a design prints on: its name in the form file, the papers offered by name, and the
// paper a design that never chose one prints on.
#pragma once

#include <QPageSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <optional>

namespace PaperSizes {

// The papers offered by name (Letter, A4, Legal, Executive ...), in the order they are offered.
const QList<QPageSize>& named();
// A paper of the given size in twips: the standard paper of that size when there is one,
// otherwise a custom size.
QPageSize fromTwips(double width, double height);
QSizeF twipsOf(const QPageSize& paper);
// The paper's line in a form file: the standard paper's key ("Letter", "A4") or the size in
// whole twips ("4100 x 5100"); and back, none for a line that names no paper.
QString fileText(const QPageSize& paper);
std::optional<QPageSize> fromFileText(const QString& text);
// A short name for lists: the standard paper's key, or the size in inches or millimetres.
QString displayName(const QPageSize& paper);
// What a design without a paper of its own prints on: Letter in inches, A4 in millimetres.
QPageSize followingUnit(bool inches);

} // namespace PaperSizes
