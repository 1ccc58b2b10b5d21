// The Merge File Editor through the designer's real windows, real key events and real files.
#include "mergeeditor/MergeEditorWindow.h"
#include "MergeEditorFixture.h"
#include "app/HelpWindow.h"
#include "app/MenuShortcutPriority.h"
#include "merge/MergeFields.h"
#include "merge/MergeRecordReader.h"
#include "mergeeditor/MergeRecordModel.h"
#include "print/RecordingSurface.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTableView>
#include <QTest>

TEST_F(MergeEditorWindowTest, OpensFromTheFileMenuAtTheTopLeftWithItsControlsAndMenus) {
    open();
    EXPECT_EQ(merge->windowTitle(), "Merge File Editor");
    // The editor sits in a subwindow of the designer's MDI area.
    QMdiSubWindow* frame = window->mdiArea()->activeSubWindow();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->widget(), merge);
    EXPECT_EQ(frame->pos(), QPoint(0, 0));
    // 11235 and 5640 twips at 15 twips a pixel give 749 by 376.
    EXPECT_EQ(merge->size(), QSize(749, 376)) << "11235 x 5640 twips at first";

    EXPECT_EQ(merge->findChild<QLabel*>("Label1")->text(),
              "Edit Box (Press Enter + CTRL for hard return)");
    EXPECT_EQ(merge->findChild<QLabel*>("Label2")->text(),
              "To increase the number of rows, click on the scrollbar down-arrow.");
    EXPECT_EQ(merge->findChild<QPushButton*>("Closebutton")->text(), "&Close");
    // 23 record rows; with the header row that makes 24.
    EXPECT_EQ(grid()->model()->rowCount(), 23);
    ASSERT_EQ(grid()->model()->columnCount(), fields);
    for (int c = 0; c < fields; ++c) {
        EXPECT_EQ(grid()->model()->headerData(c, Qt::Horizontal).toString(),
                  QStringLiteral("Field %1").arg(c + 1));
        // 2880 twips / 15 = 192 pixels.
        EXPECT_EQ(grid()->columnWidth(c), 192) << "2880 twips";
    }
    EXPECT_FALSE(grid()->verticalHeader()->isVisible()) << "no fixed column";
    const QRect gridRect = grid()->geometry();
    const QRect closeRect = merge->findChild<QPushButton*>("Closebutton")->geometry();
    // 360 twips / 15 = 24 pixels of margin.
    EXPECT_NEAR(merge->width() - gridRect.width(), 24, 1) << "360 twips at 15 twips a pixel";
    EXPECT_NEAR(gridRect.right() - closeRect.right(), 24, 1);

    EXPECT_EQ(current(), QPoint(0, 0));
    EXPECT_EQ(merge->focusWidget(), entry());
    EXPECT_EQ(merge->gridChanged(), 0);

    QStringList menus;
    for (QAction* action : window->menuBar()->actions())
        menus << action->text();
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&Help"}));
    // Each item is listed as its text and shortcut, "-" for a separator. An item without a
    // shortcut ends in a space, as "E&xit ".
    const auto texts = [](const QMenu* menu) {
        QStringList items;
        for (const QAction* action : menu->actions())
            items << (action->isSeparator()
                          ? QStringLiteral("-")
                          : action->text() + u' ' + action->shortcut().toString());
        return items;
    };
    // menus() holds the window's own File, Edit and Help menus.
    const QList<QMenu*> own = merge->menus();
    ASSERT_EQ(own.size(), 3);
    EXPECT_EQ(texts(own[0]), (QStringList{"&New Ctrl+N", "&Open Ctrl+O", "Save &As Ctrl+A", "-",
                                          "&Print Ctrl+P", "-", "E&xit "}));
    EXPECT_EQ(texts(own[1]),
              (QStringList{"&Undo Ctrl+Z", "&Redo Ctrl+Shift+Z", "-", "Cu&t Ctrl+X", "&Copy Ctrl+C",
                           "&Paste Ctrl+V", "-", "&Insert Row Ctrl++", "&Delete Row Ctrl+-", "-",
                           "First &line holds column names "}));
    EXPECT_EQ(texts(own[2]), QStringList{"On-line &Help "});
}

