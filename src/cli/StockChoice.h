// The batch printer's label stocks: the stock a --stock value names (with the candidates when a
// number names several) and the lines --list-stocks prints.
#pragma once

#include "formats/LabelStockCatalogue.h"

#include <QString>
#include <QStringList>
#include <variant>

namespace StockChoice {

// The stock "5160" or "Avery 5160" names, or the message why none can be taken: no such
// stock, a number several makers use (the candidates follow, one a line), or a stock that
// cannot be chosen.
std::variant<const LabelStock*, QString> pick(const LabelStockCatalogue& catalogue,
                                              const QString& text);
// The stocks matching the words, one a line.
QStringList listLines(const LabelStockCatalogue& catalogue, const QString& words);

} // namespace StockChoice
