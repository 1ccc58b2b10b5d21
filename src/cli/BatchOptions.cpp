// Reading the batch printer's command line.
#include "cli/BatchOptions.h"

#include "print/PngSurface.h"
#include "print/PrintRun.h"
#include "print/PrinterOffset.h"
#include "print/QuotedValue.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSizeF>
#include <string_view>

namespace {

// A size in millimetres is held to the same 200 inches, which is 5080 mm.
constexpr double millimetresPerInch = 25.4;
// "-i -": the run opens its import file by name, and the system names standard input so.
const QString standardInput = QStringLiteral("/dev/stdin");

// letter, legal, executive, a4, or a size such as 8.5x11in or 210x297mm.
std::optional<QPageSize> paperNamed(const QString& name) {
    // Case does not matter, so "A4" and "Letter" are found too.
    const QString lower = name.toLower();
    if (lower == u"letter")
        return QPageSize(QPageSize::Letter);
    if (lower == u"legal")
        return QPageSize(QPageSize::Legal);
    // Qt's Executive is 7.5 x 10 in; the Executive format is laid out for 7.25 x 10.5 in.
    if (lower == u"executive")
        return QPageSize(QPageSize::ExecutiveStandard);
    if (lower == u"a4")
        return QPageSize(QPageSize::A4);
    // The text is lower-cased before it is matched, so "210X297MM" also works. Two unsigned
    // decimals are joined by x and share one unit. "8.5 x 11in", ".5x11in" and "210mmx297mm" do
    // not match.
    static const QRegularExpression size(
        QStringLiteral("^(\\d+(?:\\.\\d+)?)x(\\d+(?:\\.\\d+)?)(in|mm)$"));
    const QRegularExpressionMatch match = size.match(lower);
    if (!match.hasMatch())
        return std::nullopt;
    const double width = match.captured(1).toDouble();
    const double height = match.captured(2).toDouble();
    const QPageSize::Unit unit =
        match.captured(3) == u"in" ? QPageSize::Inch : QPageSize::Millimeter;
    // Nothing larger than 200 inches a side is paper.
    const double limit = unit == QPageSize::Inch ? 200 : 200 * millimetresPerInch;
    // A side of 0, as in "0x11in", or one over the limit, as in "201x10in", gives no value.
    if (width <= 0 || height <= 0 || width > limit || height > limit)
        return std::nullopt;
    // ExactMatch keeps the size as given instead of taking a nearby standard size, and the
    // argument as typed becomes the page size's name.
    return QPageSize(QSizeF(width, height), unit, name, QPageSize::ExactMatch);
}

// This is the paper when --paper is not given: A4 where the system locale measures in metric,
// Letter for either imperial system.
QPageSize localePaper() {
    return QLocale::system().measurementSystem() == QLocale::MetricSystem
               ? QPageSize(QPageSize::A4)
               : QPageSize(QPageSize::Letter);
}

// Only the suffix decides, in any case, so "out.PDF" is a PDF. Any other suffix, or none, gives no
// value, and parse turns that into an error.
std::optional<BatchOptions::Output> outputKind(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"pdf")
        return BatchOptions::Output::Pdf;
    if (suffix == u"svg")
        return BatchOptions::Output::Svg;
    if (suffix == u"png")
        return BatchOptions::Output::Png;
    return std::nullopt;
}

// The first bytes of an argument with every byte that is not printable ASCII as an escape.
QString escapedBytes(const QByteArray& bytes) {
    // At most QuotedValue::mostCharacters bytes are shown. Backslash and double quote are escaped
    // as well as unprintable bytes, because the text is shown inside quotes. A byte E9 shows as
    // \xe9.
    QString shown;
    for (const char c : bytes.left(QuotedValue::mostCharacters)) {
        const uchar byte = uchar(c);
        shown += byte >= 0x20 && byte < 0x7f && byte != '\\' && byte != '"'
                     ? QString(QLatin1Char(c))
                     : QStringLiteral("\\x%1").arg(uint(byte), 2, 16, QLatin1Char('0'));
    }
    return shown;
}

// A text toInt cannot read, such as "2.0" or "ten", is refused, as is a value outside least to
// most. Both ends are allowed.
bool isWholeNumber(const QString& text, int least, int most) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= least && value <= most;
}

} // namespace

