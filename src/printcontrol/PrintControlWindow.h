// The Print Control window ("Printing"): the import file, the number of sheets and the crop
// marks of a print run, the printer set-up, Print and STOP, and the run's progress.
#pragma once

#include "editor/ChildWindow.h"
#include "print/PrintRunState.h"
#include "print/PrintRunView.h"

#include <QPrinter>
#include <functional>
#include <memory>

class DesignDocument;
class PrinterSurface;
class Prompts;
struct AppState;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class PrintControlWindow : public ChildWindow, private PrintRunView {
    Q_OBJECT
public:
    using SurfaceFactory = std::function<std::unique_ptr<PrinterSurface>()>;

    PrintControlWindow(Prompts& prompts, AppState& state, DesignDocument& document,
                       QWidget* parent = nullptr);
    ~PrintControlWindow() override;

    QList<QMenu*> menus() const override { return menus_; }
    // Shows the paper stock; called each time the window becomes active.
    void activate();
    // Where a run prints; the printer chosen in the set-up unless replaced (tests).
    void setSurfaceFactory(SurfaceFactory factory) { surfaceFactory_ = std::move(factory); }
    QPrinter& printer() { return printer_; }
    bool isRunning() const { return running_; }
    // The state of the run under way, or of the last one.
    const PrintRunState& runState() const { return runState_; }

    // Runs the print run on the chosen printer.
    void printSheets();
    void chooseImportFile();
    void setUpPrinter();
    void requestStop();
    void closeWindow();

signals:
    void onlineHelpRequested();
    // A print run started (true) or ended (false); the design must not change while one goes on.
    void runningChanged(bool running);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    std::unique_ptr<PrinterSurface> printerSurface();

    QString importFileName() const override;
    void setImportFileName(const QString& path) override;
    QString sheetCountText() const override;
    void setSheetCountText(const QString& text) override;
    bool cropMarksChecked() const override;
    void showStatus(const QString& text) override;
    void setBusy(bool busy) override;
    void yield() override;

    Prompts& prompts_;
    AppState& state_;
    DesignDocument& document_;
    PrintRunState runState_;
    QPrinter printer_;
    SurfaceFactory surfaceFactory_;
    bool running_ = false;
    bool busy_ = false;
    QList<QMenu*> menus_;

    QLabel* Filepanel = nullptr;
    QPushButton* Browsebutton = nullptr;
    QLineEdit* sheetField_ = nullptr;
    QCheckBox* markercheck = nullptr;
    QLabel* Statusbox = nullptr;
    QPushButton* Printbutton = nullptr;
    QPushButton* Setupbutton = nullptr;
    QPushButton* Stopbutton = nullptr;
    QPushButton* Closebutton = nullptr;
};
