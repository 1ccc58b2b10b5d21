// Reading the catalogue's folders, resolving equivalents and searching.
#include "formats/LabelStockCatalogue.h"

#include "formats/LabelStockReader.h"
#include "formats/PaperSizes.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtGlobal>
#include <algorithm>

namespace {

// Both parts are lower-cased, so lookups ignore letter case, and the newline keeps ("ab", "c") and
// ("a", "bc") apart.
QString keyOf(const QString& maker, const QString& product) {
    return maker.toLower() + u'\n' + product.toLower();
}

// Fixed decimals, then trailing zeros and a bare point dropped: 2.625 stays "2.625", 1.0 gives
// "1", and 63.50 gives "63.5".
QString trimmedNumber(double value, int decimals) {
    QString text = QString::number(value, 'f', decimals);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

} // namespace

QStringList LabelStockCatalogue::systemFolders() {
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.trimmed().isEmpty())
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    QStringList folders;
    for (const QString& dir : dataDirs.split(u':', Qt::SkipEmptyParts))
        folders << QDir(dir).filePath(QStringLiteral("libglabels-3.0/templates"));
    // Equal folders are kept once, so a folder named twice in the variable is not read twice.
    folders.removeDuplicates();
    return folders;
}

QString LabelStockCatalogue::userFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("pressfolio/stocks"));
}

LabelStockCatalogue LabelStockCatalogue::installed() {
    LabelStockCatalogue catalogue;
    // The user's folder comes first, so one's own stock wins over a catalogue stock of the same
    // maker and product.
    catalogue.readFolders(QStringList{userFolder()} + systemFolders());
    return catalogue;
}

void LabelStockCatalogue::readFolders(const QStringList& folders) {
    // Paper sizes come first, as the templates name their paper by id.
    for (const QString& folder : folders) {
        QFile file(QDir(folder).filePath(QStringLiteral("paper-sizes.xml")));
        // Only the first folder whose file opens supplies the paper sizes, even if that file
        // reports a problem.
        if (file.open(QIODevice::ReadOnly)) {
            LabelStockReader::Papers papers = LabelStockReader::readPaperSizes(file);
            papers_ = std::move(papers.byId);
            if (!papers.problem.isEmpty())
                problems_ << file.fileName() + QStringLiteral(": ") + papers.problem;
            break;
        }
    }
    // Shared across folders, so categories too come from the first folder that has a readable
    // file.
    bool categoriesRead = false;
    for (const QString& folder : folders)
        readFolder(folder, categoriesRead);
    // Equivalents are resolved only after every folder is read, so a stock may name one found in a
    // later folder.
    resolveEquivalents();
    buildSearchText();
}

void LabelStockCatalogue::readFolder(const QString& folder, bool& categoriesRead) {
    const QDir dir(folder);
    if (!dir.exists())
        return;
    if (!categoriesRead) {
        QFile file(dir.filePath(QStringLiteral("categories.xml")));
        if (file.open(QIODevice::ReadOnly)) {
            LabelStockReader::Categories read = LabelStockReader::readCategories(file);
            categories_ = std::move(read.list);
            categoriesRead = true;
        }
    }
    static const QStringList others = {QStringLiteral("paper-sizes.xml"),
                                       QStringLiteral("categories.xml"),
                                       QStringLiteral("vendors.xml")};
    // Files are taken in name order, which decides the winner when two files of one folder hold
    // the same maker and product.
    const QStringList names = dir.entryList({QStringLiteral("*.xml"), QStringLiteral("*.template")},
                                            QDir::Files, QDir::Name);
    for (const QString& name : names) {
        if (others.contains(name))
            continue;
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            problems_ << file.fileName() + QStringLiteral(": ") + file.errorString();
            continue;
        }
        LabelStockReader::Templates read = LabelStockReader::readTemplates(file, papers_);
        if (!read.problem.isEmpty())
            problems_ << file.fileName() + QStringLiteral(": ") + read.problem;
        for (LabelStock& stock : read.stocks)
            add(std::move(stock));
    }
}

void LabelStockCatalogue::add(LabelStock stock) {
    const QString key = keyOf(stock.maker, stock.product);
    // A repeated maker and product is dropped silently, so the first one read stays.
    if (byKey_.contains(key))
        return;
    // The key maps to the stock's index; stocks_ only grows here, and resolveEquivalents replaces
    // stocks in place, so the indices stay valid.
    byKey_.insert(key, qsizetype(stocks_.size()));
    stocks_.push_back(std::move(stock));
}

