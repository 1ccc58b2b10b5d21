// Standard formats, label stocks and private formats chosen in the Form Editor.
#include "editor/SheetFormatCommands.h"

#include "base/AppSettings.h"
#include "base/AppState.h"
#include "base/BusyPointer.h"
#include "base/Prompts.h"
#include "document/DesignDocument.h"
#include "editor/EditorCaption.h"
#include "editor/LabelStockDialog.h"
#include "formats/FormatTemplate.h"
#include "formats/LabelStockCatalogue.h"
#include "formats/StandardFormats.h"

SheetFormatCommands::SheetFormatCommands(QWidget& window, Prompts& prompts, const AppState& state,
                                         DesignDocument& document, EditorCaption& caption)
    : QObject(&window), window_(window), prompts_(prompts), state_(state), document_(document),
      caption_(caption) {}

void SheetFormatCommands::chooseStandardFormat(const StandardFormat& format) {
    SheetFormat chosen = document_.sheetFormat();
    format.applyTo(chosen);
    document_.setSheetFormat(chosen);
    caption_.showStandardFormat(format);
    emit formatChosen();
}

void SheetFormatCommands::setLabelStocks(std::shared_ptr<const LabelStockCatalogue> catalogue) {
    labelStocks_ = std::move(catalogue);
}

void SheetFormatCommands::chooseLabelStock() {
    if (!labelStocks_) {
        const BusyPointer busy;
        labelStocks_ =
            std::make_shared<const LabelStockCatalogue>(LabelStockCatalogue::installed());
        for (const QString& problem : labelStocks_->problems())
            qWarning("Label stock catalogue: %s", qPrintable(problem));
    }
    if (labelStocks_->empty()) {
        prompts_.message(QStringLiteral("No label stocks are installed (the glabels-data "
                                        "package)."),
                         QStringLiteral("Label Stock"), Prompts::Icon::Exclamation);
        return;
    }
    auto* dialog = new LabelStockDialog(*labelStocks_, recentStocks_, &window_);
    // The dialog goes once its signals are done; the catalogue stays alive with it.
    connect(dialog, &QDialog::finished, this, [this, dialog, keep = labelStocks_](int result) {
        if (const LabelStock* stock = dialog->chosen(); stock && result == QDialog::Accepted)
            applyLabelStock(*stock);
        dialog->deleteLater();
    });
    dialog->open();
}

// The sheet format's signal refreshes the canvas; the design's objects, the crop-marks choice
// and the unsaved-changes flag stay as they are, as for a standard format.
void SheetFormatCommands::applyLabelStock(const LabelStock& stock) {
    std::optional<SheetFormat> chosen = stock.sheetFormat();
    if (!chosen)
        return;
    chosen->CropMarks = document_.sheetFormat().CropMarks;
    document_.setSheetFormat(*chosen);
    caption_.showLabelStock(stock, *chosen);
    recentStocks_.removeAll(stock.title());
    recentStocks_.prepend(stock.title());
    emit formatChosen();
}

// The sheet format's signal refreshes the canvas; the design's objects, the crop-marks choice
// and the unsaved-changes flag stay as they are.
void SheetFormatCommands::applyPrivateFormat() {
    AppSettings settings;
    const QString path =
        prompts_.openFileName(QStringLiteral("Private Formats"),
                              settings.startFolder(AppSettings::Folder::Templates, state_.AppPath),
                              FormatTemplate::dialogFilter());
    SheetFormat format = document_.sheetFormat();
    if (path.isEmpty() || !FormatTemplate::readPrivateFile(path, format))
        return;
    settings.rememberFolder(AppSettings::Folder::Templates, path);
    document_.setSheetFormat(format);
    caption_.showPrivateFormat(path);
}