TEST_F(MergeEditorWindowTest, TheUserCanMakeItLargerAndTheGridGrowsWithIt) {
    open();
    QMdiSubWindow* frame = window->mdiArea()->activeSubWindow();
    ASSERT_EQ(frame->widget(), merge);
    EXPECT_TRUE(frame->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_LT(merge->minimumSize().width(), merge->maximumSize().width());
    EXPECT_LT(merge->minimumSize().height(), merge->maximumSize().height());
    const QSize gridAtFirst = grid()->size();
    const QSize entryAtFirst = entry()->size();

    for (const QSize grownBy : {QSize(300, 200), QSize(0, 120), QSize(450, 0)}) {
        SCOPED_TRACE(
            QStringLiteral("%1 x %2").arg(grownBy.width()).arg(grownBy.height()).toStdString());
        // The frame size minus the editor's size is the frame's border. This sets the editor to
        // its first size plus grownBy.
        frame->resize(frame->size() - merge->size() + QSize(749, 376) + grownBy);
        QCoreApplication::processEvents();
        // The grid takes all the growth, and the edit box keeps its height.
        EXPECT_EQ(grid()->size(), gridAtFirst + grownBy);
        EXPECT_EQ(entry()->height(), entryAtFirst.height());
        const QRect closeRect = merge->findChild<QPushButton*>("Closebutton")->geometry();
        EXPECT_NEAR(grid()->geometry().right() - closeRect.right(), 24, 1);
        EXPECT_LE(merge->findChild<QLabel*>("Label2")->geometry().bottom(), merge->height());
    }
    frame->showMaximized();
    QCoreApplication::processEvents();
    EXPECT_GT(grid()->width(), gridAtFirst.width());
}

TEST_F(MergeEditorWindowTest, OpeningItAgainBringsTheSameWindowToTheFrontAndF1ShowsItsHelp) {
    // The help page carries an anchor id equal to the form's name, the topic F1 must show.
    writeProgramFile("pressfolio.html",
                     "<html><body><h2 id='Editorform'>Merge File Editor</h2></body></html>");
    open();
    type("Jo");
    // Activating the Form Editor first makes the second menu trigger bring the editor back to the
    // front.
    window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(editor->parentWidget()));
    find("mnuMergeEditor")->trigger();
    // There is still one editor, and it keeps the typed text.
    EXPECT_EQ(window->findChildren<MergeEditorWindow*>().size(), 1);
    EXPECT_EQ(window->mdiArea()->activeSubWindow()->widget(), merge);
    EXPECT_EQ(cell(0, 0), "Jo");

    command("mnuEditorHelp")->trigger();
    EXPECT_TRUE(window->helpWindow()->isVisible());
    EXPECT_EQ(window->helpWindow()->currentTopic(), "Editorform");
    window->helpWindow()->close();
}

TEST_F(MergeEditorWindowTest, TypingFillsTheCurrentCellEnterMovesOnAndCtrlEnterBreaksTheLine) {
    open();
    // "\n" is Enter, which moves to the next field. "\r" is Ctrl+Enter, which puts a hard return
    // into the cell.
    type("Jo\n12 Main St\rApt 4\nNY");
    EXPECT_EQ(cell(0, 0), "Jo");
    // The cell holds the hard return as "\r\n".
    EXPECT_EQ(cell(0, 1), "12 Main St\r\nApt 4");
    EXPECT_EQ(cell(0, 2), "NY");
    EXPECT_EQ(current(), QPoint(0, 2));
    EXPECT_EQ(merge->gridChanged(), 1);
    EXPECT_EQ(merge->focusWidget(), entry());

    clickCell(0, 1);
    EXPECT_EQ(current(), QPoint(0, 1));
    // The edit box shows the same text with "\n" only.
    EXPECT_EQ(entry()->toPlainText(), "12 Main St\nApt 4");
    // The click selects just that cell, and the focus stays in the edit box.
    EXPECT_EQ(selected(), QList<QPoint>{QPoint(0, 1)});
    EXPECT_EQ(merge->focusWidget(), entry());
    QTest::keyClick(entry(), Qt::Key_End, Qt::ControlModifier);
    type("B");
    EXPECT_EQ(cell(0, 1), "12 Main St\r\nApt 4B");
}

