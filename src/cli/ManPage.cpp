// Writing pressfolio-print(1).
#include "cli/ManPage.h"

#include "cli/BatchOptions.h"
#include "cli/BatchPrinter.h"

#include <QStringList>

namespace {

// \fB switches to bold and \fR back to roman; the text is escaped first, so its backslashes and
// dashes cannot change fonts.
QString bold(const QString& text) {
    return QStringLiteral("\\fB") + ManPage::escaped(text) + QStringLiteral("\\fR");
}

QString italic(const QString& text) {
    return QStringLiteral("\\fI") + ManPage::escaped(text) + QStringLiteral("\\fR");
}

// "-h, --help" in bold, then the value's name in italics.
QString optionHead(const BatchOptions::Option& option) {
    QStringList spelled;
    for (const char* name : option.names)
        spelled << bold(BatchOptions::spelling(QString::fromLatin1(name)));
    QString head = spelled.join(QStringLiteral(", "));
    // An empty `valueName` marks a switch, which gets no italic value name.
    if (*option.valueName)
        head += u' ' + italic(QString::fromLatin1(option.valueName));
    return head;
}

QString optionsSection() {
    QString section = QStringLiteral(".SH OPTIONS\n");
    for (const BatchOptions::Option& option : BatchOptions::all())
        section += QStringLiteral(".TP\n") + optionHead(option) + u'\n' +
                   ManPage::escaped(option.description.join(u' ')) + u'\n';
    return section;
}

// The usage's synopsis without its "Usage: ", its lines still aligned.
QString synopsisSection() {
    // Every line loses the same seven characters, so lines indented under the first keep their
    // alignment.
    const qsizetype usageWord = QStringLiteral("Usage: ").size();
    QStringList lines = BatchOptions::synopsis().trimmed().split(u'\n');
    for (QString& line : lines)
        line = line.mid(usageWord);
    // .nf stops roff from filling, so each synopsis line stays as written until .fi.
    return QStringLiteral(".SH SYNOPSIS\n.nf\n") + ManPage::escaped(lines.join(u'\n')) +
           QStringLiteral("\n.fi\n");
}

QString exitStatusSection() {
    const struct {
        int status;
        const char* meaning;
    } statuses[] = {
        {BatchPrinter::Printed, "Every page was printed."},
        {BatchPrinter::NotPrinted, "The run could not print, or printed only in part; the reason "
                                   "is written to standard error."},
        {BatchPrinter::UsageError, "The command line was not understood."},
    };
    QString section = QStringLiteral(".SH \"EXIT STATUS\"\n");
    for (const auto& status : statuses)
        section += QStringLiteral(".TP\n.B %1\n").arg(status.status) +
                   ManPage::escaped(QString::fromLatin1(status.meaning)) + u'\n';
    return section;
}

} // namespace

namespace ManPage {

// A backslash becomes \e and a dash becomes \-, so option spellings print as real minus signs. A
// line starting with "." or "'" would be read as a request, so it gets the zero-width \& in front;
// for example ".TP" becomes "\&.TP".
QString escaped(const QString& text) {
    QString troff;
    for (const QChar c : text) {
        if (c == u'\\')
            troff += QStringLiteral("\\e");
        else if (c == u'-')
            troff += QStringLiteral("\\-");
        else
            troff += c;
    }
    QStringList lines = troff.split(u'\n');
    for (QString& line : lines)
        if (line.startsWith(u'.') || line.startsWith(u'\''))
            line.prepend(QStringLiteral("\\&"));
    return lines.join(u'\n');
}

// The sections follow in the usual man page order: header and name, synopsis, description,
// options, exit status.
QString text() {
    return QStringLiteral(".TH PRESSFOLIO\\-PRINT 1 \"\" \"Pressfolio\" \"User Commands\"\n"
                          ".SH NAME\n"
                          "pressfolio\\-print \\- print sheets of labels and business cards "
                          "from a form file without a window\n") +
           synopsisSection() +
           QStringLiteral(".SH DESCRIPTION\n"
                          "Prints the labels of a form file made in the Pressfolio designer, "
                          "sheet by sheet, into a PDF, SVG or PNG file or on a printer, with "
                          "the placeholders of the design filled from the records of an import "
                          "file.\n") +
           optionsSection() + exitStatusSection();
}

} // namespace ManPage
