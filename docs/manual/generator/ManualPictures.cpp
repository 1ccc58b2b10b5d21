// Draws the manual's pictures of the program: starts the real designer offscreen with the
// manual's example designs, saves a picture of every window and panel the chapters show, and
// writes the keyboard-shortcut chapter with its table read from the actions themselves.
//
//   pressfolio_manual pictures OUT EXAMPLES SOURCE   the pictures (at the screen's scale: run it
//                                                    with QT_SCALE_FACTOR=2 for the @2x ones)
//                                                    and, at scale 1, the shortcut chapter
//   pressfolio_manual manifest OUT                   lists what OUT holds in OUT/manifest.txt
#include "ShortcutTable.h"

#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "base/AppState.h"
#include "base/DialoglessPrompts.h"
#include "base/FontSubstitutes.h"
#include "editor/Canvas.h"
#include "editor/FileCommands.h"
#include "editor/FormEditor.h"
#include "formatcontrol/FormatControlWindow.h"
#include "mergeeditor/MergeEditorWindow.h"
#include "printcontrol/PrintControlWindow.h"
#include "printcontrol/PrintPreviewDialog.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <cstdio>
#include <deque>

namespace {

// Answers the file dialogs with the files the pictures need; every message is written out,
// since none is expected while the pictures are made.
class PicturePrompts : public DialoglessPrompts {
public:
    // Every message is printed and counted rather than shown, and the run goes on with Ok;
    // pictures() returns 1 when this count is above zero, so an unexpected message fails the run
    // without stopping the pictures after it.
    Answer message(const QString& text, const QString&, Icon, Buttons) override {
        std::fprintf(stderr, "pressfolio_manual: the program said: %s\n", qPrintable(text));
        ++messages;
        return Answer::Ok;
    }
    // Hands out the queued files in the order they were queued, one per file dialog; once the
    // queue is empty every further dialog gets an empty string.
    QString openFileName(const QString&, const QString&, const QString&) override {
        if (files.empty())
            return {};
        const QString next = files.front();
        files.pop_front();
        return next;
    }

    // Filled before the command that opens the dialog (childWindowPictures queues the import file
    // before the print window asks for it), and read from the front.
    std::deque<QString> files;
    int messages = 0;
};

class PictureTaker {
public:
    PictureTaker(const QString& out, const QString& examples, bool doubleScale)
        : images_(out + QStringLiteral("/images")), examples_(examples),
          suffix_(doubleScale ? QStringLiteral("@2x") : QString()) {
        QDir().mkpath(images_.path());
    }

    // A null widget means a window or panel was not found by its object name; it is reported and
    // counted like a failed write, so a missing picture fails the run.
    bool save(QWidget* widget, const QString& name) {
        if (!widget) {
            std::fprintf(stderr, "pressfolio_manual: nothing to show for %s\n", qPrintable(name));
            ++failures;
            return false;
        }
        // Layouts, resizes and repaints caused by the previous click or command are still queued
        // as events; grabbing before they run would picture the old state.
        settle();
        const QString path = images_.filePath(name + suffix_ + QStringLiteral(".png"));
        if (!widget->grab().save(path)) {
            std::fprintf(stderr, "pressfolio_manual: cannot write %s\n", qPrintable(path));
            ++failures;
            return false;
        }
        return true;
    }

    QString example(const QString& name) const { return examples_.filePath(name); }

    // Runs a fixed three passes of the event loop, so events that are posted while earlier ones
    // are handled also get their turn.
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Shared by every save and also raised by pictures() when the shortcut chapter cannot be
    // written; the exit code is 1 when it is above zero.
    int failures = 0;

private:
    QDir images_;
    QDir examples_;
    QString suffix_;
};

// A click on the design's canvas at a point given in twips, as the user's mouse gives it.
void clickCanvas(FormEditor& editor, const QPointF& twips) {
    // The click goes to whatever child widget lies under the point, in that child's own
    // coordinates, so an object drawn as a widget on the canvas receives it as it would receive a
    // user's click; with no child there, the canvas itself gets it.
    Canvas* canvas = editor.canvas();
    const QPoint at = canvas->toPixels(twips);
    QWidget* under = canvas->childAt(at);
    QWidget* target = under ? under : canvas;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(canvas, at));
    PictureTaker::settle();
}

