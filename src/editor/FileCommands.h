// The File menu's design commands of the Form Editor: New/Clear, Open, Save and Save As, with
// the question before discarding changes and the overwrite question.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

class DesignDocument;
class FormEditor;
class Prompts;
class QMenu;
struct AppState;

class FileCommands : public QObject {
    Q_OBJECT
public:
    // Takes over the editor's "filenew", "fileopen", "mnuSave" and "savemenu" commands.
    FileCommands(FormEditor& editor, Prompts& prompts, const AppState& state,
                 DesignDocument& document);

    void newClear();
    void open();
    // Open without its question and dialog: the file given, as when the designer starts with one.
    void openFile(const QString& path);
    void save();
    void saveAs();

    // Opens a recovered copy as the unsaved design edited from `originalName`; false (after
    // "Incompatible format.") when the copy cannot be read.
    bool recover(const QString& copyPath, const QString& originalName);

    // Reads a form file into the editor; false (after "Incompatible format.") for a rejected file.
    // A recovered copy takes the name it was edited from.
    bool readForm(const QString& path, const std::optional<QString>& recoveredName = {});

    static QString formFilter() { return QStringLiteral("Forms (*.frm)"); }

private:
    bool writeForm(QString path, bool askOverwrite);
    // The File menu's list of the forms opened or saved last, kept between runs.
    void buildRecentForms();
    void showRecentForms();
    void openRecent(const QString& path);
    void remember(const QString& formFile);
    void connectCommand(const char* name, void (FileCommands::*command)());

    FormEditor& editor_;
    Prompts& prompts_;
    const AppState& state_;
    DesignDocument& document_;
    QMenu* recentForms_ = nullptr;
};
