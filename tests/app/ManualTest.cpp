// The manual against the program it teaches: every menu command, panel control and batch option
// is told of, the shortcut table is the actions' own, every picture was drawn by this build, the
// example jobs print and scan, and the help window finds its way through the chapters.
#include "DesignerFixture.h"
#include "ShortcutTable.h"

#include "app/HelpWindow.h"
#include "cli/BatchOptions.h"
#include "editor/FormEditor.h"
#include "editor/PropertyPanels.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTreeWidget>

namespace {

// Folders given at build time: the hand-written chapters, and the built manual with its pictures,
// manifest and generated shortcut table.
const QString sourceDir = QStringLiteral(MANUAL_SOURCE_DIR);
const QString builtDir = QStringLiteral(MANUAL_BUILD_DIR);

// Returns an empty string for a file that cannot be opened. A missing chapter then reads as no
// text and fails the contains checks instead of stopping the run.
QString readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList chapterFiles(const QString& folder) {
    // Only regular .html files, sorted by name. chapterWithAnchor and wholeManual walk them in
    // this order.
    return QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
}

// The words of a chapter as a reader sees them.
QString readerText(const QString& html) {
    // simplified folds line breaks and runs of spaces into single spaces, so a caption broken
    // across source lines still matches the control's one-line caption.
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

// The hand-written chapters' words, all together.
QString wholeManual() {
    QString text;
    for (const QString& file : chapterFiles(sourceDir))
        text += readerText(readAll(QDir(sourceDir).filePath(file))) + QLatin1Char('\n');
    return text;
}

// The hand-written chapter that holds the anchor.
QString chapterWithAnchor(const QString& anchor) {
    // Matches only the exact double-quoted form id="anchor" in the raw HTML. The first chapter in
    // name order that holds it wins.
    const QString attribute = QStringLiteral("id=\"%1\"").arg(anchor);
    for (const QString& file : chapterFiles(sourceDir)) {
        const QString page = readAll(QDir(sourceDir).filePath(file));
        if (page.contains(attribute))
            return readerText(page);
    }
    return {};
}

// Labels that show a value (a file name, the run's progress), not a caption.
const QSet<QString> valueLabels = {"Statusbox", "Outputline", "Filepanel",        "Stockinfo",
                                   "Pagecount", "Commentbox", "Instructionslabel"};

// The captions a user reads on the controls of a window or panel.
QStringList controlCaptions(const QWidget& owner) {
    QStringList captions;
    // Button texts, group box titles and caption labels are gathered. Rich-text labels and the
    // value labels are skipped.
    for (const QAbstractButton* button : owner.findChildren<QAbstractButton*>())
        captions << button->text();
    for (const QGroupBox* box : owner.findChildren<QGroupBox*>())
        captions << box->title();
    for (const QLabel* label : owner.findChildren<QLabel*>())
        if (!valueLabels.contains(label->objectName()) && label->textFormat() != Qt::RichText)
            captions << label->text();
    QStringList plain;
    // Each caption goes through plainCaption. Empty results are dropped, and a repeated caption is
    // kept once, in first-seen order.
    for (const QString& caption : captions) {
        const QString text = ShortcutTable::plainCaption(caption);
        if (!text.isEmpty() && !plain.contains(text))
            plain << text;
    }
    return plain;
}

class ManualTest : public DesignerFixture {
protected:
    void SetUp() override {
        // The fixture's own set-up runs first. The ASSERT then ends the test at once when the
        // manual has not been built.
        DesignerFixture::SetUp();
        ASSERT_TRUE(QFileInfo::exists(builtDir + QStringLiteral("/manifest.txt")))
            << "build the manual first: cmake --build build --target manual";
    }

    // The designer with every window its menus open.
    void startWithEveryWindow() {
        start();
        // Each action is triggered once, so the windows it opens are subwindows by the time
        // everyCommand reads them.
        for (const char* opens : {"mnuPrint", "mnuCustomize", "mnuMergeEditor"})
            find(QLatin1String(opens))->trigger();
    }

    QList<MenuCommand> everyCommand() const {
        QList<MenuCommand> commands;
        // Frames with no widget are skipped. The commands of each remaining window follow in
        // subwindow order.
        for (QMdiSubWindow* frame : window->mdiArea()->subWindowList())
            if (frame->widget())
                commands += ShortcutTable::commandsOf(*frame->widget());
        return commands;
    }

    // The designer's program folder with the built manual beside its help file.
    void giveManual() {
        // A symbolic link named manual in the program folder points at the built manual, so
        // nothing is copied.
        ASSERT_TRUE(QFile::link(builtDir, programFolder.filePath(QStringLiteral("manual"))));
    }
};

TEST_F(ManualTest, EveryMenuCommandOfEveryWindowIsToldOf) {
    startWithEveryWindow();
    const QString manual = wholeManual();
    const QList<MenuCommand> commands = everyCommand();
    // The floor keeps an empty or short command list from passing the loop below without checking
    // anything.
    ASSERT_GT(commands.size(), 40);
    for (const MenuCommand& command : commands) {
        // The Form Editor's commands are told of across the chapters; another window's in the
        // chapter of that window.
        const QString told =
            command.window == u"Bizcard" ? manual : chapterWithAnchor(command.window);
        ASSERT_FALSE(told.isEmpty()) << "no chapter tells of " << command.window.toStdString();
        // The caption is the part after the last " > ": File > Open gives Open.
        const QString caption = command.path.section(QStringLiteral(" > "), -1);
        EXPECT_TRUE(told.contains(caption))
            << command.window.toStdString() << ": " << command.path.toStdString();
    }
}

TEST_F(ManualTest, EveryControlOfEveryPanelAndWindowIsToldOf) {
    startWithEveryWindow();
    // The label stock dialog is opened so it can be found by name among the owners. It is rejected
    // at the end.
    find(QStringLiteral("mnuLabelStock"))->trigger();
    auto* stock = window->findChild<QDialog*>(QStringLiteral("LabelStock"));
    ASSERT_NE(stock, nullptr);
    const QStringList owners = {"Textpanel", "Rotatepanel", "Graphicspanel",
                                "Linepanel", "Shapepanel",  "Printing",
                                "Formats",   "Editorform",  "LabelStock"};
    for (const QString& name : owners) {
        const QWidget* owner = window->findChild<QWidget*>(name);
        ASSERT_NE(owner, nullptr) << name.toStdString();
        const QString told = chapterWithAnchor(name);
        ASSERT_FALSE(told.isEmpty()) << "no chapter has the anchor " << name.toStdString();
        const QStringList captions = controlCaptions(*owner);
        // More than two captions per owner shows the search reached the controls and not an empty
        // widget.
        EXPECT_GT(captions.size(), 2) << name.toStdString();
        for (const QString& caption : captions)
            EXPECT_TRUE(told.contains(caption))
                << name.toStdString() << ": " << caption.toStdString();
    }
    stock->reject();
}

TEST_F(ManualTest, EveryBatchOptionHasItsRowWithAnExample) {
    // The raw page is searched for the <code> rows, and its reader text for the examples.
    const QString page = readAll(sourceDir + QStringLiteral("/batch-printer.html"));
    const QString text = readerText(page);
    for (const BatchOptions::Option& option : BatchOptions::all()) {
        for (const char* name : option.names) {
            const QString spelled = BatchOptions::spelling(QLatin1String(name));
            // Each spelling must follow an opening <code> tag in the raw HTML, the form its table
            // row has.
            EXPECT_TRUE(page.contains(QStringLiteral("<code>") + spelled))
                << spelled.toStdString() << " has no row";
            // An example counts when the text names the batch program and the spelling followed by
            // a space.
            EXPECT_TRUE(text.contains(QStringLiteral("pressfolio-print")) &&
                        text.contains(spelled + QLatin1Char(' ')))
                << spelled.toStdString() << " has no example";
        }
    }
    // Exit statuses 0, 1 and 2 must each begin a table row.
    for (const QString status : {"0", "1", "2"})
        EXPECT_TRUE(page.contains(QStringLiteral("<tr><td>%1</td>").arg(status)))
            << status.toStdString();
}

TEST_F(ManualTest, EveryShortcutInTheTableIsTheOneItsActionHas) {
    startWithEveryWindow();
    QMap<QString, QString> actual;
    for (const MenuCommand& command : everyCommand())
        if (!command.keys.isEmpty())
            actual.insert(command.window + QLatin1Char('/') + command.objectName, command.keys);
    ASSERT_GT(actual.size(), 15);

    // A row matches only in this exact form: data-action, a first cell with no tags, then the keys
    // cell with no tags.
    static const QRegularExpression row(QStringLiteral(
        "<tr data-action=\"([^\"]+)\"><td>[^<]*</td><td class=\"keys\">([^<]*)</td></tr>"));
    const QString page = readAll(builtDir + QStringLiteral("/keyboard-shortcuts.html"));
    QMap<QString, QString> table;
    for (const QRegularExpressionMatch& match : row.globalMatch(page)) {
        // fromHtml decodes character entities in the keys cell, so the cell compares with the
        // action's plain key text.
        QTextDocumentFragment keys = QTextDocumentFragment::fromHtml(match.captured(2));
        table.insert(match.captured(1), keys.toPlainText());
    }
    // Comparing whole maps fails on a wrong key, on a row for an action with no keys, and on an
    // action the table leaves out.
    EXPECT_EQ(table, actual);
    // The F1 key and Ctrl+S of two windows, as the chapter's words promise.
    EXPECT_EQ(table.value(QStringLiteral("Bizcard/mnuSave")), QStringLiteral("Ctrl+S"));
    EXPECT_EQ(table.value(QStringLiteral("Printing/mnuStop")), QStringLiteral("Ctrl+S"));
}

TEST_F(ManualTest, EveryPictureTheChaptersNameWasDrawnByThisBuild) {
    const QDir built(builtDir);
    // The time of the .started file marks the start of the build. A picture older than it was not
    // drawn by this build.
    const QDateTime started = QFileInfo(built.filePath(QStringLiteral(".started"))).lastModified();
    ASSERT_TRUE(started.isValid());
    QSet<QString> listed;
    // Each manifest line names a picture in its first tab-separated field. Empty lines, such as
    // the one after the last newline, are skipped.
    for (const QString& line : readAll(built.filePath(QStringLiteral("manifest.txt"))).split('\n'))
        if (!line.isEmpty())
            listed.insert(line.section(QLatin1Char('\t'), 0, 0));

    static const QRegularExpression picture(
        QStringLiteral("(?:src=\"([^\"]+)\"|srcset=\"([^\" ]+) 2x\")"));
    int pictures = 0;
    for (const QString& file : chapterFiles(builtDir)) {
        for (const QRegularExpressionMatch& match :
             picture.globalMatch(readAll(built.filePath(file)))) {
            const QString name =
                match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
            const QFileInfo image(built.filePath(name));
            ++pictures;
            EXPECT_TRUE(image.exists()) << file.toStdString() << ": " << name.toStdString();
            EXPECT_TRUE(listed.contains(name)) << name.toStdString() << " is not in the manifest";
            EXPECT_GE(image.lastModified(), started) << name.toStdString() << " is older";
        }
    }
    // The floor keeps a page with few or no pictures from passing unnoticed.
    EXPECT_GT(pictures, 30);
    // Pictures of windows come twice, the second for screens of double density.
    for (const QString& name : listed) {
        if (name.startsWith(QStringLiteral("images/")) &&
            !name.contains(QStringLiteral("printed")) && !name.contains(QStringLiteral("@2x"))) {
            // QString(name) makes a copy, because replace changes the string it is called on and
            // name is const.
            EXPECT_TRUE(listed.contains(QString(name).replace(".png", "@2x.png")))
                << name.toStdString();
        }
    }
}

TEST_F(ManualTest, TheChaptersExampleJobsAreRealFilesThatPrintAndScan) {
    // Names after examples/ in any chapter, made of lowercase letters, digits, dots and hyphens
    // only.
    static const QRegularExpression example(QStringLiteral("examples/([a-z0-9.-]+)"));
    QSet<QString> named;
    for (const QString& file : chapterFiles(sourceDir))
        for (const QRegularExpressionMatch& match :
             example.globalMatch(readAll(QDir(sourceDir).filePath(file))))
            named.insert(match.captured(1));
    // At least six distinct names, each of which must be a file in the examples folder.
    ASSERT_GE(named.size(), 6);
    const QDir examples(sourceDir + QStringLiteral("/examples"));
    for (const QString& name : named)
        EXPECT_TRUE(examples.exists(name)) << name.toStdString();

    const QTemporaryDir out;
    struct Job {
        QStringList arguments;
        QString page;
        // A code that a scan of the first page finds, where one is printed.
        QString scanned;
    };
    const QList<Job> jobs = {
        {{"address-labels.frm", "-i", "addresses.csv"}, "labels-1.png", {}},
        {{"business-card.frm"}, "card-1.png", "QR-Code:https://example.org/ada"},
        {{"tickets.frm", "-n", "2"}, "tickets-2.png", "CODE-128:0011"},
        {{"asset-tags.frm"}, "tags-1.png", "CODE-39:EX-00001"},
    };
    for (const Job& job : jobs) {
        QProcess print;
        print.setWorkingDirectory(examples.path());
        // The output name is the page name's part before the first '-'. For example, tickets-2.png
        // gives tickets.png, and the page file tickets-2.png is then expected beside it.
        const QString output = out.filePath(job.page.section(QLatin1Char('-'), 0, 0) + ".png");
        // Run in the examples folder, so each job's relative file names resolve there.
        print.start(QStringLiteral(PRESSFOLIO_PRINT), job.arguments + QStringList{"-o", output});
        ASSERT_TRUE(print.waitForFinished(60000));
        EXPECT_EQ(print.exitCode(), 0) << job.arguments.join(' ').toStdString() << "\n"
                                       << print.readAllStandardError().toStdString();
        const QString page = out.filePath(job.page);
        ASSERT_TRUE(QFileInfo::exists(page)) << page.toStdString();
        if (job.scanned.isEmpty())
            continue;
        const QString scanner = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
        // GTEST_SKIP ends the whole test, so the jobs after this one are not run either. Jobs
        // already done keep their results.
        if (scanner.isEmpty())
            GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
        QProcess scan;
        scan.start(scanner, {QStringLiteral("--quiet"), page});
        ASSERT_TRUE(scan.waitForFinished(60000));
        // The scanner's standard output must hold the expected symbol type and data.
        EXPECT_TRUE(QString::fromUtf8(scan.readAllStandardOutput()).contains(job.scanned))
            << job.page.toStdString() << " does not scan as " << job.scanned.toStdString();
    }
}

TEST_F(ManualTest, SearchFindsOffsetInTheCalibrationChapter) {
    HelpWindow help(prompts);
    // The help file sits in the built manual's parent folder. The Printing topic is where the
    // search starts.
    ASSERT_TRUE(help.showTopic(builtDir + QStringLiteral("/../pressfolio.html"), "Printing"));
    help.search(QStringLiteral("offset"));
    const QStringList found = help.searchResults();
    ASSERT_FALSE(found.isEmpty());
    // At least one result must be an entry of the reprinting chapter.
    EXPECT_TRUE(found.filter(QRegularExpression(QStringLiteral("^reprinting\\.html"))).size() > 0)
        << found.join(' ').toStdString();
    // Every word must be there: two words narrow what one finds.
    help.search(QStringLiteral("offset calibration"));
    // Each added word can only remove results, so two words never find more than one. A word found
    // nowhere empties the list.
    EXPECT_LE(help.searchResults().size(), found.size());
    help.search(QStringLiteral("offset nosuchwordanywhere"));
    EXPECT_TRUE(help.searchResults().isEmpty());
}

TEST_F(ManualTest, OpeningAChapterReadsThatChapterAlone) {
    HelpWindow help(prompts);
    ASSERT_TRUE(help.showTopic(builtDir + QStringLiteral("/../pressfolio.html"), "Bizcard"));
    // The chapter count comes from the help window's index, as read from the contents page.
    const int chapters = int(help.index().chapters().size());
    EXPECT_EQ(chapters, 12);
    // The index reads the contents page and each chapter once; the topic's chapter is shown.
    EXPECT_EQ(help.pagesRead(), chapters + 2);
    // Opening a chapter, even at an anchor, reads exactly one page.
    for (const QString chapter : {"bar-codes.html", "reprinting.html#Startfield", "files.html"}) {
        const int before = help.pagesRead();
        ASSERT_TRUE(help.openChapter(chapter));
        EXPECT_EQ(help.pagesRead(), before + 1) << chapter.toStdString();
    }
    EXPECT_EQ(help.currentChapter(), "files.html");
    // Another topic in the same manual reads no index again.
    const int before = help.pagesRead();
    // A topic in another chapter reads only that chapter, since the index is already known.
    help.showTopic(builtDir + QStringLiteral("/../pressfolio.html"), "Formats");
    EXPECT_EQ(help.pagesRead(), before + 1);
    EXPECT_EQ(help.currentChapter(), "sheet-formats.html");
}

TEST_F(ManualTest, BackForwardAndLinksBetweenChapters) {
    HelpWindow help(prompts);
    ASSERT_TRUE(help.showTopic(builtDir + QStringLiteral("/../pressfolio.html"), "Bizcard"));
    EXPECT_EQ(help.currentChapter(), "getting-started.html");
    auto* text = help.findChild<QTextBrowser*>(QStringLiteral("HelpText"));
    ASSERT_NE(text, nullptr);
    // A link of the chapter, followed as a click follows it.
    text->setSource(text->source().resolved(QUrl(QStringLiteral("address-labels.html#Printing"))));
    EXPECT_EQ(help.currentChapter(), "address-labels.html");
    EXPECT_EQ(help.currentTopic(), "Printing");
    // Back returns to the chapter shown before the link, and Forward goes to the linked chapter
    // again.
    help.findChild<QAction*>(QStringLiteral("HelpBack"))->trigger();
    EXPECT_EQ(help.currentChapter(), "getting-started.html");
    help.findChild<QAction*>(QStringLiteral("HelpForward"))->trigger();
    EXPECT_EQ(help.currentChapter(), "address-labels.html");
    // The contents list every chapter at the side.
    auto* contents = help.findChild<QTreeWidget*>(QStringLiteral("HelpContents"));
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->topLevelItemCount(), 12);
}

TEST_F(ManualTest, F1OpensTheChapterOfTheWindowOrPanelInUse) {
    // The manual is put in place before start(), so it is there when the designer starts.
    giveManual();
    start();
    // F1 is pressed in the designer, whose window then has the focus.
    const auto pressF1 = [this](const char* focus) {
        // Activated and waited for, since the topic depends on which window and control hold the
        // focus.
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        if (focus)
            window->findChild<QWidget*>(QLatin1String(focus))->setFocus();
        // Lets the focus change be delivered before showHelp reads it.
        QCoreApplication::processEvents();
        window->showHelp();
    };
    const auto shown = [this] {
        return (window->helpWindow()->currentChapter() + QLatin1Char('#') +
                window->helpWindow()->currentTopic())
            .toStdString();
    };

    // With no focus set, the editor gives Bizcard. The square command gives Shapepanel. With
    // Field(0) focused after the add-object command, the topic is Textpanel.
    pressF1(nullptr);
    EXPECT_EQ(shown(), "getting-started.html#Bizcard");
    find(QStringLiteral("mnuSquare"))->trigger();
    pressF1(nullptr);
    EXPECT_EQ(shown(), "getting-started.html#Shapepanel");
    find(QStringLiteral("addobjectmenu"))->trigger();
    pressF1("Field(0)");
    EXPECT_EQ(shown(), "getting-started.html#Textpanel");

    // The print window opens. Its Startfield control leads to the reprinting chapter, and its
    // print button leads to the address-labels chapter.
    find(QStringLiteral("mnuPrint"))->trigger();
    pressF1("Startfield");
    EXPECT_EQ(shown(), "reprinting.html#Startfield");
    pressF1("Printbutton");
    EXPECT_EQ(shown(), "address-labels.html#Printing");
    window->helpWindow()->close();
}

TEST_F(ManualTest, AnInstalledDesignerFindsTheManualWithItsPictures) {
    const QTemporaryDir prefix;
    QProcess install;
    // Installs this build into a fresh prefix, with up to two minutes for it to finish.
    install.start(QStringLiteral(CMAKE_COMMAND),
                  {"--install", QStringLiteral(BUILD_DIR), "--prefix", prefix.path()});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();
    const QDir doc(prefix.filePath(QStringLiteral("share/doc/pressfolio")));
    for (const char* file :
         {"manual/index.html", "manual/manual.css", "manual/images/designer.png",
          "manual/images/designer@2x.png", "manual/images/printed-address-labels-1.png"})
        EXPECT_TRUE(doc.exists(QLatin1String(file))) << file;
    // The manifest must not be installed, though the pictures it lists are.
    EXPECT_FALSE(doc.exists(QStringLiteral("manual/manifest.txt")));
    // The table that the build read from the actions, not the chapter's bare source.
    EXPECT_TRUE(readAll(doc.filePath(QStringLiteral("manual/keyboard-shortcuts.html")))
                    .contains(QStringLiteral("data-action=\"Bizcard/mnuSave\"")));

    // The program folder is prefix/bin, so, as in the AppSetup table's first row, the help path
    // resolves to the shared documentation folder.
    AppState installed;
    AppSetup::setTitlesAndPaths(installed, prefix.filePath(QStringLiteral("bin")),
                                QStringLiteral("pressfolio"));
    HelpWindow help(prompts);
    ASSERT_TRUE(help.showTopic(installed.HelpFilePath, QStringLiteral("Editorform")));
    // The Editorform topic must open the merge file editor's chapter.
    EXPECT_EQ(help.currentChapter(), "merge-file-editor.html");
}

TEST_F(ManualTest, AChapterPrintsThroughThePrintDialog) {
    HelpWindow help(prompts);
    ASSERT_TRUE(help.showTopic(builtDir + QStringLiteral("/../pressfolio.html"), "Bizcard"));
    // Scripted to decline the print dialog, so nothing is printed, and the one prompt recorded
    // must be of the print kind.
    prompts.answerPrintSetup(false);
    help.findChild<QAction*>(QStringLiteral("HelpPrint"))->trigger();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].kind, "print");
}

} // namespace
