// The Formats menu's commands of the Form Editor that give the design another sheet format: a
// standard format, a label stock from the installed catalogue, or a private format template.
// Each names its format in the editor's caption.
#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

class DesignDocument;
class EditorCaption;
class LabelStockCatalogue;
class Prompts;
class QWidget;
struct AppState;
struct LabelStock;
struct StandardFormat;

class SheetFormatCommands : public QObject {
    Q_OBJECT
public:
    // Dialogs open over `window`.
    SheetFormatCommands(QWidget& window, Prompts& prompts, const AppState& state,
                        DesignDocument& document, EditorCaption& caption);

    void chooseStandardFormat(const StandardFormat& format);
    // "Label &Stock...": opens the Label Stock dialog over the catalogue (read once, on first
    // use); OK applies the chosen stock.
    void chooseLabelStock();
    // The stock's sheet format, unit and paper as one step; the caption names the stock.
    void applyLabelStock(const LabelStock& stock);
    // The catalogue the dialog offers (tests give their own); read from the installed
    // folders when none was given.
    void setLabelStocks(std::shared_ptr<const LabelStockCatalogue> catalogue);
    // "&Private Formats": applies a format template chosen in an open dialog.
    void applyPrivateFormat();

signals:
    // A standard format or a label stock became the design's sheet format.
    void formatChosen();

private:
    QWidget& window_;
    Prompts& prompts_;
    const AppState& state_;
    DesignDocument& document_;
    EditorCaption& caption_;
    std::shared_ptr<const LabelStockCatalogue> labelStocks_;
    // Titles of the stocks chosen in this session, most recent first.
    QStringList recentStocks_;
};
