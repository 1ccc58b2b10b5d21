// The label stocks a user can choose from: the maintained catalogue installed under the XDG data
// folders (libglabels-3.0/templates) and the user's own stocks, with equivalents resolved to
// their stocks, search by words and lookup by product number.
#pragma once

#include "formats/LabelStock.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <vector>

class LabelStockCatalogue {
public:
    // $XDG_DATA_DIRS (default /usr/local/share:/usr/share), each with libglabels-3.0/templates.
    static QStringList systemFolders();
    // Stocks of one's own: pressfolio/stocks in the user's data folder.
    static QString userFolder();
    // The user's folder, then the system folders.
    static LabelStockCatalogue installed();

    // Reads the folders in order: the first paper-sizes.xml and categories.xml found, then every
    // template file (*.xml, *.template) of each folder. A stock already read (same maker and
    // product number) is not read again, so earlier folders win. Equivalents are resolved last.
    void readFolders(const QStringList& folders);

    const std::vector<LabelStock>& stocks() const { return stocks_; }
    // Category ids and names of the catalogue.
    const QList<QPair<QString, QString>>& categories() const { return categories_; }
    // "file: line n: what" for each file that could not be read whole.
    const QStringList& problems() const { return problems_; }
    bool empty() const { return stocks_.empty(); }

    // Stocks matching every word (product number, maker, description, paper or label size, in
    // any letter case); all stocks for no words.
    std::vector<const LabelStock*> search(const QString& words) const;
    // The stocks a product number names: "5160" or "Avery 5160" (letter case aside).
    std::vector<const LabelStock*> byNumber(const QString& text) const;
    const LabelStock* find(const QString& maker, const QString& product) const;

    // The label size as users read it: 2.625 x 1 in, 63.5 x 38.1 mm.
    static QString sizeText(const LabelStock& stock);
    // One line of a list: maker and number, size, labels per sheet, paper, description.
    static QString listLine(const LabelStock& stock);

private:
    void readFolder(const QString& folder, bool& categoriesRead);
    void add(LabelStock stock);
    void resolveEquivalents();
    void buildSearchText();

    std::vector<LabelStock> stocks_;
    QHash<QString, QPageSize> papers_;
    QList<QPair<QString, QString>> categories_;
    QStringList problems_;
    QHash<QString, qsizetype> byKey_; // "maker\nproduct" folded to lower case
    std::vector<QString> searchText_; // per stock, lower case
};