// This one table both registers the options with the parser and writes the help text, so an entry
// added here is accepted and listed alike. An empty value name marks an option that takes no
// value.
const std::vector<BatchOptions::Option>& BatchOptions::all() {
    static const std::vector<Option> options{
        {{"o"}, "OUTPUT", {".pdf (one file), .svg or .png (one file per page: OUTPUT-1.png ...)"}},
        {{"i"},
         "IMPORT",
         {"the import file that fills the design's placeholders; - reads it",
          "from standard input"}},
        {{"n"},
         "SHEETS|all",
         {"sheets to print; all (the default with -i) prints until the import",
          "file runs out, otherwise 1"}},
        {{"csv"},
         "",
         {"read the import file as spreadsheet CSV (comma, semicolon or tab),",
          "as for files named *.csv or *.tsv"}},
        {{"header"},
         "",
         {"the import file's first line holds column names and is not printed",
          "(found by itself in CSV files whose first line is names)"}},
        {{"no-header"}, "", {"the import file's first line is a record, never column names"}},
        {{"records"},
         "LIST",
         {"print only these records of the import file, such as 5-12,20;",
          "labels are numbered by the records printed"}},
        {{"crop-marks"}, "", {"print crop marks around the labels"}},
        {{"paper"},
         "NAME|WxH(in|mm)",
         {"letter, legal, executive, a4 or a size such as 8.5x11in or 210x297mm;",
          "the design's paper unless told (letter for a design in inches, a4",
          "in millimetres, when it names none)"}},
        {{"printer"},
         "NAME",
         {"print on the named CUPS printer (and keep the PDF when -o names one)"}},
        {{"dpi"}, "N", {"resolution of PNG pages, 300 unless told"}},
        {{"first"},
         "N",
         {"start at label N of the first sheet, counted row by row, for a",
          "half-used sheet: the labels before it stay empty and take no record"}},
        {{"offset-x"},
         "LENGTH",
         {"move everything printed right by LENGTH, such as 1.5mm, -0.02in,",
          "0.1cm or 0 (at most an inch), for a printer that feeds off"}},
        {{"offset-y"}, "LENGTH", {"move everything printed down by LENGTH, as --offset-x"}},
        {{"calibration"},
         "",
         {"print a calibration sheet instead of the labels: a crosshair on",
          "every label corner of the form's sheet format, ticked every mm"}},
        {{"list-printers"}, "", {"list the printers CUPS offers, one a line"}},
        {{"stock"},
         "NUMBER",
         {"print on the label stock of that product number, such as 5160 or",
          "\"Avery L7163\": its sheet format and paper replace the design's"}},
        {{"list-stocks"},
         "",
         {"list the label stocks matching the words after it (number, maker,",
          "description or size), one a line with size and labels per sheet"}},
        {{"h", "help"}, "", {"show this help"}},
    };
    return options;
}

// One-letter names take one dash and longer names take two, as in -o and --offset-x.
QString BatchOptions::spelling(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

QString BatchOptions::synopsis() {
    return QStringLiteral(
        "Usage: pressfolio-print FORM.frm -o OUTPUT [-i IMPORT] [-n SHEETS|all] [--crop-marks]\n"
        "                        [--paper NAME|WxH(in|mm)] [--printer NAME] [--dpi N]\n"
        "                        [--first N] [--offset-x LENGTH] [--offset-y LENGTH]\n"
        "                        [--stock \"[MAKER] NUMBER\"]\n"
        "       pressfolio-print FORM.frm -o OUTPUT|--printer NAME --calibration [offsets]\n"
        "       pressfolio-print --list-printers\n"
        "       pressfolio-print --list-stocks [WORDS]\n");
}

QString BatchOptions::usage() {
    QString text = synopsis();
    // Descriptions start in this column, or on a line of their own after a long option.
    constexpr qsizetype column = 18;
    const QString indent(column, QLatin1Char(' '));
    for (const Option& option : all()) {
        QStringList spelled;
        for (const char* name : option.names)
            spelled << spelling(QString::fromLatin1(name));
        QString head = QStringLiteral("  ") + spelled.join(QStringLiteral(", "));
        // A value name, when there is one, follows the option's names, as in "  -o OUTPUT".
        if (*option.valueName)
            head += QLatin1Char(' ') + QString::fromLatin1(option.valueName);
        // "  -o OUTPUT" is 11 characters and is padded to the column. "  --offset-x LENGTH" is 19
        // characters, so it ends its line, and the description starts on the next line, indented.
        text +=
            head.size() < column ? head.leftJustified(column) : head + QLatin1Char('\n') + indent;
        // Each further line of a description is indented to the same column.
        text += option.description.join(QLatin1Char('\n') + indent) + QLatin1Char('\n');
    }
    return text;
}

// argv[0], the program's name, is skipped. The first argument that does not come back byte for
// byte after decoding and encoding stops the work, with a message showing its bytes.
std::variant<QStringList, QString> BatchOptions::argumentsOf(int argc, const char* const* argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        const QString argument = QFile::decodeName(bytes);
        // A name the file-name encoding cannot give back would open, or write, another file.
        if (QFile::encodeName(argument) != bytes)
            return QStringLiteral("The argument \"%1\" is not in the encoding of file names here "
                                  "(UTF-8); rename the file or give its name in UTF-8.")
                .arg(escapedBytes(bytes));
        arguments << argument;
    }
    return arguments;
}

