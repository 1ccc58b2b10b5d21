// Spreadsheet CSV files in the Merge File Editor: read as CSV, the header line shown as column
// titles, written back byte for byte in the file's own layout, and a failed save that keeps the
// old file. Through the File menu's dialogs and real files.
#include "MergeEditorFixture.h"
#include "ReadOnlyFolder.h"

#include <QHeaderView>

namespace {

// Adds dialog-driven open and save, the grid's header titles and the column-names switch's state
// on top of the shared Merge File Editor fixture.
class MergeEditorCsvTest : public MergeEditorWindowTest {
protected:
    // The file name is handed to the prompts before Open runs, so the file dialog that the command
    // shows gets it as its answer.
    void openThroughDialog(const QString& file) {
        prompts.answerFile(file);
        command("mnuEditorOpen")->trigger();
    }
    // Saves through Save As onto `file`, saying Yes when it exists.
    void saveThroughDialog(const QString& file) {
        // The overwrite question comes only for a file that already exists. So Yes is queued only
        // then, together with the file name, before Save As shows its dialogs.
        if (QFile::exists(file))
            prompts.answer(Prompts::Answer::Yes);
        prompts.answerFile(file);
        command("mnuEditorSaveAs")->trigger();
    }
    // Reads the horizontal header text of columns 0 to count-1. With the column-names switch on,
    // these are the first line's cells; otherwise each is "Field n".
    QStringList titles(int count) const {
        QStringList names;
        for (int c = 0; c < count; ++c)
            names << grid()->model()->headerData(c, Qt::Horizontal).toString();
        return names;
    }
    // The check mark of "First line holds column names" stands for whether the first line is read
    // as titles or as a record.
    bool namesColumns() const { return command("mnuEditorColumnNames")->isChecked(); }
};

// A spreadsheet's address list: a header line, a quoted field with a doubled quote, one with a
// line break, an empty field.
QByteArray addressList(const char* separator, const char* lineEnd, bool lastLineEnd = true) {
    // The text is built with commas and line feeds, and the chosen separator and line end are
    // swapped in afterwards, so every case holds the same fields.
    QByteArray bytes = QByteArray("name,street,city,zip\n") +
                       "\"Ann \"\"Nan\"\" O'Neill\",\"1 Main St\nApt 2\",Springfield,01234\n" +
                       "Bob,,\"Shelbyville, IL\",98765";
    // With lastLineEnd false the final record has no line end, which checks that a save adds none.
    if (lastLineEnd)
        bytes += '\n';
    // The comma of "Shelbyville, IL" stays a comma; it needs no quotes beside another separator.
    if (QByteArray(separator) != ",") {
        // The quoted field is parked as "@" so that the comma replacement below skips its comma.
        // It then goes back without quotes: with ";" the last record becomes "Bob;;Shelbyville,
        // IL;98765".
        bytes.replace("\"Shelbyville, IL\"", "@");
        bytes.replace(",", separator);
        bytes.replace("@", "Shelbyville, IL");
    }
    // This is done last, so the line break inside the quoted "1 Main St\nApt 2" also takes the
    // chosen line end, for example "\r\n".
    bytes.replace("\n", lineEnd);
    return bytes;
}

} // namespace

