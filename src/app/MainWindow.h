// The main window that holds every child window: it shows the active child's menus, opens the
// help at the active window's section, and ends the program after the unsaved-changes question.
#pragma once

#include "base/AppState.h"
#include "base/ScreenScale.h"
#include "document/DesignDocument.h"

#include <QLocale>
#include <QMainWindow>

class ChildWindow;
class FormEditor;
class HelpWindow;
class Prompts;
class QMdiArea;
class QMdiSubWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Starts with `state` (its titles and paths set up) and an empty design document.
    MainWindow(Prompts& prompts, const AppState& state, QLocale::MeasurementSystem measurement,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // The application's one state and design document, which the windows are handed.
    AppState& state() { return state_; }
    DesignDocument& document() { return document_; }

    FormEditor* formEditor() const { return formEditor_; }
    QMdiArea* mdiArea() const { return mdiArea_; }
    HelpWindow* helpWindow() const { return helpWindow_; }

    // Shows a child window, or brings it to the front when it is already open.
    QMdiSubWindow* showChild(ChildWindow* child, Qt::WindowFlags flags = {});
    ChildWindow* activeChild() const;
    void showHelp();
    // Opens the form file named by the first argument after the program's, as a desktop that
    // starts the designer for a file asks; none named, the designer starts empty.
    void openArguments(const QStringList& arguments);
    // The same from the arguments as the system passed them: bytes in the file-name encoding. A
    // name that does not decode to a file name the program can open is named in a message.
    void openArgumentBytes(const QList<QByteArray>& arguments);
    void exitProgram();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void childActivated(QMdiSubWindow* window);
    void showMenusOf(const ChildWindow* child);
    void showTechSupport();
    void showPrintControl();
    void showMergeEditor();
    void showFormatControl();
    // An inch below the top of the work area, centred across the screen.
    void placeInchBelowTopCentred(QMdiSubWindow* frame);
    void closeChild(const QString& name);
    // The workspace's size before the main window first shows.
    QSize workspaceEstimate() const;
    // The Form Editor's size that fills a workspace of the given size with its frame.
    QSize editorRoom(const QSize& workspace) const;

    Prompts& prompts_;
    AppState state_;
    // The screen's scale, taken once at the start and handed to every window that needs it.
    const ScreenScale screen_;
    DesignDocument document_;
    QMdiArea* mdiArea_;
    QMdiSubWindow* editorFrame_;
    // The program is ending: the Form Editor's frame may close now.
    bool closing_ = false;
    FormEditor* formEditor_;
    HelpWindow* helpWindow_;
};
