// Papers by name and size, over QPageSize.
#include "formats/PaperSizes.h"

#include <QRegularExpression>
#include <cmath>

namespace PaperSizes {
namespace {

// Twenty twips to the point, so 72 points make 1440 twips, the inch that twipsOf uses.
constexpr double twipsPerPoint = 20.0;

} // namespace

const QList<QPageSize>& named() {
    static const QList<QPageSize> papers = {
        QPageSize(QPageSize::Letter), QPageSize(QPageSize::A4),
        QPageSize(QPageSize::Legal),  QPageSize(QPageSize::ExecutiveStandard),
        QPageSize(QPageSize::A5),     QPageSize(QPageSize::A3),
        QPageSize(QPageSize::A6),     QPageSize(QPageSize::B5),
    };
    return papers;
}

// Twips become points by dividing by twenty, and FuzzyMatch lets QPageSize settle on a standard id
// when the size is close to one. For example, 12240 x 15840 twips becomes 612 x 792 pt, which is
// Letter.
QPageSize fromTwips(double width, double height) {
    return QPageSize(QSizeF(width / twipsPerPoint, height / twipsPerPoint), QPageSize::Point,
                     QString(), QPageSize::FuzzyMatch);
}

QSizeF twipsOf(const QPageSize& paper) {
    // Millimetre papers convert through the exact inch, not through a rounded point size.
    const QSizeF size = paper.definitionSize();
    switch (paper.definitionUnits()) {
    case QPageSize::Inch:
        return size * 1440.0;
    case QPageSize::Point:
        return size * twipsPerPoint;
    default:
        // Millimetre and other units go through millimetres at 1440/25.4 twips each, so 210 mm
        // gives about 11905.5 twips.
        return paper.size(QPageSize::Millimeter) * (1440.0 / 25.4);
    }
}

QString fileText(const QPageSize& paper) {
    if (paper.id() != QPageSize::Custom)
        return paper.key();
    const QSizeF twips = twipsOf(paper);
    return QStringLiteral("%1 x %2")
        .arg(std::lround(twips.width()))
        .arg(std::lround(twips.height()));
}

std::optional<QPageSize> fromFileText(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // The size must match fileText's form exactly: one to six digits for each side, with single
    // blanks around the x. "4100 x 5100" is read as 4100 by 5100 twips.
    static const QRegularExpression customSize(QStringLiteral("^(\\d{1,6}) x (\\d{1,6})$"));
    if (const QRegularExpressionMatch match = customSize.match(trimmed); match.hasMatch()) {
        const double width = match.captured(1).toDouble();
        const double height = match.captured(2).toDouble();
        // A zero side, as in "0 x 5100", names no paper.
        if (width < 1 || height < 1)
            return std::nullopt;
        return fromTwips(width, height);
    }
    // Each standard id's key is compared without case, so "a4" finds A4 and "letter" finds Letter.
    for (int id = 0; id < QPageSize::LastPageSize; ++id) {
        const auto pageId = QPageSize::PageSizeId(id);
        if (QPageSize::key(pageId).compare(trimmed, Qt::CaseInsensitive) == 0)
            return QPageSize(pageId);
    }
    return std::nullopt;
}

QString displayName(const QPageSize& paper) {
    // The paper's short key ("Letter", "A4"), not its long name ("Letter / ANSI A").
    if (paper.id() != QPageSize::Custom)
        return paper.key();
    // Custom sizes are shown in whole millimetres, so 4100 twips, about 72.3 mm, shows as "72".
    const QSizeF twips = twipsOf(paper);
    return QStringLiteral("%1 x %2 mm")
        .arg(twips.width() * 25.4 / 1440.0, 0, 'f', 0)
        .arg(twips.height() * 25.4 / 1440.0, 0, 'f', 0);
}

QPageSize followingUnit(bool inches) {
    return QPageSize(inches ? QPageSize::Letter : QPageSize::A4);
}

} // namespace PaperSizes