TEST_F(MergeEditorWindowTest, EnterAfterTheLastFieldGoesToTheNextRowAndOnAtTheEndOfTheGrid) {
    open();
    // Column 8 is the last of the nine fields, so Enter there goes to column 0 of the next row.
    clickCell(2, 8); // row 3, column 8
    type("x\n");
    EXPECT_EQ(current(), QPoint(3, 0));

    const int last = grid()->model()->rowCount() - 1;
    clickCell(last, 8);
    QTest::keyClick(entry(), Qt::Key_Return);
    // Enter in the last row's last field adds one row and moves into it.
    EXPECT_EQ(grid()->model()->rowCount(), last + 2);
    EXPECT_EQ(current(), QPoint(last + 1, 0));
}

TEST_F(MergeEditorWindowTest, TypingKeepsFourRowsAfterTheCurrentOne) {
    open();
    ASSERT_EQ(grid()->model()->rowCount(), 23); // 24 rows with the header row
    // Typing in row index 19 takes the grid from 23 to 24 rows.
    clickCell(19, 0);                           // row 20
    type("a");
    EXPECT_EQ(grid()->model()->rowCount(), 24) << "24 rows is fewer than 20 + 5";
    // A second key in the same row adds no row.
    type("b");
    EXPECT_EQ(grid()->model()->rowCount(), 24);
    clickCell(21, 3);
    // One key in row index 21 adds one more row.
    type("c");
    EXPECT_EQ(grid()->model()->rowCount(), 25);
}

TEST_F(MergeEditorWindowTest, SaveAsWritesTheRowsWithTextThatReadBackAsTheSameRecords) {
    open();
    // Row 0 gets three fields and row 2 one; row 1 stays empty.
    fillRow(0, {"Jo", "12 Main St\rApt 4", "NY"});
    fillRow(2, {"Al"});
    MenuShortcutPriority priority; // Ctrl+A is Save As outside the edit box's text
    qApp->installEventFilter(&priority);
    // The chosen name has no dot, so the file is written as list.txt.
    prompts.answerFile(path("list"));
    grid()->setFocus();
    QTest::keyClick(grid(), Qt::Key_A, Qt::ControlModifier);
    qApp->removeEventFilter(&priority);
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown.back().kind, "save");
    EXPECT_EQ(prompts.shown.back().title, "Save As");
    EXPECT_EQ(prompts.shown.back().filter, "Text Files (*.txt)");
    EXPECT_EQ(prompts.shown.back().folder, state().AppPath);
    EXPECT_EQ(merge->gridChanged(), 0);
    // Only rows with text are written, so row 1 is skipped. Each row has nine quoted fields, and
    // an empty line ends the list.
    EXPECT_EQ(bytesOf(path("list.txt")),
              "\"Jo\",\"12 Main St\r\nApt 4\",\"NY\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
              "\"Al\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n\r\n");
    const QList<QStringList> records = {row({"Jo", "12 Main St\r\nApt 4", "NY"}), row({"Al"})};

    // The print run reads the two records, the two-line one as one record.
    QFile file(path("list.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Reads back with the print run's record reader. Each record's fields are taken from
    // importFields index 1 on.
    MergeRecordReader reader(file);
    ImportFieldArray importFields;
    QList<QStringList> printed;
    while (!reader.atEnd()) {
        SplitMergeRecord(reader.ReadMergeRecord(), importFields);
        printed << QStringList(importFields.begin() + 1, importFields.begin() + 1 + fields);
    }
    EXPECT_EQ(printed, records);

    // Open reads them into rows 1 and 2, followed by five empty rows.
    command("mnuEditorNew")->trigger();
    prompts.answerFile(path("list.txt"));
    command("mnuEditorOpen")->trigger();
    EXPECT_EQ(prompts.shown.back().kind, "open");
    EXPECT_EQ(prompts.shown.back().filter, "Text and CSV files (*.txt *.csv *.tsv);;All files (*)");
    // The two records plus five empty rows.
    EXPECT_EQ(grid()->model()->rowCount(), 2 + 5);
    EXPECT_EQ(merge->rows(), records + QList<QStringList>(5, row({})));
    EXPECT_EQ(current(), QPoint(0, 0));
    EXPECT_EQ(entry()->toPlainText(), "Jo");
}

TEST_F(MergeEditorWindowTest, ANameWithoutAnyDotGetsTxt) {
    open();
    type("Jo");
    // A folder name holding a dot checks that a name already inside a dotted folder keeps its
    // form: "lists.2024/plain" is written as given.
    ASSERT_TRUE(QDir(programFolder.path()).mkdir("lists.2024"));
    const struct {
        QString chosen;
        QString written;
    } cases[] = {
        {path("plain"), path("plain.txt")},
        {path("named.csv"), path("named.csv")},
        {path("lists.2024/plain"), path("lists.2024/plain")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        saveAs(c.chosen);
        EXPECT_TRUE(QFile::exists(c.written));
    }
    EXPECT_FALSE(QFile::exists(path("lists.2024/plain.txt")));
}

TEST_F(MergeEditorWindowTest, SavingOntoAnExistingFileAsksFirst) {
    open();
    type("Jo");
    writeFile(path("old.txt"), "old");
    // The No answer goes to the overwrite question.
    prompts.answer(Prompts::Answer::No);
    saveAs(path("old.txt"));
    ASSERT_EQ(prompts.messages(), QStringList{"File already exists.  OK to overwrite?"});
    EXPECT_EQ(prompts.shown.back().title, "Save As");
    EXPECT_EQ(prompts.shown.back().icon, Prompts::Icon::Question);
    EXPECT_EQ(prompts.shown.back().buttons, Prompts::Buttons::YesNo);
    // Answering No leaves the old file as it was and the change pending.
    EXPECT_EQ(bytesOf(path("old.txt")), "old");
    EXPECT_EQ(merge->gridChanged(), 1);

    prompts.answer(Prompts::Answer::Yes);
    saveAs(path("old.txt"));
    EXPECT_TRUE(bytesOf(path("old.txt")).startsWith("\"Jo\""));
    EXPECT_EQ(merge->gridChanged(), 0);
}

TEST_F(MergeEditorWindowTest, ASaveAsThatCannotWriteSaysWhyAndKeepsTheChanges) {
    open();
    type("Jo");
    // The folder does not exist, so the write fails.
    saveAs(path("missing-folder/list.txt"));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].startsWith("The file "));
    EXPECT_TRUE(prompts.messages()[0].contains("cannot be saved: "));
    // Longer than the message with an empty reason, so a reason was given.
    EXPECT_GT(prompts.messages()[0].size(), QStringLiteral("The file %1 cannot be saved: .")
                                                .arg(path("missing-folder/list.txt"))
                                                .size())
        << "the reason is given";
    EXPECT_EQ(merge->gridChanged(), 1);
}

