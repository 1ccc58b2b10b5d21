// New/Clear, Open, Save and Save As of the Form Editor.
#include "editor/FileCommands.h"

#include "base/AppSettings.h"
#include "base/AppState.h"
#include "base/BusyPointer.h"
#include "base/Prompts.h"
#include "document/DesignDocument.h"
#include "editor/Canvas.h"
#include "editor/CanvasView.h"
#include "render/PictureLocator.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QScrollBar>

namespace {

// Caption of the discard question that New/Clear, Open and the recent-form entries all ask before
// the current design may go.
const QString newFormTitle = QStringLiteral("New Form");

// A name whose fourth character from the end is not a point gets ".frm".
QString withFormExtension(const QString& path) {
    // Any three-character extension is kept, so "report.txt" stays as given, while "report"
    // becomes "report.frm"; a name shorter than four characters, such as "ab", always gets ".frm".
    if (path.size() >= 4 && path.at(path.size() - 4) == u'.')
        return path;
    return path + QStringLiteral(".frm");
}

} // namespace

FileCommands::FileCommands(const Actions& actions, CanvasView& view, Prompts& prompts,
                           const AppState& state, DesignDocument& document, QObject* parent)
    : QObject(parent), view_(view), prompts_(prompts), state_(state), document_(document),
      recentForms_(actions.recentForms) {
    // The recent-forms submenu is filled once here from the settings; after that it is rebuilt
    // each time a form is read, written or found missing.
    connect(&actions.newClear, &QAction::triggered, this, &FileCommands::newClear);
    connect(&actions.open, &QAction::triggered, this, &FileCommands::open);
    connect(&actions.save, &QAction::triggered, this, &FileCommands::save);
    connect(&actions.saveAs, &QAction::triggered, this, &FileCommands::saveAs);
    showRecentForms();
}