// Returns the window's parent widget, the frame around it, so the picture includes the frame's
// title bar; a null window stays null so that save() reports it.
QWidget* frameOf(QWidget* window) {
    return window ? window->parentWidget() : nullptr;
}

// Triggers the command only if an action with that object name exists, then returns the first
// child of type T anywhere under the main window, or null; a window of that type left open earlier
// would also be returned.
template <typename T> T* shown(MainWindow& main, const char* command) {
    if (auto* action = main.findChild<QAction*>(QLatin1String(command)))
        action->trigger();
    PictureTaker::settle();
    return main.findChild<T*>();
}

// Opens an example design, magnified to fill the canvas as View > Fit Label does.
void openExample(MainWindow& main, const PictureTaker& take, const QString& name) {
    main.formEditor()->fileCommands()->openFile(take.example(name));
    // Fit runs after the file is open, so the magnification matches the design just read.
    if (auto* fit = main.findChild<QAction*>(QStringLiteral("mnuFitLabel")))
        fit->trigger();
    PictureTaker::settle();
}

// The order matters: each picture shows the state left by the clicks and commands before it, and
// the same example is opened again wherever a fresh design is needed.
void editorPictures(MainWindow& main, PictureTaker& take) {
    FormEditor& editor = *main.formEditor();
    // Saved first, before any design has been opened.
    take.save(&main, QStringLiteral("designer-empty"));

    openExample(main, take, QStringLiteral("address-labels.frm"));
    // The click at (1800, 400) twips chooses the object there, so the panel on show when Textpanel
    // is grabbed belongs to that object.
    clickCanvas(editor, {1800, 400});
    take.save(&main, QStringLiteral("designer"));
    take.save(editor.findChild<QWidget*>(QStringLiteral("Textpanel")),
              QStringLiteral("text-panel"));

    openExample(main, take, QStringLiteral("business-card.frm"));
    clickCanvas(editor, {4200, 2000});
    take.save(&main, QStringLiteral("business-card"));
    take.save(editor.findChild<QWidget*>(QStringLiteral("Textpanel")),
              QStringLiteral("text-panel-qr-code"));
    // A second click on the same design, at (600, 600), brings up Graphicspanel for the object
    // there.
    clickCanvas(editor, {600, 600});
    take.save(editor.findChild<QWidget*>(QStringLiteral("Graphicspanel")),
              QStringLiteral("graphics-panel"));

    openExample(main, take, QStringLiteral("tickets.frm"));
    clickCanvas(editor, {1200, 1400});
    take.save(&main, QStringLiteral("tickets"));

    // The three kinds of object that the examples do not hold, each made as the menu makes it.
    openExample(main, take, QStringLiteral("asset-tags.frm"));
    // Saved before the loop below adds its objects, so this picture shows the example as the file
    // holds it.
    take.save(&main, QStringLiteral("asset-tags"));
    const struct {
        const char* command;
        const char* panel;
        const char* picture;
    } kinds[] = {{"mnuRotated", "Rotatepanel", "rotated-text-panel"},
                 {"mnuHorizontalline", "Linepanel", "line-panel"},
                 {"mnuSquare", "Shapepanel", "shape-panel"}};
    // Each command adds one object and its panel is grabbed right afterwards; save() settles the
    // events first, so the panel is already on show.
    for (const auto& kind : kinds) {
        if (auto* action = main.findChild<QAction*>(QLatin1String(kind.command)))
            action->trigger();
        take.save(editor.findChild<QWidget*>(QLatin1String(kind.panel)),
                  QLatin1String(kind.picture));
    }
    // The added objects would otherwise leave changes pending when the next example opens.
    main.document().markUnchanged();

    openExample(main, take, QStringLiteral("address-labels.frm"));
    if (auto* stock = main.findChild<QAction*>(QStringLiteral("mnuLabelStock"))) {
        stock->trigger();
        PictureTaker::settle();
        // setText emits textChanged, so the dialog reacts as it would to typing before the grab.
        if (auto* dialog = main.findChild<QDialog*>(QStringLiteral("LabelStock"))) {
            // As a user finds the stock of the address labels.
            if (auto* search = dialog->findChild<QLineEdit*>(QStringLiteral("Searchbox")))
                search->setText(QStringLiteral("5160"));
            take.save(dialog, QStringLiteral("label-stock"));
            // Closed with reject, so nothing chosen in the dialog is applied to the design.
            dialog->reject();
        }
    }
}

