// The Merge File Editor's dialogs and messages around its files: choosing the file to open or
// to save as (a name without a suffix gets one, an existing file is overwritten only when the
// user says so), the warning about cells that would not read back, and why a file could not be
// read or written.
#pragma once

#include "mergeeditor/MergeEditorFile.h"

#include <QString>

class Prompts;

class MergeFilePrompts {
public:
    MergeFilePrompts(Prompts& prompts, QString programFolder)
        : prompts_(prompts), programFolder_(std::move(programFolder)) {}

    // The file chosen, empty on Cancel.
    QString fileToOpen();
    // The file chosen for a file of `format`, empty on Cancel or when it is not to be replaced.
    QString fileToSaveAs(const MergeFileFormat& format);
    // Asks before writing cells that the format would not read back whole; false to stop.
    bool acceptUnreadableCells(const QList<QStringList>& rows, const MergeFileFormat& format);
    void cannotRead(const QString& path, const QString& error);
    void cannotSave(const QString& path, const QString& error);

private:
    Prompts& prompts_;
    const QString programFolder_;
};
