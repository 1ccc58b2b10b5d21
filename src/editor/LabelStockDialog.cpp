// The Label Stock dialog.
#include "editor/LabelStockDialog.h"

#include "editor/SheetPreview.h"
#include "formats/LabelStockCatalogue.h"
#include "formats/PaperSizes.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <functional>

namespace {

// Column order of the table: the data switch and the header titles follow it, and ColumnCount is
// the number of columns.
enum Column { Maker, Number, Description, Size, PerSheet, Paper, ColumnCount };

// A kind filter: its name fills the Kind box and its position there is its index into kinds().
struct Kind {
    const char* name;
    std::function<bool(const LabelStock&)> matches;
};

// Built on the first call and kept for the program's life.
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> list = {
        {"All kinds", [](const LabelStock&) { return true; }},
        {"Address and mailing labels",
         [](const LabelStock& s) { return s.categories.contains(u"mail"); }},
        {"Business cards",
         [](const LabelStock& s) { return s.categories.contains(u"business-card"); }},
        {"CD and DVD labels",
         [](const LabelStock& s) {
             // A stock can match more than one kind: a CD shape or the media category both count
             // here, and the same stock may carry other categories too.
             return s.outline.shape == LabelShape::Cd || s.categories.contains(u"media");
         }},
        {"Round labels", [](const LabelStock& s) { return s.outline.shape == LabelShape::Round; }},
        {"Elliptical labels",
         [](const LabelStock& s) { return s.outline.shape == LabelShape::Ellipse; }},
        {"Rectangular labels",
         [](const LabelStock& s) {
             // Rounded rectangles count as rectangular.
             return s.outline.shape == LabelShape::Rectangle ||
                    s.outline.shape == LabelShape::RoundedRectangle;
         }},
        {"Name badges", [](const LabelStock& s) { return s.categories.contains(u"name-badge"); }},
        {"Filing labels", [](const LabelStock& s) { return s.categories.contains(u"filing"); }},
    };
    return list;
}

// Paper filters: all, the two common papers, the rest.
enum PaperFilter { AllPapers, LetterPaper, A4Paper, OtherPapers };

// The filter is the Paper box's index, in the order fillFilters adds the papers; any other index,
// such as -1 for an empty box, matches every stock.
bool paperMatches(int filter, const LabelStock& stock) {
    switch (filter) {
    case LetterPaper:
        return stock.paper.id() == QPageSize::Letter;
    case A4Paper:
        return stock.paper.id() == QPageSize::A4;
    case OtherPapers:
        return stock.paper.id() != QPageSize::Letter && stock.paper.id() != QPageSize::A4;
    default:
        return true;
    }
}

} // namespace

// Shows the dialog's list of shown stocks through a reference, not a copy, so every change to that
// list must happen inside reset for views to see it.
class LabelStockDialog::StockModel : public QAbstractTableModel {
public:
    explicit StockModel(const std::vector<const LabelStock*>& stocks, QObject* parent)
        : QAbstractTableModel(parent), stocks_(stocks) {}

    void reset(const std::function<void()>& change) {
        beginResetModel();
        change();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : int(stocks_.size());
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : ColumnCount;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        // Unusable stocks are gray in every column and explain themselves in a tooltip; the
        // display text depends on the column.
        const LabelStock& stock = *stocks_[size_t(index.row())];
        if (role == Qt::ToolTipRole && !stock.usable())
            return QStringLiteral("Cannot be chosen: %1").arg(stock.unusableReason);
        if (role == Qt::ForegroundRole && !stock.usable())
            return QColor(Qt::gray);
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case Maker:
            return stock.maker;
        case Number:
            return stock.product;
        case Description:
            // A description X with equivalentOf Y reads "X (as Y)".
            return stock.equivalentOf.isEmpty()
                       ? stock.description
                       : QStringLiteral("%1 (as %2)").arg(stock.description, stock.equivalentOf);
        case Size:
            return LabelStockCatalogue::sizeText(stock);
        case PerSheet:
            return stock.labelsPerSheet();
        case Paper:
            return PaperSizes::displayName(stock.paper);
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        static const char* const titles[] = {"Maker",      "Number",    "Description",
                                             "Label size", "Per sheet", "Paper"};
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return QString::fromLatin1(titles[section]);
        return {};
    }

private:
    const std::vector<const LabelStock*>& stocks_;
};

LabelStockDialog::LabelStockDialog(const LabelStockCatalogue& catalogue, const QStringList& recent,
                                   QWidget* parent)
    : QDialog(parent), catalogue_(catalogue), recent_(recent) {
    setObjectName(QStringLiteral("LabelStock"));
    setWindowTitle(QStringLiteral("Label Stock"));
    // Order matters: the model and view come first, the filters are filled quietly, then one
    // refill fills the list and selects its first row.
    buildControls();
    fillFilters();
    refill();
    Searchbox->setFocus();
}

// The model reads the list of shown stocks, a member: it goes before that list does.
LabelStockDialog::~LabelStockDialog() {
    Stocklist->setModel(nullptr);
    // Deleting it here also takes it out of the dialog's children, so the dialog does not delete
    // it a second time.
    delete model_;
}

