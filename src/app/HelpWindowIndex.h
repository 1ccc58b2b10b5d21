// The manual's chapters as the help window finds its way through them: their order and titles,
// the sections of each, which chapter holds which anchor, and their words for the search. Read
// once from the manual's folder.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

class HelpWindowIndex {
public:
    struct Section {
        QString anchor;
        QString title;
        // The section's text without its markup, in lower case for the search.
        QString words;
        // The same with its letter case, for the lines that show a hit.
        QString text;
    };
    struct Chapter {
        QString file;
        QString title;
        // The part before the first section heading comes first, with an empty anchor.
        QList<Section> sections;
    };
    struct Hit {
        QString chapter;
        QString anchor;
        QString title;
        QString excerpt;
        int count = 0;
    };

    // Reads the chapters that the contents page "index.html" of `folder` links to, in its
    // order; false when there is no contents page. Returns the number of pages read in `pages`.
    bool read(const QString& folder, int& pages);
    bool isEmpty() const { return chapters_.isEmpty(); }
    QString folder() const { return folder_; }
    const QList<Chapter>& chapters() const { return chapters_; }
    // The chapter that holds the anchor, or empty.
    QString chapterOf(const QString& anchor) const { return anchors_.value(anchor); }
    // The sections holding every word of `words`, most matches first.
    QList<Hit> search(const QString& words) const;

private:
    QString folder_;
    QList<Chapter> chapters_;
    QHash<QString, QString> anchors_;
};
