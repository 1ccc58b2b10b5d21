// Asking for the print file and naming where the pages went.
#include "printcontrol/PrintDestination.h"

#include "base/Prompts.h"

#include <QDir>
#include <QFileInfo>

namespace PrintDestination {
namespace {

// Only exactly one takes the singular; 0 or 2 give "0 sheets" and "2 sheets".
QString sheetsText(int sheets) {
    return sheets == 1 ? QStringLiteral("1 sheet") : QStringLiteral("%1 sheets").arg(sheets);
}

// The path as the user knows it: the home folder written as "~".
QString shownPath(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // The trailing slash stops a folder that only begins with the home folder's name, such as
    // /home/user2 beside /home/user, from being shortened, and it leaves the home folder itself
    // unshortened.
    const QString home = QDir::homePath() + u'/';
    const QString shown =
        absolute.startsWith(home) ? QStringLiteral("~/") + absolute.mid(home.size()) : absolute;
    return QDir::toNativeSeparators(shown);
}

} // namespace

QString askFile(Prompts& prompts, const QString& messageTitle, const QString& proposedPath) {
    const QFileInfo proposed(proposedPath);
    QString path =
        prompts.saveFileName(QStringLiteral("Print to File"), proposed.absolutePath(),
                             QStringLiteral("PDF Document (*.pdf)"), proposed.fileName());
    if (path.isEmpty())
        return {};
    // A name typed without an extension becomes a PDF, so "cards" turns into "cards.pdf"; the
    // overwrite check below then tests the name that will really be written.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    // Declining the overwrite question returns empty, the same result as cancelling the file
    // dialog.
    if (QFileInfo::exists(path) &&
        prompts.message(QStringLiteral("File already exists.  OK to overwrite?"), messageTitle,
                        Prompts::Icon::Question, Prompts::Buttons::OkCancel) != Prompts::Answer::Ok)
        return {};
    return path;
}

QString written(int sheets, const QString& path) {
    return QStringLiteral("%1 written to %2").arg(sheetsText(sheets), shownPath(path));
}

QString sent(int sheets, const QString& printerName) {
    return QStringLiteral("%1 sent to %2").arg(sheetsText(sheets), printerName);
}

} // namespace PrintDestination
