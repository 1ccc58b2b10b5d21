// The print preview.
#include "printcontrol/PrintPreviewDialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

// printer_ refers to the caller's printer, so that printer must outlive the dialog; the preview
// widget draws on it below.
PrintPreviewDialog::PrintPreviewDialog(const Design& design, const PreviewRun::Settings& settings,
                                       QPrinter& printer, const QString& messageTitle,
                                       QWidget* parent)
    : QDialog(parent), run_(design, settings, messageTitle), printer_(printer) {
    setObjectName(QStringLiteral("PrintPreview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    buildControls();
}

PrintPreviewDialog::~PrintPreviewDialog() = default;

void PrintPreviewDialog::buildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* tools = new QToolBar(this);
    // The helper captures tools by reference, which holds only because it is called inside this
    // function; each action lives in the toolbar and calls its slot on this dialog.
    const auto command = [&](const char* name, const QString& caption, const QKeySequence& key,
                             auto slot) {
        QAction* action = tools->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(key);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    first_ = command("firstpage", QStringLiteral("First"), QKeySequence(Qt::Key_Home),
                     [this] { showPage(1); });
    previous_ = command("previouspage", QStringLiteral("Previous"), QKeySequence(Qt::Key_PageUp),
                        [this] { showPage(page_ - 1); });
    pageBox_ = new QSpinBox(this);
    pageBox_->setObjectName(QStringLiteral("Pagebox"));
    pageBox_->setRange(1, 1);
    // The page box reports only on Enter or on losing focus, so typing "12" does not first draw
    // page 1.
    pageBox_->setKeyboardTracking(false);
    tools->addWidget(pageBox_);
    pageCountLabel_ = new QLabel(this);
    pageCountLabel_->setObjectName(QStringLiteral("Pagecount"));
    tools->addWidget(pageCountLabel_);
    next_ = command("nextpage", QStringLiteral("Next"), QKeySequence(Qt::Key_PageDown),
                    [this] { showPage(page_ + 1); });
    last_ = command("lastpage", QStringLiteral("Last"), QKeySequence(Qt::Key_End),
                    [this] { showPage(pageCount_.value_or(page_)); });
    tools->addSeparator();
    command("zoomin", QStringLiteral("Zoom In"), QKeySequence::ZoomIn,
            [this] { preview_->zoomIn(); });
    command("zoomout", QStringLiteral("Zoom Out"), QKeySequence::ZoomOut,
            [this] { preview_->zoomOut(); });
    command("fitwidth", QStringLiteral("Fit Width"), QKeySequence(),
            [this] { preview_->fitToWidth(); });
    command("wholepage", QStringLiteral("Whole Page"), QKeySequence(),
            [this] { preview_->fitInView(); });
    tools->addSeparator();
    command("previewprint", QStringLiteral("&Print"), QKeySequence::Print, [this] {
        // The dialog closes before the request goes out; done sets closing_, which stops any count
        // still running.
        close();
        emit printRequested();
    });
    command("previewclose", QStringLiteral("&Close"), QKeySequence(), [this] { close(); });

    preview_ = new QPrintPreviewWidget(&printer_, this);
    preview_->setObjectName(QStringLiteral("Previewpage"));
    preview_->setViewMode(QPrintPreviewWidget::SinglePageView);
    preview_->setZoomMode(QPrintPreviewWidget::FitInView);
    preview_->setMinimumSize(480, 560);
    // Only page_ is painted, so the widget holds one page at a time and the dialog does its own
    // page-by-page navigation.
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &PrintPreviewDialog::paintPage);
    connect(pageBox_, &QSpinBox::valueChanged, this, &PrintPreviewDialog::showPage);

    layout->addWidget(tools);
    layout->addWidget(preview_);
}

bool PrintPreviewDialog::start(Prompts& prompts) {
    if (!run_.check(printer_, prompts))
        return false;
    updatePageControls();
    // The count begins once the first page is on the screen.
    QTimer::singleShot(0, this, &PrintPreviewDialog::countPages);
    return true;
}

void PrintPreviewDialog::paintPage(QPrinter* target) {
    run_.drawPage(printer_, *target, page_);
}

void PrintPreviewDialog::showPage(int page) {
    if (counting_)
        return;
    const int last = pageCount_.value_or(page_);
    // With 5 pages counted, showPage(9) gives 5; before the count, page_ + 1 clamps back to page_.
    // The max keeps the range valid when the count is 0.
    page = std::clamp(page, 1, std::max(1, last));
    // The page on the screen is only drawn again when another is asked for.
    if (page != page_ || preview_->pageCount() == 0) {
        page_ = page;
        preview_->updatePreview();
    }
    updatePageControls();
}

void PrintPreviewDialog::countPages() {
    // This guards against being entered again through processEvents, counting twice, or starting
    // after the dialog was closed.
    if (counting_ || pageCount_ || closing_)
        return;
    counting_ = true;
    updatePageControls();
    // The callback keeps the dialog responsive during a long count and returns false once it is
    // closing. An empty result leaves the label reading "counting" and the page box disabled.
    const std::optional<int> pages = run_.countPages(printer_, [this] {
        QCoreApplication::processEvents();
        return !closing_;
    });
    counting_ = false;
    pageCount_ = pages;
    updatePageControls();
}

void PrintPreviewDialog::updatePageControls() {
    const int known = pageCount_.value_or(page_);
    // Without blocking, setValue would emit valueChanged and call showPage from inside this
    // update.
    const QSignalBlocker quiet(pageBox_);
    // Until the count is known, the range ends at the current page, so the box cannot ask for
    // pages beyond it.
    pageBox_->setRange(1, known);
    pageBox_->setValue(page_);
    pageBox_->setEnabled(!counting_ && pageCount_.has_value());
    pageCountLabel_->setText(pageCount_ ? QStringLiteral(" of %1").arg(*pageCount_)
                                        : QStringLiteral(" of ... (counting)"));
    // A page is only drawn when no count is under way: both are runs of the one PreviewRun.
    first_->setEnabled(!counting_ && page_ > 1);
    previous_->setEnabled(!counting_ && page_ > 1);
    next_->setEnabled(!counting_ && page_ < known);
    last_->setEnabled(!counting_ && page_ < known);
}

void PrintPreviewDialog::done(int result) {
    // Every close, accept or reject passes through here; the flag is set first so a count polling
    // in processEvents stops at its next callback.
    closing_ = true;
    QDialog::done(result);
}
