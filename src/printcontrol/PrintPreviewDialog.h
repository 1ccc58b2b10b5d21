// The print preview ("PrintPreview"): the sheets a run would print, one page at a time on a
// QPrintPreviewWidget, with page buttons, zoom and Print. The page on the screen is drawn by a
// run of its own (PreviewRun), so opening the preview of a long run shows its first page at once;
// the number of pages is counted after that, while the first page is already shown.
#pragma once

#include "printcontrol/PreviewRun.h"

#include <QDialog>

class Prompts;
class QAction;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QSpinBox;

class PrintPreviewDialog : public QDialog {
    Q_OBJECT
public:
    PrintPreviewDialog(const Design& design, const PreviewRun::Settings& settings,
                       QPrinter& printer, const QString& messageTitle, QWidget* parent = nullptr);
    ~PrintPreviewDialog() override;

    // Checks the run as Print would, with the questions and messages of a run; false when it
    // would print nothing, and then the preview is not shown.
    bool start(Prompts& prompts);

    int currentPage() const { return page_; }
    // The run's pages; no value while they are being counted.
    std::optional<int> pageCount() const { return pageCount_; }
    bool counting() const { return counting_; }
    void showPage(int page);
    // Counts the pages, letting the window answer meanwhile; called once the first page shows.
    void countPages();
    QPrintPreviewWidget* previewWidget() const { return preview_; }
    // The labels the last run behind the preview began.
    qint64 labelsPlaced() const { return run_.labelsPlaced(); }

    // Draws the current page on `target`, as the preview widget asks for it.
    void paintPage(QPrinter* target);

signals:
    // The user chose Print in the preview; the preview has closed.
    void printRequested();

public:
    // Closing, by any means, also ends a count under way.
    void done(int result) override;

private:
    void buildControls();
    void updatePageControls();

    PreviewRun run_;
    QPrinter& printer_;
    int page_ = 1;
    // Pages known to exist: at least the current one until the count is done.
    std::optional<int> pageCount_;
    bool counting_ = false;
    bool closing_ = false;

    QPrintPreviewWidget* preview_ = nullptr;
    QSpinBox* pageBox_ = nullptr;
    QLabel* pageCountLabel_ = nullptr;
    QAction* first_ = nullptr;
    QAction* previous_ = nullptr;
    QAction* next_ = nullptr;
    QAction* last_ = nullptr;
};
