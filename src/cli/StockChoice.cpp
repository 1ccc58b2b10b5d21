// Choosing a label stock by its number on the command line.
#include "cli/StockChoice.h"

namespace StockChoice {

std::variant<const LabelStock*, QString> pick(const LabelStockCatalogue& catalogue,
                                              const QString& text) {
    // This is checked before searching, so an empty catalogue gives the installation hint rather
    // than a "no such stock" message.
    if (catalogue.empty())
        return QStringLiteral("No label stocks are installed (the glabels-data package).");
    const std::vector<const LabelStock*> found = catalogue.byNumber(text);
    if (found.empty())
        return QStringLiteral("No label stock \"%1\"; --list-stocks %1 lists the stocks that "
                              "mention it.")
            .arg(text.simplified());
    // When several stocks share the number, the first candidate's title serves as the example
    // --stock value, and every candidate follows on its own line via listLine.
    if (found.size() > 1) {
        QString message = QStringLiteral("\"%1\" names %2 stocks; give the maker too, such as "
                                         "--stock \"%3\":")
                              .arg(text.simplified())
                              .arg(found.size())
                              .arg(found.front()->title());
        for (const LabelStock* stock : found)
            message += u'\n' + LabelStockCatalogue::listLine(*stock);
        return message;
    }
    // With exactly one match, it is returned only when usable; otherwise its unusableReason
    // completes the message.
    const LabelStock* stock = found.front();
    if (!stock->usable())
        return QStringLiteral("The label stock %1 cannot be chosen: %2.")
            .arg(stock->title(), stock->unusableReason);
    return stock;
}

QStringList listLines(const LabelStockCatalogue& catalogue, const QString& words) {
    QStringList lines;
    // Lines come in the order catalogue.search returns the stocks; no match gives an empty list.
    for (const LabelStock* stock : catalogue.search(words))
        lines << LabelStockCatalogue::listLine(*stock);
    return lines;
}

} // namespace StockChoice
