// Recovery copies of unsaved work.
#include "document/RecoveryStore.h"

#include "document/FormFileWriter.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>
#include <algorithm>

namespace {

const QString designKind = QStringLiteral("design.frm");
const QString nameKind = QStringLiteral("name.txt");
const QString lockSuffix = QStringLiteral(".lock");

// A copy is named "<session>-<kind>"; its designer's lock is "<session>.lock".
QString sessionOf(const QString& copyPath) {
    const QString name = QFileInfo(copyPath).fileName();
    // Everything before the first hyphen; a name without a hyphen gives the whole name.
    return name.left(name.indexOf(u'-'));
}

bool writeWhole(const QString& path, const QByteArray& bytes, QString* error) {
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the previous copy in place.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    // The error text comes from the save file, whichever step failed.
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace

RecoveryStore::RecoveryStore(QString folder)
    : folder_(std::move(folder)), session_(QUuid::createUuid().toString(QUuid::Id128).left(16)) {}

RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::userFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/recovery");
}

// The lock tells every other designer that this one still runs: its copies are not orphans.
bool RecoveryStore::claim(QString* error) {
    // Once the lock is held, later writes reuse it without touching the folder.
    if (lock_)
        return true;
    if (!QDir().mkpath(folder_)) {
        if (error)
            *error = QStringLiteral("The folder %1 cannot be made.").arg(folder_);
        return false;
    }
    auto lock = std::make_unique<QLockFile>(QDir(folder_).filePath(session_ + lockSuffix));
    lock->setStaleLockTime(0);
    // A wait of 0 makes tryLock give up at once when the lock is held elsewhere.
    if (!lock->tryLock(0)) {
        if (error)
            *error = QStringLiteral("The recovery lock cannot be taken.");
        return false;
    }
    // The lock is kept as long as the store lives; destroying the store destroys the QLockFile,
    // which releases it.
    lock_ = std::move(lock);
    return true;
}

QString RecoveryStore::ownPath(const QString& kind) const {
    return QDir(folder_).filePath(session_ + u'-' + kind);
}

bool RecoveryStore::writeDesign(const Design& design, const QString& originalName, QString* error) {
    // Each step runs only if the one before succeeded, with the lock claimed first, so no copy is
    // written without this designer's lock held.
    return claim(error) && writeWhole(ownPath(nameKind), originalName.toUtf8(), error) &&
           FormFileWriter::save(ownPath(designKind), design, error);
}

bool RecoveryStore::writeCopy(const QString& kind, const QByteArray& bytes, QString* error) {
    return claim(error) && writeWhole(ownPath(kind), bytes, error);
}

void RecoveryStore::removeOwn(const QString& kind) {
    // An empty kind removes both files of the design copy, the form file and the name; the lock
    // stays held.
    if (kind.isEmpty()) {
        QFile::remove(ownPath(designKind));
        QFile::remove(ownPath(nameKind));
    } else {
        QFile::remove(ownPath(kind));
    }
}

QStringList RecoveryStore::orphanPaths(const QString& kind) const {
    QStringList paths;
    const QDir folder(folder_);
    // The pattern matches every session's copy of the kind; this designer's own is passed over
    // below.
    for (const QString& name : folder.entryList({QStringLiteral("*-") + kind}, QDir::Files)) {
        const QString session = sessionOf(name);
        if (session == session_)
            continue;
        // A lock whose designer no longer runs is stale and can be taken: the copy is orphaned.
        QLockFile lock(folder.filePath(session + lockSuffix));
        lock.setStaleLockTime(0);
        // Locking succeeds only when no running designer holds the lock; it is released at once,
        // so the other session's files stay until the user acts on them.
        if (lock.tryLock(0)) {
            lock.unlock();
            paths.append(folder.filePath(name));
        }
    }
    return paths;
}

QList<RecoveryStore::Orphan> RecoveryStore::orphanedDesigns() const {
    QList<Orphan> orphans;
    for (const QString& path : orphanPaths(designKind)) {
        // The original name comes from the name file of the same session; a missing or unreadable
        // one gives an empty name.
        QFile name(QFileInfo(path).dir().filePath(sessionOf(path) + u'-' + nameKind));
        const QString original =
            name.open(QIODevice::ReadOnly) ? QString::fromUtf8(name.readAll()) : QString();
        orphans.append({path, original, QFileInfo(path).lastModified()});
    }
    // Sorted by the copies' modification times, newest first.
    std::sort(orphans.begin(), orphans.end(),
              [](const Orphan& a, const Orphan& b) { return a.writtenAt > b.writtenAt; });
    return orphans;
}

QStringList RecoveryStore::orphanedCopies(const QString& kind) const {
    return orphanPaths(kind);
}

void RecoveryStore::discard(const QString& copyPath) {
    const QDir folder = QFileInfo(copyPath).dir();
    const QString session = sessionOf(copyPath);
    QFile::remove(copyPath);
    // A design copy takes its name file with it.
    if (copyPath.endsWith(u'-' + designKind))
        QFile::remove(folder.filePath(session + u'-' + nameKind));
    // The lock goes with the designer's last copy.
    if (folder.entryList({session + QStringLiteral("-*")}, QDir::Files).isEmpty())
        QFile::remove(folder.filePath(session + lockSuffix));
}

QString RecoveryStore::whenWritten(const QDateTime& at) {
    QString time = at.toString(QStringLiteral("HH:mm"));
    // Only today's copies drop the date; others show the locale's short date before the time.
    if (at.date() == QDate::currentDate())
        return time;
    return QLocale().toString(at.date(), QLocale::ShortFormat) + u' ' + time;
}
