// The help window.
#include "app/HelpWindow.h"

#include "base/Prompts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// A browser that counts the pages it reads, so that the window can tell what opening a
// chapter costs.
class CountingBrowser : public QTextBrowser {
public:
    // Counts into an int owned by the caller, which must outlive the browser; HelpWindow passes
    // its own pagesRead_.
    CountingBrowser(int& pagesRead, QWidget* parent)
        : QTextBrowser(parent), pagesRead_(pagesRead) {}

    // Only HTML pages are counted; images and style sheets that a page loads are not.
    QVariant loadResource(int type, const QUrl& name) override {
        if (type == QTextDocument::HtmlResource)
            ++pagesRead_;
        return QTextBrowser::loadResource(type, name);
    }

private:
    int& pagesRead_;
};

// The chapter's file and the section's anchor are stored on each contents item under these two
// roles.
constexpr int chapterRole = Qt::UserRole;
constexpr int anchorRole = Qt::UserRole + 1;

// "print.html" with "offset" gives "print.html#offset"; an empty anchor leaves the file alone.
QString withAnchor(const QString& chapter, const QString& anchor) {
    return anchor.isEmpty() ? chapter : chapter + QLatin1Char('#') + anchor;
}

} // namespace

HelpWindow::HelpWindow(Prompts& prompts, QWidget* parent)
    : QWidget(parent, Qt::Window), prompts_(prompts) {
    setObjectName("HelpWindow");
    setWindowTitle(QStringLiteral("Pressfolio Help"));
    buildControls();
    resize(960, 640);
}

// Back and Forward start disabled and then follow the browser's backwardAvailable and
// forwardAvailable signals.
void HelpWindow::buildControls() {
    auto* tools = new QToolBar(this);
    tools->setObjectName("HelpTools");
    back_ = tools->addAction(QStringLiteral("Back"));
    back_->setObjectName("HelpBack");
    back_->setShortcut(QKeySequence::Back);
    back_->setEnabled(false);
    forward_ = tools->addAction(QStringLiteral("Forward"));
    forward_->setObjectName("HelpForward");
    forward_->setShortcut(QKeySequence::Forward);
    forward_->setEnabled(false);
    QAction* print = tools->addAction(QStringLiteral("Print..."));
    print->setObjectName("HelpPrint");
    print->setShortcut(QKeySequence::Print);
    connect(print, &QAction::triggered, this, &HelpWindow::printChapter);

    browser_ = new CountingBrowser(pagesRead_, this);
    browser_->setObjectName("HelpText");
    browser_->setOpenExternalLinks(true);
    connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);

    contents_ = new QTreeWidget(this);
    contents_->setObjectName("HelpContents");
    contents_->setHeaderHidden(true);
    connect(contents_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        openChapter(withAnchor(item->data(0, chapterRole).toString(),
                               item->data(0, anchorRole).toString()));
    });
    // A single click is forwarded as an activation, so one click opens the chapter; openChapter's
    // source check keeps the click and the activation to one history entry.
    connect(contents_, &QTreeWidget::itemClicked, contents_, &QTreeWidget::itemActivated);

    auto* searchPage = new QWidget(this);
    searchBox_ = new QLineEdit(searchPage);
    searchBox_->setObjectName("HelpSearch");
    searchBox_->setPlaceholderText(QStringLiteral("Search the manual"));
    searchBox_->setClearButtonEnabled(true);
    results_ = new QListWidget(searchPage);
    results_->setObjectName("HelpResults");
    results_->setWordWrap(true);
    results_->setAlternatingRowColors(true);
    results_->setSpacing(2);
    // The search reruns on every change to the text, so results follow the typing.
    connect(searchBox_, &QLineEdit::textChanged, this, &HelpWindow::search);
    // Return opens the first result; with no results openResult ignores the row.
    connect(searchBox_, &QLineEdit::returnPressed, this, [this] { openResult(0); });
    connect(results_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { openResult(results_->row(item)); });
    connect(results_, &QListWidget::itemClicked, results_, &QListWidget::itemActivated);
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->setContentsMargins(0, 0, 0, 0);
    searchLayout->addWidget(searchBox_);
    searchLayout->addWidget(results_);

    sideTabs_ = new QTabWidget(this);
    sideTabs_->setObjectName("HelpSide");
    sideTabs_->addTab(contents_, QStringLiteral("Contents"));
    sideTabs_->addTab(searchPage, QStringLiteral("Search"));
    // Hidden until fillContents has a manual index to show, so a help window with only a single
    // file has no side tabs.
    sideTabs_->hide();

    auto* split = new QSplitter(this);
    split->addWidget(sideTabs_);
    split->addWidget(browser_);
    split->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(split);
}

// An index already read from the same folder is reused; otherwise the folder is read again, with
// its page reads counted in pagesRead_.
bool HelpWindow::useManual(const QString& folder) {
    if (index_.folder() == folder && !index_.isEmpty())
        return true;
    if (!index_.read(folder, pagesRead_))
        return false;
    fillContents();
    return true;
}

