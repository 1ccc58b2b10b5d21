// Reading the batch printer's command line.
#include "cli/BatchOptions.h"

#include "print/PngSurface.h"
#include "print/PrintRun.h"
#include "print/PrinterOffset.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSizeF>

namespace {

constexpr double millimetresPerInch = 25.4;
// "-i -": the run opens its import file by name, and the system names standard input so.
const QString standardInput = QStringLiteral("/dev/stdin");

// letter, legal, executive, a4, or a size such as 8.5x11in or 210x297mm.
std::optional<QPageSize> paperNamed(const QString& name) {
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
    if (width <= 0 || height <= 0 || width > limit || height > limit)
        return std::nullopt;
    return QPageSize(QSizeF(width, height), unit, name, QPageSize::ExactMatch);
}

QPageSize localePaper() {
    return QLocale::system().measurementSystem() == QLocale::MetricSystem
               ? QPageSize(QPageSize::A4)
               : QPageSize(QPageSize::Letter);
}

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

bool isWholeNumber(const QString& text, int least, int most) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= least && value <= most;
}

} // namespace

QString BatchOptions::usage() {
    return QStringLiteral(
        "Usage: pressfolio-print FORM.frm -o OUTPUT [-i IMPORT] [-n SHEETS|all] [--crop-marks]\n"
        "                        [--paper NAME|WxH(in|mm)] [--printer NAME] [--dpi N]\n"
        "                        [--first N] [--offset-x LENGTH] [--offset-y LENGTH]\n"
        "                        [--stock \"[MAKER] NUMBER\"]\n"
        "       pressfolio-print FORM.frm -o OUTPUT|--printer NAME --calibration [offsets]\n"
        "       pressfolio-print --list-printers\n"
        "       pressfolio-print --list-stocks [WORDS]\n"
        "  -o OUTPUT       .pdf (one file), .svg or .png (one file per page: OUTPUT-1.png ...)\n"
        "  -i IMPORT       the import file that fills the design's placeholders; - reads it\n"
        "                  from standard input\n"
        "  -n SHEETS|all   sheets to print; all (the default with -i) prints until the import\n"
        "                  file runs out, otherwise 1\n"
        "  --crop-marks    print crop marks around the labels\n"
        "  --paper         letter, legal, executive, a4 or a size such as 8.5x11in or 210x297mm;\n"
        "                  the design's paper unless told (letter for a design in inches, a4\n"
        "                  in millimetres, when it names none)\n"
        "  --printer NAME  print on the named CUPS printer (and keep the PDF when -o names one)\n"
        "  --dpi N         resolution of PNG pages, 300 unless told\n"
        "  --first N       start at label N of the first sheet, counted row by row, for a\n"
        "                  half-used sheet: the labels before it stay empty and take no record\n"
        "  --offset-x LENGTH, --offset-y LENGTH\n"
        "                  move everything printed right (down) by LENGTH, such as 1.5mm,\n"
        "                  -0.02in or 0.1cm (at most an inch), for a printer that feeds off\n"
        "  --calibration   print a calibration sheet instead of the labels: a crosshair on\n"
        "                  every label corner of the form's sheet format, ticked every mm\n"
        "  --list-printers list the printers CUPS offers, one a line\n"
        "  --stock NUMBER  print on the label stock of that product number, such as 5160 or\n"
        "                  \"Avery L7163\": its sheet format and paper replace the design's\n"
        "  --list-stocks [WORDS]\n"
        "                  list the label stocks matching the words (number, maker,\n"
        "                  description or size), one a line with size and labels per sheet\n");
}

