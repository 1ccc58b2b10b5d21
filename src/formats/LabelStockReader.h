// Reads the label stock catalogue's XML files: paper sizes, categories and templates (one stock
// or one equivalent per template). Lengths in pt, pc, in, mm or cm (points when no unit is
// given) become whole twips.
#pragma once

#include "formats/LabelStock.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>
#include <vector>

class QIODevice;

namespace LabelStockReader {

// A length of the files ("0.15625in", "72 pt", "63.5mm", "5") in twips rounded to whole twips;
// none for text that is not a length.
std::optional<int> twips(QStringView text);

struct Papers {
    QHash<QString, QPageSize> byId; // "US-Letter", "A4"
    QString problem;                // empty when the file read whole
};
Papers readPaperSizes(QIODevice& device);

// Category id and name, in the file's order ("business-card", "Business cards").
struct Categories {
    QList<QPair<QString, QString>> list;
    QString problem;
};
Categories readCategories(QIODevice& device);

struct Templates {
    // Stocks in the file's order; equivalents carry only maker, product and equivalentOf.
    std::vector<LabelStock> stocks;
    // Empty when the file read whole; otherwise the line and what was wrong there (the stocks
    // before it are kept).
    QString problem;
    // The file is not a template file at all.
    bool foreign = false;
};
Templates readTemplates(QIODevice& device, const QHash<QString, QPageSize>& papers);

} // namespace LabelStockReader