// Returns the options, or a message for the user when the command line cannot be used.
std::variant<BatchOptions, QString> BatchOptions::parse(const QStringList& arguments) {
    QCommandLineParser parser;
    // With compacted short options, a single dash makes each following letter an option of its
    // own, so long names such as --csv need two dashes.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    for (const Option& option : all()) {
        QStringList names;
        for (const char* name : option.names)
            names << QString::fromLatin1(name);
        parser.addOption(QCommandLineOption(names, option.description.join(QLatin1Char(' ')),
                                            QString::fromLatin1(option.valueName)));
    }
    // The parser takes the program's name first; every value is taken as it stands, also one
    // that starts with a dash.
    if (!parser.parse(QStringList{QStringLiteral("pressfolio-print")} + arguments))
        return parser.errorText();
    BatchOptions options;
    // The locale's paper stays unless --paper names another, and paperGiven records whether it was
    // named.
    options.paper = localePaper();
    options.help = parser.isSet(QStringLiteral("help"));
    // Help returns before any value is checked, so -h still shows the help beside wrong options.
    if (options.help)
        return options;
    const auto valueOf = [&](const char* name) { return parser.value(QString::fromLatin1(name)); };
    const auto isSet = [&](const char* name) { return parser.isSet(QString::fromLatin1(name)); };
    if (isSet("o"))
        options.outputFile = valueOf("o");
    if (isSet("i"))
        options.importFile = valueOf("i") == u"-" ? standardInput : valueOf("i");
    if (isSet("n")) {
        const QString value = valueOf("n");
        // Only "all" or a whole number from 1 to PrintRun::sheetCountLimit passes.
        if (value != u"all" && !isWholeNumber(value, 1, PrintRun::sheetCountLimit))
            return QStringLiteral("-n takes a number of sheets or all, not %1.")
                .arg(QuotedValue::quoted(value));
        // "all" is stored as "...", the same text the default gets below when an import file is
        // given.
        options.sheetCount = value == u"all" ? QStringLiteral("...") : value;
    }
    if (isSet("header") && isSet("no-header"))
        return QStringLiteral("--header and --no-header cannot both be given.");
    // import.header is set only when one of the two options is given; otherwise it keeps the
    // default of ImportSettings.
    if (isSet("header") || isSet("no-header"))
        options.import.header = isSet("header");
    if (isSet("csv"))
        options.import.kind = ImportSettings::Kind::Csv;
    if (isSet("records")) {
        QString why;
        const std::optional<RecordSelection> records =
            RecordSelection::parse(valueOf("records"), &why);
        // The reason filled in by RecordSelection::parse follows the option's name, as in
        // "--records: ...".
        if (!records)
            return QStringLiteral("--records: %1.").arg(why);
        options.import.records = *records;
    }
    if (isSet("paper")) {
        const std::optional<QPageSize> paper = paperNamed(valueOf("paper"));
        if (!paper)
            return QStringLiteral("Unknown paper %1.").arg(QuotedValue::quoted(valueOf("paper")));
        options.paper = *paper;
        options.paperGiven = true;
    }
    if (isSet("stock"))
        options.stock = valueOf("stock");
    if (isSet("printer"))
        options.printerName = valueOf("printer");
    // The value is range-checked as a whole number before toInt reads it, so dotsPerInch is always
    // from 20 to 1200. --first below works the same way.
    if (isSet("dpi")) {
        if (!isWholeNumber(valueOf("dpi"), 20, 1200))
            return QStringLiteral("--dpi takes a resolution from 20 to 1200.");
        options.dotsPerInch = valueOf("dpi").toInt();
    }
    if (isSet("first")) {
        if (!isWholeNumber(valueOf("first"), 1, PrintRun::mostLabelPositions))
            return QStringLiteral("--first takes a label position from 1 to %1, not %2.")
                .arg(PrintRun::mostLabelPositions)
                .arg(QuotedValue::quoted(valueOf("first")));
        options.firstLabel = valueOf("first").toInt();
    }
    // Both offsets share one check. PrinterOffset::parseLength returns twips, and the name's text,
    // not its pointer, picks x or y.
    for (const char* name : {"offset-x", "offset-y"}) {
        if (!isSet(name))
            continue;
        const std::optional<double> twips = PrinterOffset::parseLength(valueOf(name));
        if (!twips)
            return QStringLiteral("%1 takes a length with its unit of at most an inch, such "
                                  "as 1.5mm or -0.02in, or 0, not %2.")
                .arg(spelling(QString::fromLatin1(name)), QuotedValue::quoted(valueOf(name)));
        (name == std::string_view("offset-x") ? options.offset.rx() : options.offset.ry()) = *twips;
    }
    // These flags take no value, and the checks below depend on them.
    options.calibration = isSet("calibration");
    options.listPrinters = isSet("list-printers");
    options.cropMarks = isSet("crop-marks");
    options.listStocks = isSet("list-stocks");
    const QStringList positional = parser.positionalArguments();
    if (options.listStocks) {
        // optionNames holds every option given, --list-stocks included, so a second option is
        // refused. The positional words become the search text.
        if (parser.optionNames().size() > 1)
            return QStringLiteral("--list-stocks takes no other options.");
        options.stockWords = positional.join(QLatin1Char(' '));
        return options;
    }
    // At most one positional argument, the form file. With none, formFile stays empty, and only
    // --list-printers gets past the check below.
    if (positional.size() > 1)
        return QStringLiteral("Only one form file can be printed at a time.");
    if (!positional.isEmpty())
        options.formFile = positional.front();
    if (options.listPrinters) {
        // Here a form file counts as well, so --list-printers must stand alone.
        if (parser.optionNames().size() + positional.size() > 1)
            return QStringLiteral("--list-printers takes no other options.");
        return options;
    }
    if (options.formFile.isEmpty())
        return QStringLiteral("No form file given.");
    // Calibration prints a sheet of its own. An import file, a sheet count, a first label other
    // than 1 or crop marks is refused rather than ignored.
    if (options.calibration && (!options.importFile.isEmpty() || !options.sheetCount.isEmpty() ||
                                options.firstLabel != 1 || options.cropMarks))
        return QStringLiteral("--calibration prints one sheet of its own: leave out -i, -n, "
                              "--first and --crop-marks.");
    // A run must print somewhere: to a file, to a printer, or to both when the file is a PDF.
    if (options.outputFile.isEmpty() && options.printerName.isEmpty())
        return QStringLiteral("No output given: -o OUTPUT or --printer NAME.");
    if (!options.outputFile.isEmpty()) {
        const std::optional<Output> kind = outputKind(options.outputFile);
        if (!kind)
            return QStringLiteral("The output must end in .pdf, .svg or .png.");
        options.output = *kind;
        // Beside --printer, only a PDF file may be kept as well.
        if (!options.printerName.isEmpty() && options.output != Output::Pdf)
            return QStringLiteral("With --printer the output, if any, must be a .pdf file.");
    } else {
        // Without -o the output is the printer named by --printer, which the check above makes
        // sure of.
        options.output = Output::Printer;
    }
    // Without -n, a run with an import file prints until the file runs out, and a run without one
    // prints a single sheet.
    if (options.sheetCount.isEmpty())
        options.sheetCount =
            options.importFile.isEmpty() ? QStringLiteral("1") : QStringLiteral("...");
    // Comparing with a fresh ImportSettings catches any of --csv, --header, --no-header or
    // --records given without -i.
    if (options.importFile.isEmpty() && options.import != ImportSettings())
        return QStringLiteral("--csv, --header, --no-header and --records need an import file "
                              "(-i).");
    // Only an explicit -n all can reach this, since the default above never gives "..." without an
    // import file.
    if (options.sheetCount == u"..." && options.importFile.isEmpty())
        return QStringLiteral("-n all needs an import file (-i).");
    // PNG output is checked against PngSurface's budget with the paper and resolution as parsed
    // here, and PngSurface gives the message.
    if (options.output == Output::Png) {
        if (std::optional<QString> refusal =
                PngSurface::overBudget(options.paper, options.dotsPerInch))
            return *refusal;
    }
    return options;
}
