// New/Clear, Open, Save and Save As of the Form Editor.
#include "editor/FileCommands.h"

#include "base/AppState.h"
#include "base/BusyPointer.h"
#include "base/Prompts.h"
#include "document/DesignDocument.h"
#include "editor/Canvas.h"
#include "editor/CanvasView.h"

#include <QAction>
#include <QFileInfo>
#include <QScrollBar>

namespace {

const QString newFormTitle = QStringLiteral("New Form");

// A name whose fourth character from the end is not a point gets ".frm".
QString withFormExtension(const QString& path) {
    if (path.size() >= 4 && path.at(path.size() - 4) == u'.')
        return path;
    return path + QStringLiteral(".frm");
}

} // namespace

FileCommands::FileCommands(const Actions& actions, CanvasView& view, Prompts& prompts,
                           const AppState& state, DesignDocument& document, QObject* parent)
    : QObject(parent), view_(view), prompts_(prompts), state_(state), document_(document) {
    connect(&actions.newClear, &QAction::triggered, this, &FileCommands::newClear);
    connect(&actions.open, &QAction::triggered, this, &FileCommands::open);
    connect(&actions.save, &QAction::triggered, this, &FileCommands::save);
    connect(&actions.saveAs, &QAction::triggered, this, &FileCommands::saveAs);
}

bool FileCommands::askToDiscard(const QString& title) {
    if (!document_.changesPending())
        return true;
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
    document_.markUnchanged();
    openFile(prompts_.openFileName(QStringLiteral("Open"), state_.AppPath, formFilter()));
}

void FileCommands::openFile(const QString& path) {
    emit opening();
    if (!path.isEmpty())
        readForm(path);
    view_.verticalScrollBar()->setValue(0);
}

bool FileCommands::recover(const QString& copyPath, const QString& originalName) {
    emit opening();
    const bool read = readForm(copyPath, originalName);
    view_.verticalScrollBar()->setValue(0);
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
    return true;
}

// The canvas hides while the file is read; the document's signals clear the selection, redraw
// the canvas and name the file in the editor's caption.
bool FileCommands::readForm(const QString& path, const std::optional<QString>& recoveredName) {
    Canvas* canvas = view_.canvas();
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
    // The window's focus goes to the canvas, its focus proxy.
    canvas->setFocus();
    return true;
}
