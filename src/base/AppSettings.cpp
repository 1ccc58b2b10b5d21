// The user's settings in QSettings.
#include "base/AppSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSizeF>
#include <QUrl>

namespace {

// Each kind has its own key in the folders group; a value outside the enumeration gives an empty
// key.
QString folderKey(AppSettings::Folder kind) {
    switch (kind) {
    case AppSettings::Folder::Forms:
        return QStringLiteral("folders/forms");
    case AppSettings::Folder::Pictures:
        return QStringLiteral("folders/pictures");
    case AppSettings::Folder::ImportFiles:
        return QStringLiteral("folders/importFiles");
    case AppSettings::Folder::PrintFiles:
        return QStringLiteral("folders/printFiles");
    case AppSettings::Folder::Templates:
        return QStringLiteral("folders/templates");
    }
    return {};
}

// A printer's name may hold the store's group separators.
QString offsetKey(const QString& printer) {
    // Percent-encoding turns separators into escapes, e.g. a name "\\srv\lbl" becomes
    // "%5C%5Csrv%5Clbl", so it stays one key under offsets instead of nesting groups.
    return QStringLiteral("offsets/") + QString::fromLatin1(QUrl::toPercentEncoding(printer));
}

} // namespace

// An ini file in the user's scope, so every AppSettings built here shares it.
AppSettings::AppSettings()
    : store_(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Pressfolio"),
             QStringLiteral("pressfolio")) {}

QString AppSettings::lastFolder(Folder kind) const {
    // An unset key reads as an empty string.
    return store_.value(folderKey(kind)).toString();
}

// The last folder is used only while it still exists on disk.
QString AppSettings::startFolder(Folder kind, const QString& fallback) const {
    QString last = lastFolder(kind);
    // The fallback keeps its own spelling when it is the folder used last.
    if (last.isEmpty() || !QFileInfo(last).isDir() || QDir(last) == QDir(fallback))
        return fallback;
    return last;
}

void AppSettings::rememberFolder(Folder kind, const QString& file) {
    // An empty path leaves the stored folder as it was.
    if (file.isEmpty())
        return;
    const QFileInfo info(file);
    // A folder is kept whole and a file gives its parent, e.g. "/x/y/f.frm" stores "/x/y". A path
    // that does not exist counts as a file.
    store_.setValue(folderKey(kind), info.isDir() ? info.absoluteFilePath() : info.absolutePath());
}

QStringList AppSettings::recentForms() const {
    return store_.value(QStringLiteral("recentForms")).toStringList();
}

// An entry already in the list moves to the front rather than appearing twice.
void AppSettings::addRecentForm(const QString& path) {
    if (path.isEmpty())
        return;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList forms = recentForms();
    forms.removeAll(absolute);
    forms.prepend(absolute);
    // Keeps only the newest eight (recentFormCount); the ninth and older entries are dropped.
    store_.setValue(QStringLiteral("recentForms"), forms.mid(0, recentFormCount));
}

void AppSettings::removeRecentForm(const QString& path) {
    QStringList forms = recentForms();
    // Compared by absolute path, so a relative path matches the stored entry.
    forms.removeAll(QFileInfo(path).absoluteFilePath());
    store_.setValue(QStringLiteral("recentForms"), forms);
}

QString AppSettings::lastPrinter() const {
    return store_.value(QStringLiteral("printer/name")).toString();
}

void AppSettings::setLastPrinter(const QString& name) {
    store_.setValue(QStringLiteral("printer/name"), name);
}

QPointF AppSettings::printerOffset(const QString& printer) const {
    // A printer with no stored offsets reads as (0, 0).
    return store_.value(offsetKey(printer)).toPointF();
}

void AppSettings::setPrinterOffset(const QString& printer, const QPointF& twips) {
    store_.setValue(offsetKey(printer), twips);
}

std::optional<QPageSize> AppSettings::lastPaper() const {
    const QSizeF millimetres = store_.value(QStringLiteral("printer/paperMillimetres")).toSizeF();
    // Only a size is stored; a missing or zero size means no paper was chosen.
    if (!millimetres.isValid() || millimetres.isEmpty())
        return std::nullopt;
    // A standard paper comes back as itself, with its name.
    return QPageSize(millimetres, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

void AppSettings::setLastPaper(const QPageSize& paper) {
    // The paper's name is not kept; lastPaper recognises a standard size again from its
    // millimetres.
    store_.setValue(QStringLiteral("printer/paperMillimetres"), paper.size(QPageSize::Millimeter));
}