// Each layout is opened, saved onto itself and saved as a copy. Both files must match the bytes
// read, with no message and no change left pending.
TEST_F(MergeEditorCsvTest, ASpreadsheetFileShowsItsColumnNamesAndSavesBackByteForByte) {
    const struct {
        const char* name;
        QString file;
        QByteArray bytes;
    } cases[] = {
        {"comma", "addresses.csv", addressList(",", "\r\n")},
        {"semicolon", "addresses.csv", addressList(";", "\r\n")},
        {"tab", "addresses.tsv", addressList("\t", "\r\n")},
        {"comma, line feeds, no last line end", "addresses.csv", addressList(",", "\n", false)},
        {"semicolon, UTF-8 with a mark", "marked.csv",
         "\xEF\xBB\xBFname;city\r\n\"Z\xC3\xBCrich; Old Town\";Gen\xC3\xA8ve\r\n"},
        {"tab, Windows-1252", "western.tsv", "name\tcity\r\nAnn\tZ\xFCrich\r\n"},
    };
    // One window serves all cases. prompts.shown is cleared at the end of each pass, so the
    // message checks only see that case's prompts.
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path(c.file), c.bytes);
        openThroughDialog(path(c.file));
        // Any message, such as a read failure, ends the test here, before later checks fail for
        // that reason.
        ASSERT_EQ(prompts.messages(), QStringList{});
        EXPECT_TRUE(namesColumns());
        // Row 0 holds the header line. It is hidden, not removed, so the first record is still row
        // 1.
        EXPECT_TRUE(grid()->isRowHidden(0)) << "the names are titles, not a record";
        // current() is (row, column), so (1, 0) is the first record's first cell.
        EXPECT_EQ(current(), QPoint(1, 0));
        // Opening a file is no edit, so no change is pending.
        EXPECT_EQ(merge->gridChanged(), 0);

        // Saving onto the opened file goes through the overwrite question, which saveThroughDialog
        // answers with Yes.
        saveThroughDialog(path(c.file));
        EXPECT_EQ(bytesOf(path(c.file)), c.bytes);
        // Several cases share the name "addresses.csv", so from the second of them on the copy
        // already exists and also gets the Yes answer.
        saveThroughDialog(path("copy-" + c.file));
        EXPECT_EQ(bytesOf(path("copy-" + c.file)), c.bytes);
        EXPECT_EQ(merge->gridChanged(), 0);
        // Clears the prompts seen so far, so the next case starts with none.
        prompts.shown.clear();
    }

    // The semicolon list is opened again to look at its titles and cell texts.
    writeFile(path("addresses.csv"), addressList(";", "\r\n"));
    openThroughDialog(path("addresses.csv"));
    // The file names only four columns, so the fifth column keeps "Field 5".
    EXPECT_EQ(titles(5), (QStringList{"name", "street", "city", "zip", "Field 5"}));
    // A named column still shows its "Field n" label as the tooltip.
    EXPECT_EQ(grid()->model()->headerData(1, Qt::Horizontal, Qt::ToolTipRole), "Field 2");
    // The edit box shows the current cell (1, 0), with the doubled quotes read back as single
    // ones.
    EXPECT_EQ(entry()->toPlainText(), "Ann \"Nan\" O'Neill");
    // The break inside the quoted field is held in the cell as "\r\n".
    EXPECT_EQ(cell(1, 1), "1 Main St\r\nApt 2");
    // The separator here is ";", so the comma stays inside the text of cell (2, 2).
    EXPECT_EQ(cell(2, 2), "Shelbyville, IL");
}

TEST_F(MergeEditorCsvTest, CellsAreQuotedWhereTheSeparatorAQuoteOrALineBreakNeedsIt) {
    open();
    writeFile(path("addresses.csv"), addressList(";", "\r\n"));
    openThroughDialog(path("addresses.csv"));
    // Cell (2, 1) is Bob's empty street.
    clickCell(2, 1);
    // "\r" is Ctrl+Enter, a hard return. The text now holds the separator, quotes and a line
    // break, and each of these alone needs quotes around the field, with its quotes doubled.
    type("Elm; \"Corner\"\rBack door");
    clickCell(2, 2);
    // Ctrl+End moves the cursor to the end of the text, because a cell is shown with the cursor at
    // its start.
    QTest::keyClick(entry(), Qt::Key_End, Qt::ControlModifier);
    // The appended text brings no separator, quote or break, so "Shelbyville, IL (west)" is
    // written bare.
    type(" (west)");
    saveThroughDialog(path("addresses.csv"));
    EXPECT_EQ(bytesOf(path("addresses.csv")),
              "name;street;city;zip\r\n"
              "\"Ann \"\"Nan\"\" O'Neill\";\"1 Main St\r\nApt 2\";Springfield;01234\r\n"
              "Bob;\"Elm; \"\"Corner\"\"\r\nBack door\";Shelbyville, IL (west);98765\r\n");
    // A save that succeeds leaves no change pending.
    EXPECT_EQ(merge->gridChanged(), 0);
}

