// The man page of the batch printer: built with the program, every option of its --help in it,
// and troff that man reads without a warning.
#include "cli/ManPage.h"
#include "cli/BatchOptions.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

// Reads the man page the build wrote at the path the build defines; a missing or unreadable file
// gives an empty string, which the first assertion reports along with that path.
QString builtManPage() {
    QFile file(QStringLiteral(PRESSFOLIO_PRINT_MAN_PAGE));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TEST(ManPage, TheBuildWritesItFromTheOptionListOfTheHelp) {
    const QString page = builtManPage();
    ASSERT_FALSE(page.isEmpty()) << PRESSFOLIO_PRINT_MAN_PAGE;
    // The file on disk must match ManPage::text() exactly, so the built page and the code that
    // makes it cannot drift apart.
    EXPECT_EQ(page, ManPage::text());
    EXPECT_TRUE(page.startsWith(".TH PRESSFOLIO\\-PRINT 1 "));
    for (const char* section : {".SH NAME", ".SH SYNOPSIS", ".SH OPTIONS", ".SH \"EXIT STATUS\""})
        EXPECT_TRUE(page.contains(QLatin1String(section))) << section;
    for (const BatchOptions::Option& option : BatchOptions::all()) {
        for (const char* name : option.names) {
            const QString spelled = BatchOptions::spelling(QString::fromLatin1(name));
            // Every spelling of every option must appear escaped and set in bold between \fB and
            // \fR.
            EXPECT_TRUE(page.contains(QStringLiteral("\\fB%1\\fR").arg(ManPage::escaped(spelled))))
                << spelled.toStdString();
        }
        // Only the first character is tested: an empty value name means the option takes no value,
        // so nothing is looked for.
        if (*option.valueName) {
            EXPECT_TRUE(page.contains(ManPage::escaped(QString::fromLatin1(option.valueName))))
                << option.valueName;
        }
        // The description's lines are joined with single spaces before escaping, so the page must
        // hold the whole description as one run of text.
        EXPECT_TRUE(page.contains(ManPage::escaped(option.description.join(u' '))))
            << option.names.front();
    }
}

TEST(ManPage, TroffCharactersInTextPrintAsThemselves) {
    EXPECT_EQ(ManPage::escaped("a-b"), "a\\-b");
    EXPECT_EQ(ManPage::escaped("C:\\labels"), "C:\\elabels");
    // A dot or quote opening a line gets \& in front so troff does not read the line as a request;
    // a dot elsewhere stays as it is.
    EXPECT_EQ(ManPage::escaped(".frm files\n'quoted' too"), "\\&.frm files\n\\&'quoted' too");
    EXPECT_EQ(ManPage::escaped("ends in ."), "ends in .");
}

TEST(ManPage, ManReadsItWithoutAWarningAndShowsEveryOption) {
    const QString groff = QStandardPaths::findExecutable(QStringLiteral("groff"));
    if (groff.isEmpty())
        GTEST_SKIP() << "groff is not installed";
    QProcess process;
    // No hyphenation, so every option stands whole in the text.
    // Plain text: no bold or underline by overstriking or escape sequences.
    process.start(groff,
                  {"-man", "-Tascii", "-ww", "-rHY=0", "-P-cbou", PRESSFOLIO_PRINT_MAN_PAGE});
    // A groff that hangs fails after 30 seconds instead of blocking the suite.
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    // With -ww groff reports its warnings on standard error, so an empty stream means no warning.
    EXPECT_EQ(process.readAllStandardError(), "");
    const QString shown = QString::fromUtf8(process.readAllStandardOutput());
    for (const BatchOptions::Option& option : BatchOptions::all())
        for (const char* name : option.names) {
            const QString spelled = BatchOptions::spelling(QString::fromLatin1(name));
            // The rendered text is searched for the plain spelling, not the escaped one.
            EXPECT_TRUE(shown.contains(spelled)) << spelled.toStdString();
        }
}