void LabelStockCatalogue::resolveEquivalents() {
    for (LabelStock& stock : stocks_) {
        if (stock.equivalentOf.isEmpty())
            continue;
        // An equivalent names a product of its own maker; a chain of them ends at a stock.
        const LabelStock* original = &stock;
        // At most eight steps. A cycle such as A naming B and B naming A, or a longer chain, still
        // has a name left after eight steps, and the stock is marked unusable.
        for (int step = 0; step < 8 && !original->equivalentOf.isEmpty(); ++step) {
            // The key uses the equivalent stock's own maker at each step, so a chain never crosses
            // makers.
            const auto found = byKey_.constFind(keyOf(stock.maker, original->equivalentOf));
            if (found == byKey_.constEnd()) {
                original = nullptr;
                break;
            }
            // The pointer stays valid because nothing is added to stocks_ during this loop.
            original = &stocks_[size_t(*found)];
        }
        if (!original || !original->equivalentOf.isEmpty()) {
            stock.unusableReason = QStringLiteral("its stock %1 %2 is not in the catalogue")
                                       .arg(stock.maker, stock.equivalentOf);
            continue;
        }
        // The copy takes the found stock's paper, size, grids and any unusable reason, and keeps
        // this stock's maker and product; equivalentOf then names the stock at the end of the
        // chain.
        LabelStock resolved = *original;
        resolved.maker = stock.maker;
        resolved.product = stock.product;
        resolved.equivalentOf = original->product;
        stock = std::move(resolved);
    }
}

QString LabelStockCatalogue::sizeText(const LabelStock& stock) {
    if (stock.inInches())
        return QStringLiteral("%1 x %2 in")
            .arg(trimmedNumber(stock.labelWidth / 1440.0, 3),
                 trimmedNumber(stock.labelHeight / 1440.0, 3));
    return QStringLiteral("%1 x %2 mm")
        .arg(trimmedNumber(stock.labelWidth * 25.4 / 1440.0, 1),
             trimmedNumber(stock.labelHeight * 25.4 / 1440.0, 1));
}

QString LabelStockCatalogue::listLine(const LabelStock& stock) {
    // The first arg fills %1 and %2, the int fills %3, the lowest place left, and the last fills
    // %4 and %5.
    QString line = QStringLiteral("%1  %2  %3 per sheet  %4  %5")
                       .arg(stock.title(), sizeText(stock))
                       .arg(stock.labelsPerSheet())
                       .arg(PaperSizes::displayName(stock.paper), stock.description);
    if (!stock.usable())
        line += QStringLiteral("  (cannot be chosen: %1)").arg(stock.unusableReason);
    // An empty description leaves trailing spaces, which trimming removes.
    return line.trimmed();
}

void LabelStockCatalogue::buildSearchText() {
    searchText_.clear();
    searchText_.reserve(stocks_.size());
    for (const LabelStock& stock : stocks_) {
        // The fields are joined by newlines, so a word typed without a newline cannot match across
        // two fields.
        searchText_.push_back(QStringList{stock.maker, stock.product, stock.description,
                                          sizeText(stock), PaperSizes::displayName(stock.paper),
                                          stock.equivalentOf, labelShapeName(stock.outline.shape)}
                                  .join(u'\n')
                                  .toLower());
    }
}

std::vector<const LabelStock*> LabelStockCatalogue::search(const QString& words) const {
    // With no words, all_of over an empty list is true, so every stock is found.
    const QStringList wanted = words.toLower().split(u' ', Qt::SkipEmptyParts);
    std::vector<const LabelStock*> found;
    for (size_t i = 0; i < stocks_.size(); ++i) {
        const QString& text = searchText_[i];
        const bool matches = std::all_of(wanted.begin(), wanted.end(),
                                         [&text](const QString& w) { return text.contains(w); });
        if (matches)
            found.push_back(&stocks_[i]);
    }
    return found;
}

std::vector<const LabelStock*> LabelStockCatalogue::byNumber(const QString& text) const {
    // simplified collapses runs of whitespace, so "Avery   5160" matches the title "Avery 5160".
    const QString simplified = text.simplified();
    std::vector<const LabelStock*> found;
    for (const LabelStock& stock : stocks_) {
        if (stock.product.compare(simplified, Qt::CaseInsensitive) == 0 ||
            stock.title().compare(simplified, Qt::CaseInsensitive) == 0)
            found.push_back(&stock);
    }
    return found;
}

const LabelStock* LabelStockCatalogue::find(const QString& maker, const QString& product) const {
    const auto found = byKey_.constFind(keyOf(maker, product));
    return found == byKey_.constEnd() ? nullptr : &stocks_[size_t(*found)];
}