void FileCommands::showRecentForms() {
    // Clearing first lets the submenu be rebuilt as often as needed without entries piling up.
    recentForms_.clear();
    const QStringList forms = AppSettings().recentForms();
    for (qsizetype i = 0; i < forms.size(); ++i) {
        const QString& path = forms.at(i);
        // The entry numbers count from 1 for the menu mnemonic ("&1 …"), while the object names
        // count from 0, so the first form is "mnuRecentForm(0)".
        QAction* entry = recentForms_.addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
        entry->setObjectName(QStringLiteral("mnuRecentForm(%1)").arg(i));
        // The path is captured by value, so each entry keeps opening the file it was built for,
        // even after the settings list changes.
        connect(entry, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    recentForms_.setEnabled(!forms.isEmpty());
}

void FileCommands::openRecent(const QString& path) {
    if (!askToDiscard(newFormTitle))
        return;
    // Once the user agrees to discard, the design counts as unchanged, even when the file then
    // turns out to be missing and the current design stays on screen.
    document_.markUnchanged();
    // A missing file emits no `opening`, so the selection and panels stay as they are; its entry
    // is dropped from the settings and the submenu is rebuilt without it.
    if (!QFileInfo(path).isFile()) {
        prompts_.message(
            QStringLiteral("The form %1 is no longer there.").arg(QDir::toNativeSeparators(path)),
            state_.AppTitle, Prompts::Icon::Exclamation);
        AppSettings().removeRecentForm(path);
        showRecentForms();
        return;
    }
    openFile(path);
}

void FileCommands::remember(const QString& formFile) {
    // Besides the recent list, the file is recorded under the Forms folder entry, the entry that
    // Open and Save As read through `startFolder`.
    AppSettings settings;
    settings.addRecentForm(formFile);
    settings.rememberFolder(AppSettings::Folder::Forms, formFile);
    showRecentForms();
}

bool FileCommands::askToDiscard(const QString& title) {
    if (!document_.changesPending())
        return true;
    // Only OK goes on; Cancel, or closing the box, keeps the unsaved design.
    return prompts_.message(QStringLiteral("The changes have not been saved.  OK to discard?"),
                            title, Prompts::Icon::Question,
                            Prompts::Buttons::OkCancel) == Prompts::Answer::Ok;
}

void FileCommands::newClear() {
    if (!askToDiscard(newFormTitle))
        return;
    document_.clear();
    view_.verticalScrollBar()->setValue(0);
}

void FileCommands::open() {
    if (!askToDiscard(newFormTitle))
        return;
    // The design is marked unchanged before the dialog opens, so cancelling the dialog leaves it
    // on screen but no longer pending.
    document_.markUnchanged();
    openFile(prompts_.openFileName(
        QStringLiteral("Open"),
        AppSettings().startFolder(AppSettings::Folder::Forms, state_.AppPath), formFilter()));
}

void FileCommands::openFile(const QString& path) {
    // `opening` is emitted even for an empty path or an unreadable file, so the selection and
    // panels are cleared in every case.
    emit opening();
    // An empty path, from a cancelled dialog, reads nothing; only a file that was read is added to
    // the recent list.
    if (!path.isEmpty() && readForm(path))
        remember(path);
    view_.verticalScrollBar()->setValue(0);
}

bool FileCommands::recover(const QString& copyPath, const QString& originalName) {
    emit opening();
    // A recovered copy is not remembered: neither its path nor its original name enters the recent
    // list.
    const bool read = readForm(copyPath, originalName);
    view_.verticalScrollBar()->setValue(0);
    return read;
}

void FileCommands::save() {
    const QString name = document_.fileName().trimmed();
    // Names with no usable file name go through Save As, among them the "*.frm" pattern that Save
    // As proposes; any other name is written without the overwrite question.
    if (name.isEmpty() || name.startsWith(u'.') || name.contains(u'*'))
        saveAs();
    else
        writeForm(name, false);
}

void FileCommands::saveAs() {
    const QString proposed =
        document_.fileName().isEmpty() ? QStringLiteral("*.frm") : document_.fileName();
    const QString path =
        prompts_.saveFileName(QStringLiteral("Save As"),
                              AppSettings().startFolder(AppSettings::Folder::Forms, state_.AppPath),
                              formFilter(), proposed);
    if (!path.isEmpty())
        writeForm(path, true);
}

bool FileCommands::writeForm(QString path, bool askOverwrite) {
    path = withFormExtension(path);
    // The extension is added first, so the overwrite question concerns the file actually written;
    // the question is asked only on the Save As path.
    if (askOverwrite && QFileInfo::exists(path) &&
        prompts_.message(QStringLiteral("File already exists.  OK to overwrite?"), state_.AppTitle,
                         Prompts::Icon::Question,
                         Prompts::Buttons::OkCancel) != Prompts::Answer::Ok)
        return false;
    QString error;
    // The document's own error text is shown as it is; the recent list changes only after a
    // successful write.
    if (!document_.save(path, &error)) {
        prompts_.message(error, state_.AppTitle, Prompts::Icon::Exclamation);
        return false;
    }
    remember(path);
    return true;
}

// The canvas hides while the file is read; the document's signals clear the selection, redraw
// the canvas and name the file in the editor's caption.
bool FileCommands::readForm(const QString& path, const std::optional<QString>& recoveredName) {
    Canvas* canvas = view_.canvas();
    FormFileReader::Result result;
    QStringList missingPictures;
    // The finisher runs inside the load and fills `missingPictures` with the pictures that could
    // not be found beside the form file or in the last pictures folder.
    const DesignDocument::ReadFinisher findPictures = [&missingPictures](Design& design,
                                                                         const QString& formFile) {
        const PictureLocator pictures(formFile,
                                      {AppSettings().lastFolder(AppSettings::Folder::Pictures)});
        missingPictures = pictures.resolve(design);
    };
    {
        // The busy pointer and the hidden canvas are scoped to the read, so both are restored
        // before any message box appears, including on failure.
        const BusyPointer busy;
        canvas->hide();
        result = recoveredName
                     ? document_.loadRecovered(path, *recoveredName, findPictures)
                     : document_.load(path, FormFileReader::Reading::Opening, findPictures);
        canvas->show();
    }
    // Only `Incompatible` fails the read; missing pictures bring a warning, but the form still
    // counts as opened and is remembered.
    if (result == FormFileReader::Result::Incompatible) {
        prompts_.message(QStringLiteral("Incompatible format."), state_.AppTitle,
                         Prompts::Icon::Exclamation);
        return false;
    }
    if (!missingPictures.isEmpty())
        prompts_.message(PictureLocator::missingMessage(missingPictures), state_.AppTitle,
                         Prompts::Icon::Exclamation);
    // The window's focus goes to the canvas, its focus proxy.
    canvas->setFocus();
    return true;
}