TEST_F(MergeEditorCsvTest, TheUserSwitchesTheColumnNamesAndCanUndoIt) {
    open();
    // Names and data alike: the first line reads as names until the user says otherwise.
    const QByteArray bytes = "Ann,Main St\r\nBob,Elm St\r\n";
    writeFile(path("people.csv"), bytes);
    openThroughDialog(path("people.csv"));
    // The steps below rely on the first line being read as names.
    ASSERT_TRUE(namesColumns());
    EXPECT_EQ(titles(2), (QStringList{"Ann", "Main St"}));
    // With row 0 hidden, the edit box shows row 1's first cell.
    EXPECT_EQ(entry()->toPlainText(), "Bob");

    // Switching off shows row 0 as a record again, and the titles go back to "Field n".
    command("mnuEditorColumnNames")->trigger();
    EXPECT_FALSE(namesColumns());
    EXPECT_FALSE(grid()->isRowHidden(0));
    EXPECT_EQ(titles(2), (QStringList{"Field 1", "Field 2"}));
    clickCell(0, 0);
    EXPECT_EQ(entry()->toPlainText(), "Ann");
    // The switch changes only how the file is shown, so the save writes the same bytes.
    saveThroughDialog(path("people.csv"));
    EXPECT_EQ(bytesOf(path("people.csv")), bytes) << "the first line stays the first line";

    // Ctrl+Z undoes the switch. The current cell moves off the hidden row 0 onto row 1.
    QTest::keyClick(entry(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(namesColumns());
    EXPECT_TRUE(grid()->isRowHidden(0));
    EXPECT_EQ(current(), QPoint(1, 0)) << "the names are no cell to stand on";

    // Numbers are no names: a file of figures starts without them, and the user names them.
    writeFile(path("figures.csv"), "1,2\r\n3,4\r\n");
    // The first line "1,2" holds only numbers, so the switch starts off and row 0 is the current
    // row.
    openThroughDialog(path("figures.csv"));
    EXPECT_FALSE(namesColumns());
    EXPECT_EQ(current(), QPoint(0, 0));
    // Switching it on by hand takes "1" and "2" as titles and moves the current cell to row 1.
    command("mnuEditorColumnNames")->trigger();
    EXPECT_EQ(titles(2), (QStringList{"1", "2"}));
    EXPECT_EQ(current(), QPoint(1, 0));
}

TEST_F(MergeEditorCsvTest, AnyGridSavedUnderACsvNameIsCsvAndANameWithoutSuffixKeepsTheKind) {
    open();
    // This grid has no file. Its second field's comma needs quotes in the comma layout but none in
    // the tab layout.
    fillRow(0, {"Jo", "Main St, 4"});
    fillRow(1, {"Al"});
    saveThroughDialog(path("typed.csv"));
    // Only the typed fields are written, with a comma and "\r\n": "Al," keeps its empty second
    // field.
    EXPECT_EQ(bytesOf(path("typed.csv")), "Jo,\"Main St, 4\"\r\nAl,\r\n");
    saveThroughDialog(path("typed.tsv"));
    EXPECT_EQ(bytesOf(path("typed.tsv")), "Jo\tMain St, 4\r\nAl\t\r\n");
    // Once the grid is CSV, Save As offers CSV files first and then text files. A grid without a
    // file gets the text-only filter.
    EXPECT_EQ(prompts.shown.back().filter, "CSV files (*.csv *.tsv);;Text Files (*.txt)");

    writeFile(path("addresses.csv"), addressList(";", "\r\n"));
    openThroughDialog(path("addresses.csv"));
    // "again" has no suffix, so the file is written as again.csv, in the semicolon layout of the
    // file that was opened.
    saveThroughDialog(path("again"));
    EXPECT_EQ(bytesOf(path("again.csv")), addressList(";", "\r\n"));
    // The same records as the system's own text file.
    saveThroughDialog(path("again.txt"));
    // Saving under .txt writes the quoted merge layout, nine quoted fields per row. The header
    // line is written as a record too.
    EXPECT_TRUE(
        bytesOf(path("again.txt"))
            .startsWith("\"name\",\"street\",\"city\",\"zip\",\"\",\"\",\"\",\"\",\"\"\r\n"));
}

TEST_F(MergeEditorCsvTest, AFileWithMoreThanNineColumnsKeepsThemAll) {
    open();
    const QByteArray bytes = "a,b,c,d,e,f,g,h,i,j,k,l\r\n1,2,3,4,5,6,7,8,9,10,11,12\r\n";
    writeFile(path("wide.csv"), bytes);
    openThroughDialog(path("wide.csv"));
    // The file has twelve columns, more than the nine merge fields, and all of them are shown.
    ASSERT_EQ(grid()->model()->columnCount(), 12);
    EXPECT_EQ(cell(1, 11), "12");
    // Column 11 gets the same width as column 0.
    EXPECT_EQ(grid()->columnWidth(11), grid()->columnWidth(0));
    saveThroughDialog(path("wide.csv"));
    EXPECT_EQ(bytesOf(path("wide.csv")), bytes);
}

TEST_F(MergeEditorCsvTest, ASaveThatFailsInAReadOnlyFolderSaysSoAndKeepsTheOldFile) {
    // ReadOnlyFolder gives a folder that can be locked against writing.
    ReadOnlyFolder folder;
    const QByteArray bytes = addressList(",", "\r\n");
    ASSERT_TRUE(folder.put("addresses.csv", bytes));
    // lock() returns false when this user can still write into the folder, and the test is then
    // skipped.
    if (!folder.lock())
        GTEST_SKIP() << "this user writes into any folder";
    open();
    openThroughDialog(folder.filePath("addresses.csv"));
    // Typing X into the first record gives the save a change to write.
    type("X");
    saveThroughDialog(folder.filePath("addresses.csv"));
    ASSERT_EQ(prompts.messages().size(), 2); // the overwrite question, then the failure
    EXPECT_TRUE(prompts.messages()[1].startsWith("The file "));
    EXPECT_TRUE(prompts.messages()[1].contains("cannot be saved: "));
    // After a failed save the change is still pending.
    EXPECT_EQ(merge->gridChanged(), 1) << "the changes are still to be saved";
    // Calling saveFile directly fails as well.
    EXPECT_FALSE(merge->saveFile(folder.filePath("addresses.csv")));
    // Neither save touched the old file, and no other file was left beside it.
    EXPECT_EQ(bytesOf(folder.filePath("addresses.csv")), bytes);
    // The folder holds only the original file.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"addresses.csv"});
}
