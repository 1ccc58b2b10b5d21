// The Merge File Editor's file dialogs and messages.
#include "mergeeditor/MergeFilePrompts.h"

#include "base/AppSettings.h"
#include "base/Prompts.h"
#include "mergeeditor/UnreadableCellsWarning.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The Open dialog lists text and CSV files under one filter, with every file as the second choice.
const QString openFilter = QStringLiteral("Text and CSV files (*.txt *.csv *.tsv);;All files (*)");
const QString textFilter = QStringLiteral("Text Files (*.txt)");
const QString csvFilter = QStringLiteral("CSV files (*.csv *.tsv);;Text Files (*.txt)");
const QString saveTitle = QStringLiteral("Save As");

} // namespace

// Starts in the remembered import folder, or in programFolder_ when there is none, and remembers
// the folder only when a file was chosen, so Cancel leaves the remembered folder unchanged.
QString MergeFilePrompts::fileToOpen() {
    AppSettings settings;
    QString path = prompts_.openFileName(
        QStringLiteral("Open"),
        settings.startFolder(AppSettings::Folder::ImportFiles, programFolder_), openFilter);
    if (!path.isEmpty())
        settings.rememberFolder(AppSettings::Folder::ImportFiles, path);
    return path;
}

QString MergeFilePrompts::fileToSaveAs(const MergeFileFormat& format) {
    AppSettings settings;
    QString path = prompts_.saveFileName(
        saveTitle, settings.startFolder(AppSettings::Folder::ImportFiles, programFolder_),
        format.csv ? csvFilter : textFilter, QString());
    if (path.isEmpty())
        return {};
    // The folder is remembered before the overwrite question, so answering No still keeps it for
    // the next dialog.
    settings.rememberFolder(AppSettings::Folder::ImportFiles, path);
    // A path holding no dot at all gets a dot and the format's suffix; a name typed with any dot
    // keeps its name as typed.
    if (!path.contains(u'.'))
        path += u'.' + format.suffix;
    // The check runs after the suffix is added, so the question is about the name that will be
    // written; No returns empty, the same as Cancel.
    if (QFileInfo::exists(path) &&
        prompts_.message(QStringLiteral("File already exists.  OK to overwrite?"), saveTitle,
                         Prompts::Icon::Question, Prompts::Buttons::YesNo) != Prompts::Answer::Yes)
        return {};
    return path;
}

bool MergeFilePrompts::acceptUnreadableCells(const QList<QStringList>& rows,
                                             const MergeFileFormat& format) {
    // CSV quoting lets every cell read back whole.
    if (format.csv)
        return true;
    // An empty warning means every cell reads back whole; otherwise only Yes lets the save go on.
    const QString warning = UnreadableCellsWarning::text(rows);
    return warning.isEmpty() || prompts_.message(warning, saveTitle, Prompts::Icon::Exclamation,
                                                 Prompts::Buttons::YesNo) == Prompts::Answer::Yes;
}

void MergeFilePrompts::cannotRead(const QString& path, const QString& error) {
    // Native separators show the path the way the platform writes it.
    prompts_.message(QStringLiteral("The file %1 cannot be read: %2.")
                         .arg(QDir::toNativeSeparators(path), error),
                     QStringLiteral("Open"), Prompts::Icon::Exclamation);
}

void MergeFilePrompts::cannotSave(const QString& path, const QString& error) {
    prompts_.message(QStringLiteral("The file %1 cannot be saved: %2.")
                         .arg(QDir::toNativeSeparators(path), error),
                     saveTitle, Prompts::Icon::Exclamation);
}
