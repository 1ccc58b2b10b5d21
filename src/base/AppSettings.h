// The user's choices kept from one run to the next: the forms opened last, the folders files
// were taken from, the printer chosen last with its offsets and paper. Nothing kept here changes
// what a form prints. Every AppSettings reads and writes the one store of the user (an ini file
// in the user's configuration folder), so the windows that need it make their own.
#pragma once

#include <QPageSize>
#include <QPointF>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <optional>

class AppSettings {
public:
    enum class Folder { Forms, Pictures, ImportFiles, PrintFiles, Templates };

    // The most forms the recent list holds.
    static constexpr int recentFormCount = 8;

    AppSettings();

    // Forgets every setting, as on the first start.
    void clear() { store_.clear(); }

    // The folder the user took a file of the kind from last; empty when none yet.
    QString lastFolder(Folder kind) const;
    // Where a file dialog for the kind opens: the folder used last while it is there, else
    // `fallback`.
    QString startFolder(Folder kind, const QString& fallback) const;
    // Remembers the folder of `file` (a file's path, or a folder's) for the kind.
    void rememberFolder(Folder kind, const QString& file);

    // The forms opened or saved last, newest first.
    QStringList recentForms() const;
    void addRecentForm(const QString& path);
    void removeRecentForm(const QString& path);

    // The printer chosen last in the set-up; empty for none (printing to a file).
    QString lastPrinter() const;
    void setLastPrinter(const QString& name);
    // The offsets (twips) the user set for the printer.
    QPointF printerOffset(const QString& printer) const;
    void setPrinterOffset(const QString& printer, const QPointF& twips);
    // The paper the user chose last in the set-up.
    std::optional<QPageSize> lastPaper() const;
    void setLastPaper(const QPageSize& paper);

private:
    QSettings store_;
};