void HelpWindow::fillContents() {
    contents_->clear();
    for (const HelpWindowIndex::Chapter& chapter : index_.chapters()) {
        auto* item = new QTreeWidgetItem(contents_, {chapter.title});
        item->setData(0, chapterRole, chapter.file);
        for (const HelpWindowIndex::Section& section : chapter.sections) {
            // A section with no anchor gives no place to jump to, so it gets no item in the tree.
            if (section.anchor.isEmpty())
                continue;
            auto* sub = new QTreeWidgetItem(item, {section.title});
            sub->setData(0, chapterRole, chapter.file);
            sub->setData(0, anchorRole, section.anchor);
        }
    }
    sideTabs_->show();
}

// The manual is looked for next to the help file: "/p/pressfolio.html" gives "/p/manual". A topic
// with no chapter opens the first chapter. Without a manual the help file itself opens at the
// topic as its fragment, and an unreadable file returns false without showing the window.
bool HelpWindow::showTopic(const QString& helpFile, const QString& topic) {
    const QString manual = QFileInfo(helpFile).absoluteDir().filePath(QStringLiteral("manual"));
    if (useManual(manual)) {
        const QString anchor = topicInUse(topic);
        const QString chapter = index_.chapterOf(anchor);
        openChapter(chapter.isEmpty() ? index_.chapters().first().file
                                      : withAnchor(chapter, anchor));
    } else {
        if (!QFileInfo(helpFile).isReadable())
            return false;
        sideTabs_->hide();
        QUrl url = QUrl::fromLocalFile(helpFile);
        url.setFragment(topic);
        browser_->setSource(url);
    }
    show();
    raise();
    activateWindow();
    return true;
}

// Walks up from the focus widget: the first ancestor whose object name has a chapter, and is not
// the topic itself, wins. The walk stops at the widget named after the topic; if it never meets
// one, the widget is looked up under the parent. That window's visible direct frames with a
// chapter come next, and otherwise the topic is kept.
QString HelpWindow::topicInUse(const QString& topic) const {
    QWidget* window = nullptr;
    for (QWidget* widget = QApplication::focusWidget(); widget; widget = widget->parentWidget()) {
        if (!index_.chapterOf(widget->objectName()).isEmpty() && widget->objectName() != topic)
            return widget->objectName();
        if (widget->objectName() == topic) {
            window = widget;
            break;
        }
    }
    if (!window && parentWidget())
        window = parentWidget()->findChild<QWidget*>(topic);
    if (window) {
        // The focus may rest outside the panel in use (the editor's keys go to a sink of their
        // own): the panel on show tells what the user works on.
        for (QFrame* panel : window->findChildren<QFrame*>(Qt::FindDirectChildrenOnly)) {
            if (panel->isVisible() && !index_.chapterOf(panel->objectName()).isEmpty())
                return panel->objectName();
        }
    }
    return topic;
}

// "print.html#offset" is split into the file "print.html" and the anchor "offset"; with no index,
// or when the file is unreadable, nothing opens and false is returned.
bool HelpWindow::openChapter(const QString& chapter) {
    const QString file = chapter.section(QLatin1Char('#'), 0, 0);
    const QString path = QDir(index_.folder()).filePath(file);
    if (index_.isEmpty() || !QFileInfo(path).isReadable())
        return false;
    QUrl url = QUrl::fromLocalFile(path);
    const QString anchor = chapter.section(QLatin1Char('#'), 1);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    // A click and the activation that follows it open the chapter once in the history.
    if (url != browser_->source())
        browser_->setSource(url);
    return true;
}

QString HelpWindow::currentTopic() const {
    return browser_->source().fragment();
}

// Only the file name, matching the chapter names of the index; empty while no manual is in use.
QString HelpWindow::currentChapter() const {
    if (index_.isEmpty())
        return {};
    return QFileInfo(browser_->source().toLocalFile()).fileName();
}

void HelpWindow::search(const QString& words) {
    if (searchBox_->text() != words)
        searchBox_->setText(words); // comes back here through textChanged
    hits_ = index_.search(words);
    results_->clear();
    // An empty search leaves the current tab as it is, so clearing the box does not pull the user
    // away from Contents.
    if (!words.isEmpty())
        sideTabs_->setCurrentIndex(1);
    for (const HelpWindowIndex::Hit& hit : hits_) {
        // Each result shows its title and an excerpt on two lines; the tooltip holds the title
        // alone.
        auto* item = new QListWidgetItem(hit.title + QLatin1Char('\n') + hit.excerpt, results_);
        item->setToolTip(hit.title);
    }
}

// Given in the "file#anchor" form that openChapter takes.
QStringList HelpWindow::searchResults() const {
    QStringList found;
    for (const HelpWindowIndex::Hit& hit : hits_)
        found << withAnchor(hit.chapter, hit.anchor);
    return found;
}

// A row outside the hits is ignored; for example, Return with no hits gives row 0 while there are
// 0 hits.
void HelpWindow::openResult(int row) {
    if (row < 0 || row >= hits_.size())
        return;
    const HelpWindowIndex::Hit& hit = hits_.at(row);
    openChapter(withAnchor(hit.chapter, hit.anchor));
    // The first word searched for is marked where it first shows after the section's start.
    const QString first =
        searchBox_->text().section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    if (!first.isEmpty())
        browser_->find(first);
}

// When printSetup reports that setup was not accepted, nothing is printed; the printout is titled
// with the page's document title.
void HelpWindow::printChapter() {
    QPrinter printer;
    printer.setDocName(browser_->documentTitle());
    if (!prompts_.printSetup(printer))
        return;
    browser_->document()->print(&printer);
}
