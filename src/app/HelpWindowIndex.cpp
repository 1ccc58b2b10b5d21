// Reading the manual's chapters for the help window.
#include "app/HelpWindowIndex.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <algorithm>

namespace {

QString readPage(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString plainText(const QString& html) {
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

// The chapter files the contents page links to, in order, each once.
QStringList chapterFiles(const QString& contents) {
    static const QRegularExpression link(QStringLiteral("href=\"([a-z0-9-]+\\.html)[\"#]"));
    QStringList files;
    for (const QRegularExpressionMatch& match : link.globalMatch(contents)) {
        const QString file = match.captured(1);
        if (file != u"index.html" && !files.contains(file))
            files << file;
    }
    return files;
}

// The sections of a page, split at its second-level headings.
QList<HelpWindowIndex::Section> sectionsOf(const QString& page) {
    static const QRegularExpression heading(
        QStringLiteral("<h2[^>]*\\bid=\"([^\"]+)\"[^>]*>(.*?)</h2>"),
        QRegularExpression::DotMatchesEverythingOption);
    QList<HelpWindowIndex::Section> sections;
    qsizetype start = 0;
    QString anchor;
    QString title;
    // Each section runs from its own heading up to the next one, so its text includes its heading;
    // the first call covers what comes before any heading, with empty anchor and title, and a page
    // with no heading gives a single such section.
    const auto close = [&](qsizetype end) {
        const QString text = plainText(page.mid(start, end - start));
        sections.append({anchor, title, text.toLower(), text});
    };
    for (const QRegularExpressionMatch& match : heading.globalMatch(page)) {
        close(match.capturedStart());
        start = match.capturedStart();
        anchor = match.captured(1);
        title = plainText(match.captured(2));
    }
    close(page.size());
    return sections;
}

QString titleOf(const QString& page) {
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    return plainText(title.match(page).captured(1));
}

// A few words either side of the first match.
QString excerptAround(const QString& text, qsizetype at) {
    // Takes 120 characters starting 60 before the match: at 100 that is characters 40 to 159, with
    // "..." before them; at 10 it starts at 0, with no leading "...".
    constexpr qsizetype reach = 60;
    const qsizetype from = std::max<qsizetype>(0, at - reach);
    QString excerpt = text.mid(from, 2 * reach).simplified();
    if (from > 0)
        excerpt.prepend(QStringLiteral("..."));
    return excerpt + QStringLiteral("...");
}

} // namespace

bool HelpWindowIndex::read(const QString& folder, int& pages) {
    // The old chapters and anchors are dropped before the contents page is checked, so a failed
    // read leaves the index empty.
    folder_ = folder;
    chapters_.clear();
    anchors_.clear();
    const QDir dir(folder);
    if (!dir.exists(QStringLiteral("index.html")))
        return false;
    ++pages;
    static const QRegularExpression anchor(QStringLiteral("\\bid=\"([^\"]+)\""));
    // The contents page counts as read once its file exists, and each chapter counts even when it
    // turns out empty or unreadable.
    for (const QString& file : chapterFiles(readPage(dir.filePath(QStringLiteral("index.html"))))) {
        const QString page = readPage(dir.filePath(file));
        ++pages;
        if (page.isEmpty())
            continue;
        chapters_.append({file, titleOf(page), sectionsOf(page)});
        // When two chapters share an anchor, the later chapter wins.
        for (const QRegularExpressionMatch& match : anchor.globalMatch(page))
            anchors_.insert(match.captured(1), file);
    }
    return !chapters_.isEmpty();
}

QList<HelpWindowIndex::Hit> HelpWindowIndex::search(const QString& words) const {
    // Words are split at spaces only and matched in lower case.
    const QStringList wanted = words.toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<Hit> hits;
    if (wanted.isEmpty())
        return hits;
    for (const Chapter& chapter : chapters_) {
        for (const Section& section : chapter.sections) {
            int count = 0;
            for (const QString& word : wanted) {
                // Counts substring occurrences, so "print" also counts in "reprinting"; any word
                // absent drops the whole section.
                const int found = int(section.words.count(word));
                if (found == 0) {
                    count = 0;
                    break;
                }
                count += found;
            }
            if (count == 0)
                continue;
            const QString title = section.title.isEmpty()
                                      ? chapter.title
                                      : chapter.title + QStringLiteral(": ") + section.title;
            hits.append({chapter.file, section.anchor, title,
                         excerptAround(section.text, section.words.indexOf(wanted.first())),
                         count});
        }
    }
    // A stable sort, so sections with equal counts stay in contents order.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const Hit& a, const Hit& b) { return a.count > b.count; });
    return hits;
}
