// The help window.
#include "app/HelpWindow.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("HelpWindow");
    setWindowTitle(QStringLiteral("Pressfolio Help"));
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("HelpText");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 480);
}

bool HelpWindow::showTopic(const QString& helpFile, const QString& topic) {
    if (!QFileInfo(helpFile).isReadable())
        return false;
    QUrl url = QUrl::fromLocalFile(helpFile);
    url.setFragment(topic);
    browser_->setSource(url);
    show();
    raise();
    activateWindow();
    return true;
}

QString HelpWindow::currentTopic() const {
    return browser_->source().fragment();
}