TEST_F(MergeEditorWindowTest, CellsThatWouldNotReadBackAreNamedBeforeWriting) {
    open();
    // In row 1, field 2 has a quote followed by a comma, and field 3 ends in a quote.
    fillRow(1, {"ok", "the \"Old\", Mill", "ends in a quote\""});
    prompts.answer(Prompts::Answer::No);
    // Answering No to the warning writes nothing, so saveAs finds no file.
    EXPECT_FALSE(saveAs(path("mill.txt")));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].contains("Row 2, Field 2"));
    EXPECT_FALSE(prompts.messages()[0].contains("Field 3")) << "a final quote reads back";
    EXPECT_EQ(prompts.shown.back().icon, Prompts::Icon::Exclamation);
    EXPECT_EQ(prompts.shown.back().buttons, Prompts::Buttons::YesNo);
    EXPECT_EQ(merge->gridChanged(), 1);

    // Yes writes the cells as typed, without doubling their quotes.
    prompts.answer(Prompts::Answer::Yes);
    EXPECT_TRUE(saveAs(path("mill.txt")));
    EXPECT_TRUE(bytesOf(path("mill.txt"))
                    .startsWith("\"ok\",\"the \"Old\", Mill\",\"ends in a quote\"\","));
    EXPECT_EQ(merge->gridChanged(), 0);
}