std::variant<BatchOptions, QString> BatchOptions::parse(const QStringList& arguments) {
    BatchOptions options;
    options.paper = localePaper();
    const auto valueOf = [&](qsizetype& i) -> std::optional<QString> {
        if (i + 1 >= arguments.size())
            return std::nullopt;
        return arguments[++i];
    };
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const bool takesValue =
            argument == u"-o" || argument == u"-i" || argument == u"-n" || argument == u"--paper" ||
            argument == u"--printer" || argument == u"--dpi" || argument == u"--first" ||
            argument == u"--offset-x" || argument == u"--offset-y" || argument == u"--stock";
        std::optional<QString> value;
        if (takesValue && !(value = valueOf(i)))
            return QStringLiteral("%1 needs a value.").arg(argument);
        if (argument == u"-o") {
            options.outputFile = *value;
        } else if (argument == u"-i") {
            options.importFile = *value == u"-" ? standardInput : *value;
        } else if (argument == u"-n") {
            if (*value != u"all" && !isWholeNumber(*value, 1, PrintRun::sheetCountLimit))
                return QStringLiteral("-n takes a number of sheets or all, not \"%1\".")
                    .arg(*value);
            options.sheetCount = *value == u"all" ? QStringLiteral("...") : *value;
        } else if (argument == u"--paper") {
            const std::optional<QPageSize> paper = paperNamed(*value);
            if (!paper)
                return QStringLiteral("Unknown paper \"%1\".").arg(*value);
            options.paper = *paper;
            options.paperGiven = true;
        } else if (argument == u"--stock") {
            options.stock = *value;
        } else if (argument == u"--list-stocks") {
            options.listStocks = true;
            if (i + 1 < arguments.size() && !arguments[i + 1].startsWith(u'-'))
                options.stockWords = arguments[++i];
        } else if (argument == u"--printer") {
            options.printerName = *value;
        } else if (argument == u"--dpi") {
            if (!isWholeNumber(*value, 20, 1200))
                return QStringLiteral("--dpi takes a resolution from 20 to 1200.");
            options.dotsPerInch = value->toInt();
        } else if (argument == u"--first") {
            if (!isWholeNumber(*value, 1, PrintRun::mostLabelPositions))
                return QStringLiteral("--first takes a label position from 1 to %1, not \"%2\".")
                    .arg(PrintRun::mostLabelPositions)
                    .arg(*value);
            options.firstLabel = value->toInt();
        } else if (argument == u"--offset-x" || argument == u"--offset-y") {
            const std::optional<double> twips = PrinterOffset::parseLength(*value);
            if (!twips)
                return QStringLiteral("%1 takes a length with its unit of at most an inch, such "
                                      "as 1.5mm or -0.02in, not \"%2\".")
                    .arg(argument, *value);
            (argument == u"--offset-x" ? options.offset.rx() : options.offset.ry()) = *twips;
        } else if (argument == u"--calibration") {
            options.calibration = true;
        } else if (argument == u"--list-printers") {
            options.listPrinters = true;
        } else if (argument == u"--crop-marks") {
            options.cropMarks = true;
        } else if (argument.startsWith(u'-') && argument.size() > 1) {
            return QStringLiteral("Unknown option %1.").arg(argument);
        } else if (options.formFile.isEmpty()) {
            options.formFile = argument;
        } else {
            return QStringLiteral("Only one form file can be printed at a time.");
        }
    }
    if (options.listPrinters) {
        if (arguments.size() > 1)
            return QStringLiteral("--list-printers takes no other options.");
        return options;
    }
    if (options.listStocks) {
        if (arguments.size() > (options.stockWords.isEmpty() ? 1 : 2))
            return QStringLiteral("--list-stocks takes no other options.");
        return options;
    }
    if (options.formFile.isEmpty())
        return QStringLiteral("No form file given.");
    if (options.calibration && (!options.importFile.isEmpty() || !options.sheetCount.isEmpty() ||
                                options.firstLabel != 1 || options.cropMarks))
        return QStringLiteral("--calibration prints one sheet of its own: leave out -i, -n, "
                              "--first and --crop-marks.");
    if (options.outputFile.isEmpty() && options.printerName.isEmpty())
        return QStringLiteral("No output given: -o OUTPUT or --printer NAME.");
    if (!options.outputFile.isEmpty()) {
        const std::optional<Output> kind = outputKind(options.outputFile);
        if (!kind)
            return QStringLiteral("The output must end in .pdf, .svg or .png.");
        options.output = *kind;
        if (!options.printerName.isEmpty() && options.output != Output::Pdf)
            return QStringLiteral("With --printer the output, if any, must be a .pdf file.");
    } else {
        options.output = Output::Printer;
    }
    if (options.sheetCount.isEmpty())
        options.sheetCount =
            options.importFile.isEmpty() ? QStringLiteral("1") : QStringLiteral("...");
    if (options.sheetCount == u"..." && options.importFile.isEmpty())
        return QStringLiteral("-n all needs an import file (-i).");
    if (options.output == Output::Png) {
        if (std::optional<QString> refusal =
                PngSurface::overBudget(options.paper, options.dotsPerInch))
            return *refusal;
    }
    return options;
}
