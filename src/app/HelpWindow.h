// Shows the program's help: the manual's chapters, with their contents at the side, search as
// you type, back and forward, and printing; opened at the chapter of the window or panel in use.
// Where no manual lies beside the help file, the one help file, opened at the window's section.
#pragma once

#include "app/HelpWindowIndex.h"

#include <QWidget>

class Prompts;
class QAction;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(Prompts& prompts, QWidget* parent = nullptr);

    // Opens the help at the section named `topic` (a window's name); with a manual beside
    // `helpFile` (in its folder "manual"), the chapter that tells of the panel or window in use.
    // False when neither can be read.
    bool showTopic(const QString& helpFile, const QString& topic);
    // The section shown: the anchor of the page's address.
    QString currentTopic() const;
    // The chapter shown, by its file name ("reprinting.html"); empty for the one help file.
    QString currentChapter() const;

    // Opens a chapter of the manual, "reprinting.html" or "reprinting.html#Startfield".
    bool openChapter(const QString& chapter);
    // Lists the chapters and sections holding every word of `words`, best first.
    void search(const QString& words);
    QStringList searchResults() const;
    // Prints the chapter shown on a printer the user sets up.
    void printChapter();

    // The pages read from disk since the window was made: the manual's index reads each chapter
    // once, and opening a chapter reads only that one.
    int pagesRead() const { return pagesRead_; }
    const HelpWindowIndex& index() const { return index_; }

private:
    void buildControls();
    bool useManual(const QString& folder);
    void fillContents();
    void openResult(int row);
    // The anchor of the innermost widget with the focus, or the panel shown, inside the window
    // named `topic`, that the manual tells of; `topic` itself when none.
    QString topicInUse(const QString& topic) const;

    Prompts& prompts_;
    QTabWidget* sideTabs_;
    QTreeWidget* contents_;
    QLineEdit* searchBox_;
    QListWidget* results_;
    QTextBrowser* browser_;
    QAction* back_;
    QAction* forward_;
    HelpWindowIndex index_;
    QList<HelpWindowIndex::Hit> hits_;
    int pagesRead_ = 0;
};
