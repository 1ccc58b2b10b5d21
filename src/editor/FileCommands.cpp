// New/Clear, Open, Save and Save As of the Form Editor.
#include "editor/FileCommands.h"

#include "base/AppSettings.h"
#include "base/AppState.h"
#include "base/BusyPointer.h"
#include "base/Prompts.h"
#include "document/DesignDocument.h"
#include "editor/Canvas.h"
#include "editor/FormEditor.h"
#include "editor/PropertyPanels.h"
#include "render/PictureLocator.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QMenu>
#include <QScrollBar>

namespace {

const QString newFormTitle = QStringLiteral("New Form");
const QString editorCaption = QStringLiteral("Form Editor");

QString captionWithFile(const QString& path, int trailingBlanks) {
    return editorCaption + QStringLiteral(" (") + path + u')' + QString(trailingBlanks, u' ');
}

// A name whose fourth character from the end is not a point gets ".frm".
QString withFormExtension(const QString& path) {
    if (path.size() >= 4 && path.at(path.size() - 4) == u'.')
        return path;
    return path + QStringLiteral(".frm");
}

} // namespace

FileCommands::FileCommands(FormEditor& editor, Prompts& prompts, const AppState& state,
                           DesignDocument& document)
    : QObject(&editor), editor_(editor), prompts_(prompts), state_(state), document_(document) {
    connectCommand("filenew", &FileCommands::newClear);
    connectCommand("fileopen", &FileCommands::open);
    connectCommand("mnuSave", &FileCommands::save);
    connectCommand("savemenu", &FileCommands::saveAs);
    buildRecentForms();
}

void FileCommands::buildRecentForms() {
    auto* fileMenu = editor_.findChild<QMenu*>(QStringLiteral("filemenu"));
    auto* saveAs = editor_.findChild<QAction*>(QStringLiteral("savemenu"));
    if (!fileMenu || !saveAs)
        return;
    recentForms_ = new QMenu(QStringLiteral("Recent &Forms"), fileMenu);
    recentForms_->setObjectName(QStringLiteral("mnuRecentForms"));
    const QList<QAction*> actions = fileMenu->actions();
    const qsizetype after = actions.indexOf(saveAs) + 1;
    fileMenu->insertMenu(after < actions.size() ? actions.at(after) : nullptr, recentForms_);
    showRecentForms();
}

void FileCommands::showRecentForms() {
    if (!recentForms_)
        return;
    recentForms_->clear();
    const QStringList forms = AppSettings().recentForms();
    for (qsizetype i = 0; i < forms.size(); ++i) {
        const QString path = forms.at(i);
        QAction* entry = recentForms_->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
        entry->setObjectName(QStringLiteral("mnuRecentForm(%1)").arg(i));
        connect(entry, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    recentForms_->setEnabled(!forms.isEmpty());
}

void FileCommands::openRecent(const QString& path) {
    if (!editor_.askToDiscard(newFormTitle))
        return;
    document_.markUnchanged();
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
    AppSettings settings;
    settings.addRecentForm(formFile);
    settings.rememberFolder(AppSettings::Folder::Forms, formFile);
    showRecentForms();
}

void FileCommands::connectCommand(const char* name, void (FileCommands::*command)()) {
    QAction* action = editor_.findChild<QAction*>(QLatin1String(name));
    if (!action) {
        qWarning("The Form Editor has no command %s", name);
        return;
    }
    connect(action, &QAction::triggered, this, command);
}

void FileCommands::newClear() {
    if (!editor_.askToDiscard(newFormTitle))
        return;
    document_.clear();
    editor_.setWindowTitle(editorCaption);
    editor_.verticalScrollBar()->setValue(0);
}

void FileCommands::open() {
    if (!editor_.askToDiscard(newFormTitle))
        return;
    document_.markUnchanged();
    openFile(prompts_.openFileName(
        QStringLiteral("Open"),
        AppSettings().startFolder(AppSettings::Folder::Forms, state_.AppPath), formFilter()));
}

void FileCommands::openFile(const QString& path) {
    editor_.panels()->Basepanel->hide();
    if (!path.isEmpty() && readForm(path)) {
        editor_.setWindowTitle(captionWithFile(path, 31));
        remember(path);
    }
    editor_.hideSelection();
    editor_.verticalScrollBar()->setValue(0);
}

bool FileCommands::recover(const QString& copyPath, const QString& originalName) {
    editor_.panels()->Basepanel->hide();
    const bool read = readForm(copyPath, originalName);
    if (read)
        editor_.setWindowTitle(originalName.isEmpty() ? editorCaption
                                                      : captionWithFile(originalName, 31));
    editor_.hideSelection();
    editor_.verticalScrollBar()->setValue(0);
    return read;
}

void FileCommands::save() {
    const QString name = document_.fileName().trimmed();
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
    if (askOverwrite && QFileInfo::exists(path) &&
        prompts_.message(QStringLiteral("File already exists.  OK to overwrite?"), state_.AppTitle,
                         Prompts::Icon::Question,
                         Prompts::Buttons::OkCancel) != Prompts::Answer::Ok)
        return false;
    QString error;
    if (!document_.save(path, &error)) {
        prompts_.message(error, state_.AppTitle, Prompts::Icon::Exclamation);
        return false;
    }
    editor_.setWindowTitle(captionWithFile(path, 1));
    remember(path);
    return true;
}

// The canvas hides while the file is read; the document's signals clear the selection and
// redraw the canvas for the design read.
bool FileCommands::readForm(const QString& path, const std::optional<QString>& recoveredName) {
    Canvas* canvas = editor_.canvas();
    FormFileReader::Result result;
    QStringList missingPictures;
    const DesignDocument::ReadFinisher findPictures = [&missingPictures](Design& design,
                                                                         const QString& formFile) {
        const PictureLocator pictures(formFile,
                                      {AppSettings().lastFolder(AppSettings::Folder::Pictures)});
        missingPictures = pictures.resolve(design);
    };
    {
        const BusyPointer busy;
        canvas->hide();
        result = recoveredName
                     ? document_.loadRecovered(path, *recoveredName, findPictures)
                     : document_.load(path, FormFileReader::Reading::Opening, findPictures);
        canvas->show();
    }
    if (result == FormFileReader::Result::Incompatible) {
        prompts_.message(QStringLiteral("Incompatible format."), state_.AppTitle,
                         Prompts::Icon::Exclamation);
        return false;
    }
    if (!missingPictures.isEmpty())
        prompts_.message(PictureLocator::missingMessage(missingPictures), state_.AppTitle,
                         Prompts::Icon::Exclamation);
    editor_.setFocus();
    return true;
}
