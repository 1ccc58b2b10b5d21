// The File menu's design commands of the Form Editor: New/Clear, Open, Save and Save As, with
// the question before discarding changes and the overwrite question.
#pragma once

#include <QObject>
#include <QString>
#include <optional>

class CanvasView;
class DesignDocument;
class Prompts;
class QAction;
class QMenu;
struct AppState;

class FileCommands : public QObject {
    Q_OBJECT
public:
    // The menu commands the file commands answer.
    struct Actions {
        QAction& newClear;
        QAction& open;
        QAction& save;
        QAction& saveAs;
        // The submenu of the forms opened or saved last.
        QMenu& recentForms;
    };

    FileCommands(const Actions& actions, CanvasView& view, Prompts& prompts, const AppState& state,
                 DesignDocument& document, QObject* parent);

    void newClear();
    void open();
    // Open without its question and dialog: the file given, as when the designer starts with one.
    void openFile(const QString& path);
    void save();
    void saveAs();

    // Asks whether unsaved changes may be discarded; true to go on.
    bool askToDiscard(const QString& title);

    // Opens a recovered copy as the unsaved design edited from `originalName`; false (after
    // "Incompatible format.") when the copy cannot be read.
    bool recover(const QString& copyPath, const QString& originalName);

    // Reads a form file into the editor; false (after "Incompatible format.") for a rejected file.
    // A recovered copy takes the name it was edited from.
    bool readForm(const QString& path, const std::optional<QString>& recoveredName = {});

    static QString formFilter() { return QStringLiteral("Forms (*.frm)"); }

signals:
    // A form is about to be opened: nothing stays selected, no panel shows.
    void opening();

private:
    bool writeForm(QString path, bool askOverwrite);
    // The File menu's list of the forms opened or saved last, kept between runs.
    void showRecentForms();
    void openRecent(const QString& path);
    void remember(const QString& formFile);

    CanvasView& view_;
    Prompts& prompts_;
    const AppState& state_;
    DesignDocument& document_;
    QMenu& recentForms_;
};