// Each child window is pictured in its frame and then closed, apart from the merge editor, which
// pictures() closes at the end.
void childWindowPictures(MainWindow& main, PicturePrompts& prompts, PictureTaker& take) {
    prompts.files.push_back(take.example(QStringLiteral("addresses.csv")));
    auto* printing = shown<PrintControlWindow>(main, "mnuPrint");
    if (printing) {
        // Takes the addresses file queued above through PicturePrompts::openFileName, so the print
        // window shows an import file when it is pictured.
        printing->chooseImportFile();
        take.save(frameOf(printing), QStringLiteral("print-control"));
        printing->previewSheets();
        PictureTaker::settle();
        if (PrintPreviewDialog* preview = printing->preview()) {
            // A fixed size, so the picture is the same from run to run.
            preview->resize(900, 700);
            take.save(preview, QStringLiteral("print-preview"));
            preview->close();
        }
        frameOf(printing)->close();
    }
    // If the window is not found, frameOf passes the null on and the whole block is skipped.
    if (QWidget* formats = frameOf(shown<FormatControlWindow>(main, "mnuCustomize"))) {
        take.save(formats, QStringLiteral("format-control"));
        formats->close();
    }
    auto* merge = shown<MergeEditorWindow>(main, "mnuMergeEditor");
    if (merge) {
        merge->openFile(take.example(QStringLiteral("members.txt")));
        // The frame is resized rather than the window, because the frame is what gets pictured.
        frameOf(merge)->resize(760, 420);
        take.save(frameOf(merge), QStringLiteral("merge-file-editor"));
    }
}

// The commands of the Form Editor and of each window it opens.
QList<MenuCommand> everyCommand(MainWindow& main) {
    // The three child windows have to be open for their frames to be listed below; commandsOf
    // returns nothing for a widget that is no ChildWindow, so other frames add no rows.
    for (const char* opens : {"mnuPrint", "mnuCustomize", "mnuMergeEditor"})
        if (auto* action = main.findChild<QAction*>(QLatin1String(opens)))
            action->trigger();
    PictureTaker::settle();
    QList<MenuCommand> commands;
    for (QMdiSubWindow* frame : main.mdiArea()->subWindowList())
        if (frame->widget())
            commands += ShortcutTable::commandsOf(*frame->widget());
    return commands;
}

// Copies SOURCE/keyboard-shortcuts.html to OUT with the marker replaced by the table; returns
// false when the source cannot be read, holds no marker, or the output cannot be opened.
bool writeShortcutChapter(MainWindow& main, const QString& source, const QString& out) {
    QFile chapter(source + QStringLiteral("/keyboard-shortcuts.html"));
    if (!chapter.open(QIODevice::ReadOnly))
        return false;
    QString page = QString::fromUtf8(chapter.readAll());
    const QString marker = QStringLiteral("<!-- generated: shortcut table -->");
    // Without the marker the chapter would be written without its table, so this is treated as a
    // failure instead.
    if (!page.contains(marker))
        return false;
    // QString::replace replaces every occurrence of the marker, so each one receives a copy of the
    // table.
    page.replace(marker, ShortcutTable::html(everyCommand(main)));
    QFile written(out + QStringLiteral("/keyboard-shortcuts.html"));
    if (!written.open(QIODevice::WriteOnly))
        return false;
    written.write(page.toUtf8());
    return true;
}

