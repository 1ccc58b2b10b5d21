// The Print Control window ("Printing"): the import file, the number of sheets, the crop marks
// and the first label of a print run, the printer offsets, the printer set-up, Print, Print
// Preview, the calibration sheet and STOP, and the run's progress.
#pragma once

#include "editor/ChildWindow.h"
#include "print/PrintRunState.h"
#include "print/PrintRunView.h"
#include "printcontrol/PrintPreviewDialog.h"

#include <QPointF>
#include <QPointer>
#include <QPrinter>
#include <functional>
#include <memory>

class DesignDocument;
class PrinterSurface;
class Prompts;
struct AppState;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class PrintControlWindow : public ChildWindow, private PrintRunView {
    Q_OBJECT
public:
    using SurfaceFactory = std::function<std::unique_ptr<PrinterSurface>()>;

    // Border widths print as they show on `screen`.
    PrintControlWindow(Prompts& prompts, AppState& state, DesignDocument& document,
                       const ScreenScale& screen, QWidget* parent = nullptr);
    ~PrintControlWindow() override;

    QList<QMenu*> menus() const override { return menus_; }
    // Shows the paper stock; called each time the window becomes active.
    void activate() override;
    // Where a run prints; the printer chosen in the set-up unless replaced (tests).
    void setSurfaceFactory(SurfaceFactory factory) { surfaceFactory_ = std::move(factory); }
    QPrinter& printer() { return printer_; }
    bool isRunning() const { return running_; }
    // The state of the run under way, or of the last one.
    const PrintRunState& runState() const { return runState_; }

    // Runs the print run on the chosen printer.
    void printSheets();
    // Shows the sheets the run would print; Print in the preview prints them.
    void previewSheets();
    // Prints the calibration sheet of the design's sheet format on the chosen printer.
    void printCalibration();
    // Opens the folder of the file the last run wrote.
    void openOutputFolder();
    // The printer offsets in twips.
    QPointF printerOffset() const { return offset_; }
    // The preview shown last, while it is open.
    PrintPreviewDialog* preview() const { return preview_; }
    void chooseImportFile();
    void setUpPrinter();
    void requestStop();

signals:
    // A print run started (true) or ended (false); the design must not change while one goes on.
    void runningChanged(bool running);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    // The printer, its paper and offsets as the user left them the last time.
    void restorePrinter();
    // The name the offsets of the chosen printer are kept under.
    QString offsetOwner() const;
    std::unique_ptr<PrinterSurface> printerSurface();
    // Without a printer every run asks for its file, offering the one written last.
    bool chooseOutputFile();
    QString proposedOutputFile() const;
    // Says where the pages of the run just ended went.
    void reportDestination(const PrinterSurface& surface);
    // The printer takes the design's paper, unless the user picked one in Printer Setup.
    void followDesignPaper();
    // Printer Setup offered on the design's paper; false when cancelled.
    bool runPrintSetup();
    // False, after telling the user, when the chosen CUPS printer is no longer there.
    bool printerAvailable();
    // How the run reads the import file: its header line and the records chosen; none, after
    // telling the user, when the records typed are no list of records.
    std::optional<ImportSettings> importSettings();
    // Whether the chosen import file's first line holds column names, as far as it can tell.
    void detectHeader();
    // The offsets in the sheet format's unit, as the format now has it.
    void showOffsets();
    void takeOffsets();
    double offsetUnitTwips() const;

    QString importFileName() const override;
    void setImportFileName(const QString& path) override;
    QString sheetCountText() const override;
    void setSheetCountText(const QString& text) override;
    bool cropMarksChecked() const override;
    int firstLabel() const override;
    void showStatus(const QString& text) override;
    void setBusy(bool busy) override;
    void yield() override;

    Prompts& prompts_;
    AppState& state_;
    DesignDocument& document_;
    PrintRunState runState_;
    // At the printer's own resolution: a printer pixel is the bar codes' outline, and at the
    // screen's resolution it would swell every bar past what a scanner reads.
    QPrinter printer_{QPrinter::HighResolution};
    bool paperChosenInSetup_ = false;
    // The file the last run wrote; empty after a run on a printer.
    QString writtenFile_;
    SurfaceFactory surfaceFactory_;
    bool running_ = false;
    bool busy_ = false;
    QPointF offset_;
    QPointer<PrintPreviewDialog> preview_;
    QList<QMenu*> menus_;

    QLabel* Filepanel = nullptr;
    QPushButton* Browsebutton = nullptr;
    QLineEdit* sheetField_ = nullptr;
    QCheckBox* markercheck = nullptr;
    QSpinBox* Startfield = nullptr;
    QLineEdit* Recordsfield = nullptr;
    QCheckBox* Headercheck = nullptr;
    QDoubleSpinBox* Offsetx = nullptr;
    QDoubleSpinBox* Offsety = nullptr;
    QPushButton* Calibrationbutton = nullptr;
    QPushButton* Previewbutton = nullptr;
    QLabel* Statusbox = nullptr;
    QLabel* Outputline = nullptr;
    QPushButton* Openfolderbutton = nullptr;
    QPushButton* Printbutton = nullptr;
    QPushButton* Setupbutton = nullptr;
    QPushButton* Stopbutton = nullptr;
    QPushButton* Closebutton = nullptr;
};