TEST_F(MergeEditorWindowTest, TheWarningNamesTheCauseTheUserTyped) {
    const QString quote = QStringLiteral("A double quote before a comma");
    const QString lineBreak = QStringLiteral("A cell that starts with a line break");
    const struct {
        QString typed; // "\r" is Ctrl+Enter
        QStringList said;
        QStringList notSaid;
    } rows[] = {
        {"\rSecond line", {lineBreak, "Row 2, Field 1"}, {quote, "double quote"}},
        {"the \"Old\", Mill", {quote, "Row 2, Field 1"}, {lineBreak}},
    };
    open();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed.toStdString());
        // New before each case, so no earlier row shows up in the warning.
        command("mnuEditorNew")->trigger();
        // Row index 1, which the warning calls "Row 2".
        fillRow(1, {row.typed});
        prompts.answer(Prompts::Answer::No);
        EXPECT_FALSE(saveAs(path("cause.txt")));
        ASSERT_EQ(prompts.messages().size(), 1);
        for (const QString& text : row.said)
            EXPECT_TRUE(prompts.messages()[0].contains(text)) << text.toStdString();
        for (const QString& text : row.notSaid)
            EXPECT_FALSE(prompts.messages()[0].contains(text)) << text.toStdString();
        prompts.shown.clear();
    }
}

TEST_F(MergeEditorWindowTest, ARecordOfThreeFieldsFillsTheFirstThreeColumns) {
    open();
    writeFile(path("three.txt"), "\"a\",\"b\",\"c\"\r\n");
    prompts.answerFile(path("three.txt"));
    command("mnuEditorOpen")->trigger();
    // row() pads the three fields to nine, and five empty rows follow.
    EXPECT_EQ(merge->rows(),
              QList<QStringList>({row({"a", "b", "c"})}) + QList<QStringList>(5, row({})));
}

TEST_F(MergeEditorWindowTest, OnlyAnEditAfterOpeningAFileMakesClosingAsk) {
    open();
    // The change typed before Open is not counted once the file is open.
    type("Jo");
    writeFile(path("three.txt"), "\"a\",\"b\",\"c\"\r\n");
    prompts.answerFile(path("three.txt"));
    command("mnuEditorOpen")->trigger();
    EXPECT_EQ(entry()->toPlainText(), "a");
    EXPECT_EQ(merge->gridChanged(), 0) << "the grid holds the file as it is";
    // Moving through the cells shows their texts and changes nothing.
    clickCell(0, 2);
    // Enter only moves on, so nothing is changed.
    QTest::keyClick(entry(), Qt::Key_Return);
    EXPECT_EQ(merge->gridChanged(), 0);

    type("d");
    EXPECT_EQ(merge->gridChanged(), 1);
    prompts.answer(Prompts::Answer::No);
    // Answering No to the discard question keeps the window.
    QTest::mouseClick(merge->findChild<QPushButton*>("Closebutton"), Qt::LeftButton);
    ASSERT_EQ(prompts.messages(), QStringList{"OK to discard the changes?"});
    EXPECT_EQ(prompts.shown.back().title, "");
    EXPECT_EQ(prompts.shown.back().icon, Prompts::Icon::Question);
    EXPECT_EQ(prompts.shown.back().buttons, Prompts::Buttons::YesNo);
    // Runs pending deferred deletes, so a closed window would already be gone here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(merge.isNull());

    prompts.answer(Prompts::Answer::Yes);
    // With Yes, Exit closes the window.
    command("mnuEditorExit")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(merge.isNull());
}