int pictures(const QString& out, const QString& examples, const QString& source) {
    // QT_SCALE_FACTOR=2 gives a ratio of 2 and an unscaled run gives 1; the 1.5 threshold
    // separates the two.
    const bool doubleScale = qApp->devicePixelRatio() > 1.5;
    PictureTaker take(out, examples, doubleScale);
    PicturePrompts prompts;
    // The program's folder is a temporary one, so AppPath and the help path point there; it is
    // removed when this function returns.
    const QTemporaryDir programFolder;
    AppState state;
    AppSetup::setTitlesAndPaths(state, programFolder.path(), QStringLiteral("pressfolio"));
    // US measurement, so the designer's units and grid follow its inch settings.
    MainWindow main(prompts, state, QLocale::ImperialUSSystem);
    // A fixed size, so every picture of the main window has the same size in every run.
    main.resize(1100, 780);
    main.show();
    main.activateWindow();
    PictureTaker::settle();

    editorPictures(main, take);
    childWindowPictures(main, prompts, take);

    // The help window looks for a "manual" folder next to OUT/../pressfolio.html, that is
    // OUT/../manual; without one it shows that file itself.
    HelpWindow help(prompts);
    help.resize(1000, 640);
    help.showTopic(out + QStringLiteral("/../pressfolio.html"), QStringLiteral("Printing"));
    take.save(&help, QStringLiteral("help-window"));
    // Fills the Search tab and switches to it, so the second picture shows the results for
    // "offset".
    help.search(QStringLiteral("offset"));
    take.save(&help, QStringLiteral("help-search"));
    help.close();

    // Pixel scale does not change the table, so only the scale-1 run writes the chapter, and the
    // @2x run leaves it alone.
    if (!doubleScale && !writeShortcutChapter(main, source, out)) {
        std::fprintf(stderr, "pressfolio_manual: cannot write the keyboard-shortcut chapter\n");
        ++take.failures;
    }
    // Objects added by the pictures would otherwise leave changes pending when the main window
    // closes.
    main.document().markUnchanged();
    for (QMdiSubWindow* frame : main.mdiArea()->subWindowList())
        if (qobject_cast<MergeEditorWindow*>(frame->widget()))
            frame->close();
    main.close();
    // The addition binds tighter than ==, so the exit code is 0 only when both failures and
    // messages are zero; for example, one failure and no messages gives 1.
    return take.failures + prompts.messages == 0 ? 0 : 1;
}

// Every file of the manual that this build made, with its size, so that a test can tell the
// pictures of this build from stale ones.
int manifest(const QString& out) {
    QFile list(out + QStringLiteral("/manifest.txt"));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    QTextStream stream(&list);
    const QDir dir(out);
    // Lists files in every subfolder, with names relative to OUT such as "images/designer.png";
    // sorting them keeps the manifest in the same order from run to run.
    QDirIterator files(out, QDir::Files, QDirIterator::Subdirectories);
    QStringList names;
    while (files.hasNext())
        names << dir.relativeFilePath(files.next());
    names.sort();
    for (const QString& name : names)
        if (name != u"manifest.txt" && !name.startsWith(QLatin1Char('.')))
            stream << name << '\t' << QFileInfo(dir.filePath(name)).size() << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Offscreen is used only when no platform was chosen, so a run can still ask for a visible
    // one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The manifest only reads files, so it returns before fonts, test mode and the settings folder
    // are set up.
    if (args.size() == 3 && args.at(1) == u"manifest")
        return manifest(args.at(2));
    if (args.size() != 5 || args.at(1) != u"pictures") {
        std::fprintf(stderr,
                     "usage: pressfolio_manual pictures OUT EXAMPLES SOURCE | manifest OUT\n");
        return 2;
    }
    // Installed before any window is made, so every picture uses the same fonts.
    FontSubstitutes::install();
    // The user's own settings are never read or changed by the pictures.
    QStandardPaths::setTestModeEnabled(true);
    // The folder lives until main returns, and pictures() runs entirely within that time.
    const QTemporaryDir settingsFolder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
    return pictures(args.at(2), args.at(3), args.at(4));
}
