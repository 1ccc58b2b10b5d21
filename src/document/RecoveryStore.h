// Recovery copies of unsaved work: each running designer writes its own copies under the user's
// data folder and holds a lock beside them while it runs. A copy whose designer ended without
// removing it (a crash, a power cut, a kill) is an orphan, offered again on the next start.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>

class Design;
class QLockFile;

class RecoveryStore {
public:
    // What a designer left behind: its copy of a design, the form file it was edited from (empty
    // for a design never saved), and when the copy was written.
    struct Orphan {
        QString copyPath;
        QString originalName;
        QDateTime writtenAt;
    };

    // The store in `folder`, made when the first copy is written.
    explicit RecoveryStore(QString folder);
    ~RecoveryStore();

    // The folder of the user's recovery copies.
    static QString userFolder();

    // Replaces this designer's copy of the design; the live form file is never touched.
    bool writeDesign(const Design& design, const QString& originalName, QString* error = nullptr);
    // Replaces this designer's copy of another kind of work ("merge.txt"), given as bytes.
    bool writeCopy(const QString& kind, const QByteArray& bytes, QString* error = nullptr);
    // Removes this designer's copy of the kind (the design when none is named).
    void removeOwn(const QString& kind = {});

    // The design copies of designers that no longer run, newest first.
    QList<Orphan> orphanedDesigns() const;
    // The copies of another kind left by designers that no longer run.
    QStringList orphanedCopies(const QString& kind) const;
    // Removes an orphan with whatever else its designer left.
    static void discard(const QString& copyPath);
    // When a copy was written, as the recovery offer names it: the time, with the date when it
    // is not today's.
    static QString whenWritten(const QDateTime& at);

private:
    bool claim(QString* error);
    QString ownPath(const QString& kind) const;
    // The copies named `*-kind` whose designers' locks can be taken: they no longer run.
    QStringList orphanPaths(const QString& kind) const;

    QString folder_;
    QString session_;
    std::unique_ptr<QLockFile> lock_;
};