void LabelStockDialog::buildControls() {
    Searchbox = new QLineEdit(this);
    Searchbox->setObjectName(QStringLiteral("Searchbox"));
    Searchbox->setPlaceholderText(QStringLiteral("Product number, maker, description or size"));
    Searchbox->setClearButtonEnabled(true);
    Paperfilter = new QComboBox(this);
    Paperfilter->setObjectName(QStringLiteral("Paperfilter"));
    Kindfilter = new QComboBox(this);
    Kindfilter->setObjectName(QStringLiteral("Kindfilter"));

    // The model is built over shown_, still empty, so the view starts with no rows.
    model_ = new StockModel(shown_, this);
    Stocklist = new QTableView(this);
    Stocklist->setObjectName(QStringLiteral("Stocklist"));
    Stocklist->setModel(model_);
    Stocklist->setSelectionBehavior(QAbstractItemView::SelectRows);
    Stocklist->setSelectionMode(QAbstractItemView::SingleSelection);
    Stocklist->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Stocklist->verticalHeader()->hide();
    Stocklist->horizontalHeader()->setStretchLastSection(true);
    Stocklist->setMinimumWidth(560);
    // Rows of one height: the view need not measure each row.
    Stocklist->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    Sheetpreview = new SheetPreview(this);
    Stockinfo = new QLabel(this);
    Stockinfo->setObjectName(QStringLiteral("Stockinfo"));
    Stockinfo->setWordWrap(true);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* search = new QLabel(QStringLiteral("&Search"), this);
    search->setBuddy(Searchbox);
    auto* paper = new QLabel(QStringLiteral("&Paper"), this);
    paper->setBuddy(Paperfilter);
    auto* kind = new QLabel(QStringLiteral("&Kind"), this);
    kind->setBuddy(Kindfilter);

    auto* grid = new QGridLayout(this);
    grid->addWidget(search, 0, 0);
    grid->addWidget(Searchbox, 0, 1, 1, 3);
    grid->addWidget(paper, 1, 0);
    grid->addWidget(Paperfilter, 1, 1);
    grid->addWidget(kind, 1, 2);
    grid->addWidget(Kindfilter, 1, 3);
    grid->addWidget(Stocklist, 2, 0, 1, 4);
    grid->addWidget(Sheetpreview, 0, 4, 3, 1);
    grid->addWidget(Stockinfo, 3, 0, 1, 5);
    grid->addWidget(buttons_, 4, 0, 1, 5);

    connect(Searchbox, &QLineEdit::textChanged, this, &LabelStockDialog::refill);
    connect(Paperfilter, &QComboBox::currentIndexChanged, this, &LabelStockDialog::refill);
    connect(Kindfilter, &QComboBox::currentIndexChanged, this, &LabelStockDialog::refill);
    // The view's selection model exists only once setModel has run, so this connection must follow
    // it.
    connect(Stocklist->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &LabelStockDialog::showCurrent);
    // Activating a row accepts at once, but only for a stock that can be chosen.
    connect(Stocklist, &QTableView::activated, this, [this] {
        if (chosen())
            accept();
    });
    // OK accepts without a check of its own; showCurrent keeps it disabled unless a usable stock
    // is current.
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void LabelStockDialog::fillFilters() {
    // Without these blockers the first item added would change the index and run refill before the
    // constructor's own call.
    const QSignalBlocker quietPaper(Paperfilter);
    const QSignalBlocker quietKind(Kindfilter);
    Paperfilter->addItems({QStringLiteral("All papers"), QStringLiteral("Letter"),
                           QStringLiteral("A4"), QStringLiteral("Other papers")});
    for (const Kind& k : kinds())
        Kindfilter->addItem(QString::fromLatin1(k.name));
}

void LabelStockDialog::refill() {
    // Every refill searches the catalogue again with the box's text before the paper and kind
    // filters narrow the result.
    const std::vector<const LabelStock*> found = catalogue_.search(Searchbox->text());
    const int paper = Paperfilter->currentIndex();
    // An empty Kind box gives -1, read as 0, All kinds.
    const Kind& kind = kinds()[size_t(std::max(0, Kindfilter->currentIndex()))];
    model_->reset([&] {
        shown_.clear();
        std::vector<const LabelStock*> rest;
        // One slot per recent title, so recently used stocks come first in the order of recent_
        // and the rest follow in search order. Example: recent_ B then A with found A, C, B shows
        // B, A, C. A title listed twice in recent_ fills only its first slot, and two found stocks
        // with one recent title leave only the later.
        std::vector<const LabelStock*> recent(size_t(recent_.size()), nullptr);
        for (const LabelStock* stock : found) {
            if (!paperMatches(paper, *stock) || !kind.matches(*stock))
                continue;
            const qsizetype at = recent_.indexOf(stock->title());
            if (at >= 0)
                recent[size_t(at)] = stock;
            else
                rest.push_back(stock);
        }
        for (const LabelStock* stock : recent)
            if (stock)
                shown_.push_back(stock);
        shown_.insert(shown_.end(), rest.begin(), rest.end());
    });
    // Choosing the first row also moves the current row; showCurrent is called directly as well so
    // an empty result still updates the preview, the text and OK.
    if (!shown_.empty())
        Stocklist->setCurrentIndex(model_->index(0, 0));
    showCurrent();
}

const LabelStock* LabelStockDialog::chosen() const {
    // Null for no current row, a row past the list, or a stock that cannot be chosen.
    const int row = Stocklist->currentIndex().row();
    if (row < 0 || row >= int(shown_.size()) || !shown_[size_t(row)]->usable())
        return nullptr;
    return shown_[size_t(row)];
}

void LabelStockDialog::showCurrent() {
    const int row = Stocklist->currentIndex().row();
    const LabelStock* stock = row >= 0 && row < int(shown_.size()) ? shown_[size_t(row)] : nullptr;
    // The preview is given null when nothing is current.
    Sheetpreview->load(stock);
    if (!stock)
        Stockinfo->setText(QStringLiteral("No stock matches."));
    else if (!stock->usable())
        Stockinfo->setText(
            QStringLiteral("%1 cannot be chosen: %2.").arg(stock->title(), stock->unusableReason));
    else
        Stockinfo->setText(LabelStockCatalogue::listLine(*stock));
    // OK follows chosen(), so it is off for an unusable stock as well as for none.
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(chosen() != nullptr);
}
