// The Label Stock dialog: the catalogue's stocks found by product number, maker, description or
// size as the user types, filtered by paper and kind, with a drawing of the chosen sheet.
// Recently chosen stocks come first. A stock that cannot be chosen shows why.
#pragma once

#include <QDialog>
#include <QStringList>
#include <vector>

class LabelStockCatalogue;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QTableView;
class SheetPreview;
struct LabelStock;

class LabelStockDialog : public QDialog {
    Q_OBJECT
public:
    // `recent`: titles of the stocks chosen before ("Avery 5160"), most recent first.
    LabelStockDialog(const LabelStockCatalogue& catalogue, const QStringList& recent,
                     QWidget* parent = nullptr);
    ~LabelStockDialog() override;

    // The stock under the cursor of the list, if it can be chosen.
    const LabelStock* chosen() const;
    // The stocks the list shows, in its order.
    const std::vector<const LabelStock*>& shown() const { return shown_; }

private:
    class StockModel;

    void buildControls();
    void fillFilters();
    void refill();
    void showCurrent();

    const LabelStockCatalogue& catalogue_;
    QStringList recent_;
    std::vector<const LabelStock*> shown_;
    StockModel* model_ = nullptr;

    QLineEdit* Searchbox = nullptr;
    QComboBox* Paperfilter = nullptr;
    QComboBox* Kindfilter = nullptr;
    QTableView* Stocklist = nullptr;
    SheetPreview* Sheetpreview = nullptr;
    QLabel* Stockinfo = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};
