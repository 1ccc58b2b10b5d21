// Shows the program's HTML help file, opened at the section of the window the user asked from.
#pragma once

#include <QWidget>

class QTextBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Opens the file at the section named `topic`; false when the file cannot be read.
    bool showTopic(const QString& helpFile, const QString& topic);
    QString currentTopic() const;

private:
    QTextBrowser* browser_;
};
