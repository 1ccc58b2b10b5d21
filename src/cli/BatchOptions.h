// The command line of the batch printer: the form file, where the pages go, the import file,
// the number of sheets, crop marks, paper and resolution, the first label, printer offsets and
// the calibration sheet and label stock; or the request to list the printers or stocks.
#pragma once

#include "merge/ImportRecords.h"

#include <QPageSize>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <variant>
#include <vector>

struct BatchOptions {
    enum class Output { Pdf, Svg, Png, Printer };

    QString formFile;
    QString outputFile;
    QString printerName;
    Output output = Output::Pdf;
    QString importFile;
    // How the import file is read: CSV or not, its header line and the records printed.
    ImportSettings import;
    // "..." for as many sheets as the import file fills.
    QString sheetCount;
    bool cropMarks = false;
    QPageSize paper;
    // --paper was given; otherwise the design's paper is printed on.
    bool paperGiven = false;
    // --stock: the label stock whose sheet format and paper the run takes.
    QString stock;
    // --list-stocks: lists the stocks matching these words (all for none).
    bool listStocks = false;
    QString stockWords;
    int dotsPerInch = 300;
    // The first sheet's first label position (1 for the whole sheet).
    int firstLabel = 1;
    // Twips; moves everything on the page.
    QPointF offset;
    // Prints the calibration sheet of the form's sheet format instead of its labels.
    bool calibration = false;
    // Only lists the printers; nothing else is asked for.
    bool listPrinters = false;
    // Only shows the usage.
    bool help = false;

    // One option of the command line: its names without dashes (one letter is written "-o",
    // a word "--paper"), the name of its value (none for a switch) and the lines of its help.
    struct Option {
        std::vector<const char*> names;
        const char* valueName;
        QStringList description;
    };
    // Every option, as the command line is parsed and as the usage lists them.
    static const std::vector<Option>& all();
    // "-o" or "--paper".
    static QString spelling(const QString& name);

    // The ways the program is called, as the usage starts.
    static QString synopsis();
    // The synopsis, then every option with its help.
    static QString usage();
    // The arguments after the program's name in the file-name encoding, or why one cannot be
    // read in it.
    static std::variant<QStringList, QString> argumentsOf(int argc, const char* const* argv);
    // The options, or the reason the command line is not understood; `arguments` come after the
    // program's name and every option's value is taken as it stands.
    static std::variant<BatchOptions, QString> parse(const QStringList& arguments);
};
