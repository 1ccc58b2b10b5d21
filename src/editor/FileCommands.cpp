// New/Clear, Open, Save and Save As of the Form Editor.
#include "editor/FileCommands.h"

#include "base/AppState.h"
#include "base/BusyPointer.h"
#include "base/Prompts.h"
#include "document/DesignDocument.h"
#include "editor/Canvas.h"
#include "editor/FormEditor.h"
#include "editor/PropertyPanels.h"

#include <QAction>
#include <QFileInfo>
#include <QFrame>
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
    openFile(prompts_.openFileName(QStringLiteral("Open"), state_.AppPath, formFilter()));
}

void FileCommands::openFile(const QString& path) {
    editor_.panels()->Basepanel->hide();
    if (!path.isEmpty() && readForm(path))
        editor_.setWindowTitle(captionWithFile(path, 31));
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
        prompts_.saveFileName(QStringLiteral("Save As"), state_.AppPath, formFilter(), proposed);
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
    return true;
}

// The canvas hides while the file is read; the document's signals clear the selection and
// redraw the canvas for the design read.
bool FileCommands::readForm(const QString& path, const std::optional<QString>& recoveredName) {
    Canvas* canvas = editor_.canvas();
    FormFileReader::Result result;
    {
        const BusyPointer busy;
        canvas->hide();
        result =
            recoveredName ? document_.loadRecovered(path, *recoveredName) : document_.load(path);
        canvas->show();
    }
    if (result == FormFileReader::Result::Incompatible) {
        prompts_.message(QStringLiteral("Incompatible format."), state_.AppTitle,
                         Prompts::Icon::Exclamation);
        return false;
    }
    editor_.setFocus();
    return true;
}
