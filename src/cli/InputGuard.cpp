// Finding an output that is one of the batch printer's inputs.
#include "cli/InputGuard.h"

#include "document/Design.h"
#include "merge/PrintedText.h"
#include "print/PageFileSurface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>
#include <vector>

namespace InputGuard {
namespace {

// A file as the system knows it; two names are one file when they lead to the same one.
struct FileId {
    dev_t device;
    ino_t inode;
    bool operator==(const FileId&) const = default;
};

std::optional<FileId> idOf(const QString& path) {
    struct stat status {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileId{status.st_dev, status.st_ino};
}

// The existing files that the run would write. Page files are numbered without end, so every
// name of the output's folder that a page could take is looked at.
QStringList existingOutputs(const BatchOptions& options) {
    if (options.outputFile.isEmpty())
        return {};
    if (options.output == BatchOptions::Output::Pdf)
        return {options.outputFile};
    const QRegularExpression pageNames = PageFileSurface::pageFileNames(options.outputFile);
    const QDir folder = QFileInfo(options.outputFile).dir();
    QStringList pages;
    for (const QString& name :
         folder.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot))
        if (pageNames.match(name).hasMatch())
            pages << folder.filePath(name);
    return pages;
}

} // namespace

std::optional<QString> overwrittenInput(const BatchOptions& options, const Design* design) {
    struct Input {
        QString path;
        QString kind;
    };
    std::vector<Input> inputs{
        {options.formFile, QStringLiteral("form file")},
        {options.importFile, QStringLiteral("import file")},
    };
    // The pictures that the design names are read while the sheets print.
    if (design)
        design->Graphicsbox.forEach([&](qint16, const ImagePart& image) {
            if (imageFieldNumber(image.Picture) < 0)
                inputs.push_back({image.Picture, QStringLiteral("picture")});
        });
    const QStringList outputs = existingOutputs(options);
    for (const Input& input : inputs) {
        const std::optional<FileId> inputId = idOf(input.path);
        if (!inputId)
            continue;
        for (const QString& output : outputs)
            if (idOf(output) == inputId)
                return QStringLiteral("The output %1 is the %2 %3; it would be overwritten.")
                    .arg(output, input.kind, input.path);
    }
    return std::nullopt;
}

} // namespace InputGuard
