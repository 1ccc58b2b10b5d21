// Reading the batch printer's command line.
#include "cli/BatchOptions.h"

#include "print/PngSurface.h"
#include "print/PrintRun.h"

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
        "  -o OUTPUT       .pdf (one file), .svg or .png (one file per page: OUTPUT-1.png ...)\n"
        "  -i IMPORT       the import file that fills the design's placeholders; - reads it\n"
        "                  from standard input\n"
        "  -n SHEETS|all   sheets to print; all (the default with -i) prints until the import\n"
        "                  file runs out, otherwise 1\n"
        "  --crop-marks    print crop marks around the labels\n"
        "  --paper         letter, legal, executive, a4 or a size such as 8.5x11in or 210x297mm;\n"
        "                  letter or a4 by the locale's measurement system\n"
        "  --printer NAME  print on the named printer (and keep the PDF when -o names one)\n"
        "  --dpi N         resolution of PNG pages, 300 unless told\n");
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
        const bool takesValue = argument == u"-o" || argument == u"-i" || argument == u"-n" ||
                                argument == u"--paper" || argument == u"--printer" ||
                                argument == u"--dpi";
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
        } else if (argument == u"--printer") {
            options.printerName = *value;
        } else if (argument == u"--dpi") {
            if (!isWholeNumber(*value, 20, 1200))
                return QStringLiteral("--dpi takes a resolution from 20 to 1200.");
            options.dotsPerInch = value->toInt();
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
    if (options.formFile.isEmpty())
        return QStringLiteral("No form file given.");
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