TEST_F(MergeEditorWindowTest, LeavingTheProgramAsksForTheRecordsAndNoKeepsItRunning) {
    open();
    writeFile(path("three.txt"), "\"a\",\"b\",\"c\"\r\n");
    prompts.answerFile(path("three.txt"));
    command("mnuEditorOpen")->trigger();
    type("d");
    prompts.answer(Prompts::Answer::No);
    // Closing the main window asks about the editor's changes, and No keeps everything open.
    window->close();
    EXPECT_EQ(prompts.messages().last(), "OK to discard the changes?");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(merge.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(editor->isVisible()) << "the Form Editor stays open with it";

    prompts.answer(Prompts::Answer::Yes);
    window->close();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(MergeEditorWindowTest, ClosingWithoutChangesAsksNothing) {
    open();
    command("mnuEditorExit")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(merge.isNull());
    EXPECT_EQ(prompts.messages(), QStringList{});
}

TEST_F(MergeEditorWindowTest, ClosingRightAfterOpeningAFileAsksNothing) {
    open();
    writeFile(path("three.txt"), "\"a\",\"b\",\"c\"\r\n");
    prompts.answerFile(path("three.txt"));
    command("mnuEditorOpen")->trigger();
    QTest::mouseClick(merge->findChild<QPushButton*>("Closebutton"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(merge.isNull());
    EXPECT_EQ(prompts.messages(), QStringList{});
}

TEST_F(MergeEditorWindowTest, AFileThatCannotBeReadLeavesFiveEmptyRowsAndSaysWhy) {
    open();
    type("Jo");
    prompts.answerFile(path("missing.txt"));
    command("mnuEditorOpen")->trigger();
    // An unreadable file leaves five empty rows, and the message names the file.
    EXPECT_EQ(merge->rows(), QList<QStringList>(5, row({})));
    ASSERT_EQ(prompts.messages().size(), 1);
    EXPECT_TRUE(prompts.messages()[0].contains("missing.txt"));
}

TEST_F(MergeEditorWindowTest, CancelledDialogsChangeNothing) {
    open();
    type("Jo");
    // No answers are queued, so each of the three dialogs is cancelled.
    command("mnuEditorOpen")->trigger();
    command("mnuEditorSaveAs")->trigger();
    command("mnuEditorPrint")->trigger();
    EXPECT_EQ(prompts.unanswered, 3);
    EXPECT_EQ(cell(0, 0), "Jo");
    EXPECT_EQ(grid()->model()->rowCount(), 23);
    EXPECT_EQ(merge->gridChanged(), 1);
}

TEST_F(MergeEditorWindowTest, NewLeavesElevenEmptyRowsWithoutAskingOrForgettingTheChanges) {
    open();
    fillRow(5, {"Jo", "Al"});
    // Ctrl+N resets the grid to 11 empty rows without asking, and the change stays pending.
    QTest::keyClick(entry(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(merge->rows(), QList<QStringList>(11, row({})));
    EXPECT_EQ(current(), QPoint(0, 0));
    EXPECT_EQ(entry()->toPlainText(), "");
    EXPECT_EQ(merge->gridChanged(), 1);
    EXPECT_EQ(prompts.messages(), QStringList{});
}

TEST_F(MergeEditorWindowTest, EachActivationStartsAtTheFirstCell) {
    open();
    fillRow(0, {"Jo"});
    clickCell(3, 4);
    type("x");
    // Switching away and back reactivates the editor, which returns to the first cell.
    window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(editor->parentWidget()));
    window->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(merge->parentWidget()));
    EXPECT_EQ(current(), QPoint(0, 0));
    EXPECT_EQ(entry()->toPlainText(), "Jo");
    EXPECT_EQ(merge->focusWidget(), entry());
    type("e");
    EXPECT_EQ(cell(0, 0), "eJo") << "a cell's text is shown with the cursor at its start";
    EXPECT_EQ(cell(3, 4), "x");
}

TEST_F(MergeEditorWindowTest, AHeaderClickChoosesNothing) {
    open();
    clickCell(2, 3);
    const QHeaderView* header = grid()->horizontalHeader();
    // The click lands inside header section 5.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(5) + 5, header->height() / 2));
    EXPECT_EQ(current(), QPoint(2, 3));
    EXPECT_EQ(selected(), QList<QPoint>{QPoint(2, 3)});
}

TEST_F(MergeEditorWindowTest, TheEditMenuActsOnTheEditBox) {
    open();
    QMenu* edit = merge->menus()[1];
    // Shows the menu and returns one digit each for Undo, Cut, Copy and Paste, for example "1110".
    const auto enabled = [&] {
        emit edit->aboutToShow();
        QString states;
        for (const char* name :
             {"mnuEditorUndo", "mnuEditorCut", "mnuEditorCopy", "mnuEditorPaste"})
            states += command(name)->isEnabled() ? u'1' : u'0';
        return states;
    };
    // With the clipboard empty, Paste starts disabled.
    QApplication::clipboard()->clear();
    EXPECT_EQ(enabled(), "0000");
    type("Main Street");
    EXPECT_EQ(enabled(), "1000");
    // Ctrl+Shift+Left selects the last word, "Street".
    QTest::keyClick(entry(), Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(enabled(), "1110");
    command("mnuEditorCut")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "Street");
    EXPECT_EQ(cell(0, 0), "Main ");
    // After the cut nothing is selected, and Paste is enabled by the clipboard text.
    EXPECT_EQ(enabled(), "1001");
    command("mnuEditorPaste")->trigger();
    command("mnuEditorPaste")->trigger();
    EXPECT_EQ(cell(0, 0), "Main StreetStreet");
    // One Undo removes only the second paste.
    command("mnuEditorUndo")->trigger();
    EXPECT_EQ(cell(0, 0), "Main Street");
    entry()->selectAll();
    EXPECT_EQ(enabled(), "1111");
    command("mnuEditorCopy")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "Main Street");

    // The button takes the focus from the edit box.
    merge->findChild<QPushButton*>("Closebutton")->setFocus();
    EXPECT_EQ(enabled(), "0000") << "no text box has the focus";
}

TEST_F(MergeEditorWindowTest, PrintListsEveryCellWithTextOnALineAndAnEmptyLineAfterEachRow) {
    open();
    fillRow(0, {"Jo", "12 Main St\rApt 4", "", "NY"});
    fillRow(2, {"Al"});
    std::vector<RecordingSurface::Call> calls;
    // KeptRecording copies its recorded calls into calls when the window destroys it.
    merge->setSurfaceFactory([&calls]() -> std::unique_ptr<PrinterSurface> {
        return std::make_unique<KeptRecording>(calls);
    });
    // The print setup is answered with two copies.
    prompts.answerPrintSetup(true, [](QPrinter& printer) { printer.setCopyCount(2); });
    QTest::keyClick(entry(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(prompts.shown.back().kind, "print");

    // Each text as its page, its left edge and its line below the list's top.
    const double line = RecordingSurface().lineHeight();
    std::vector<std::tuple<int, double, int, QString>> printed;
    for (const auto& call : calls)
        if (call.op == u"text")
            printed.emplace_back(call.page, call.rect.left(),
                                 qRound((call.rect.top() - 720) / line), call.text);
    const auto at = [](int page, int lineNumber, const char* text) {
        // Every text starts at the left edge 1440.
        return std::tuple<int, double, int, QString>(page, 1440, lineNumber, QString(text));
    };
    // Row 1: four lines and the empty one; row 2: the empty line; row 3: "Al".
    EXPECT_EQ(printed,
              (std::vector{at(1, 0, "Jo"), at(1, 1, "12 Main St"), at(1, 2, "Apt 4"),
                           at(1, 3, "NY"), at(1, 6, "Al"), at(2, 0, "Jo"), at(2, 1, "12 Main St"),
                           at(2, 2, "Apt 4"), at(2, 3, "NY"), at(2, 6, "Al")}));
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().op, "endDoc");
    // The printer keeps the copy count chosen in the dialog.
    EXPECT_EQ(merge->printer().copyCount(), 2) << "the dialog shows the copies asked for";
}

TEST_F(MergeEditorWindowTest, ALongListGoesOnOnTheNextPage) {
    open();
    const int rows = 200;
    for (int r = 0; r < rows; ++r)
        fillRow(r, {QStringLiteral("Name %1").arg(r + 1)});
    std::vector<RecordingSurface::Call> calls;
    merge->setSurfaceFactory([&calls]() -> std::unique_ptr<PrinterSurface> {
        return std::make_unique<KeptRecording>(calls);
    });
    prompts.answerPrintSetup(true);
    command("mnuEditorPrint")->trigger();
    QStringList names;
    int lastPage = 0;
    for (const auto& call : calls) {
        if (call.op != u"text")
            continue;
        names << call.text;
        // Every text lies between 720 and 15840 − 720.
        EXPECT_GE(call.rect.top(), 720);
        EXPECT_LE(call.rect.top() + RecordingSurface().lineHeight(), 15840 - 720);
        lastPage = call.page;
    }
    EXPECT_EQ(names.size(), rows);
    EXPECT_EQ(names.back(), QStringLiteral("Name %1").arg(rows));
    // 200 rows do not fit on one page.
    EXPECT_GT(lastPage, 1);
}

TEST_F(MergeEditorWindowTest, WithoutAPrinterPrintWritesThePdfFileChosenAndReportsAFailure) {
    // Printing writes to the chosen PDF file only when there is no printer.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    open();
    fillRow(0, {"Jo", "Main St"});
    const QString pdf = path("list.pdf");
    prompts.answerPrintSetup(true, [&pdf](QPrinter& printer) { printer.setOutputFileName(pdf); });
    command("mnuEditorPrint")->trigger();
    // A PDF file begins with "%PDF".
    EXPECT_TRUE(bytesOf(pdf).startsWith("%PDF"));
    EXPECT_EQ(prompts.messages(), QStringList{});

    const QString unwritable = path("missing-folder/list.pdf");
    prompts.answerPrintSetup(
        true, [&unwritable](QPrinter& printer) { printer.setOutputFileName(unwritable); });
    command("mnuEditorPrint")->trigger();
    // An unwritable PDF path gives one message and leaves no file.
    EXPECT_EQ(prompts.messages().size(), 1) << "the failure's description";
    EXPECT_FALSE(QFile::exists(unwritable));
}

// How long this takes is measured by merge_file_bench.
TEST_F(MergeEditorWindowTest, OpensAndSavesFiftyThousandRecords) {
    open();
    QByteArray bytes;
    // 50000 nine-field records, plus a final "\r\n" for the empty line.
    for (int n = 1; n <= 50000; ++n)
        bytes += QStringLiteral("\"Name %1\",\"%1 Main Street\",\"Springfield\",\"IL\",\"62701\","
                                "\"\",\"\",\"\",\"Customer %1\"\r\n")
                     .arg(n)
                     .toLatin1();
    writeFile(path("big.txt"), bytes + "\r\n");
    // openFile and saveFile are called directly, without dialogs.
    ASSERT_TRUE(merge->openFile(path("big.txt")));
    ASSERT_TRUE(merge->saveFile(path("again.txt")));
    // 50000 records plus five empty rows.
    EXPECT_EQ(grid()->model()->rowCount(), 50000 + 5);
    EXPECT_EQ(bytesOf(path("again.txt")), bytes + "\r\n");
}

TEST_F(MergeEditorWindowTest, ALargeFileIsHeldNoLargerThanOnDiskAndRoundTripsWithItsEdits) {
    open();
    constexpr int records = 200000;
    // Each record has a hard return and a "ü", written as Latin-1.
    const auto record = [](int n, const QString& customer) {
        return QStringLiteral(
                   "\"Name %1\",\"%1 Main Street\",\"Apt %1\r\nSecond floor\",\"Z\u00fcrich\","
                   "\"ZH\",\"8001\",\"\",\"\",\"%2\"\r\n")
            .arg(n)
            .arg(customer)
            .toLatin1();
    };
    QByteArray bytes;
    QByteArray edited;
    for (int n = 1; n <= records; ++n) {
        const QByteArray line = record(n, QStringLiteral("Customer %1").arg(n));
        bytes += line;
        // Only record 100001, row index 100000, differs: its customer starts with "X", matching
        // the one edit below.
        edited += n == 100001 ? record(n, QStringLiteral("XCustomer %1").arg(n)) : line;
    }
    writeFile(path("large.txt"), bytes + "\r\n");
    ASSERT_TRUE(merge->openFile(path("large.txt")));
    ASSERT_EQ(grid()->model()->rowCount(), records + 5);
    EXPECT_EQ(cell(0, 0), "Name 1");
    EXPECT_EQ(cell(12345, 2), "Apt 12346\r\nSecond floor");
    EXPECT_EQ(cell(12345, 3), QStringLiteral("Z\u00fcrich"));
    EXPECT_EQ(cell(records - 1, 8), "Customer 200000");
    EXPECT_EQ(cell(records, 0), "");
    // No object per cell or per record: the rows take less than the file's own bytes.
    const auto* model = qobject_cast<const MergeRecordModel*>(grid()->model());
    ASSERT_NE(model, nullptr);
    // The rows must be held in fewer bytes than the file.
    EXPECT_LT(model->bytesHeld(), bytes.size());

    // Cell (100000, 8) is record 100001's ninth field. The typed X goes in at the cursor, which
    // sits at the start.
    clickCell(100000, 8);
    type("X");
    EXPECT_EQ(cell(100000, 8), "XCustomer 100001");
    ASSERT_TRUE(merge->saveFile(path("again.txt")));
    EXPECT_EQ(bytesOf(path("again.txt")), edited + "\r\n");
}
