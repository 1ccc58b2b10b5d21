// The command line of the batch printer: the form file, where the pages go, the import file,
// the number of sheets, crop marks, paper and resolution.
#pragma once

#include <QPageSize>
#include <QString>
#include <QStringList>
#include <variant>

struct BatchOptions {
    enum class Output { Pdf, Svg, Png, Printer };

    QString formFile;
    QString outputFile;
    QString printerName;
    Output output = Output::Pdf;
    QString importFile;
    // "..." for as many sheets as the import file fills.
    QString sheetCount;
    bool cropMarks = false;
    QPageSize paper;
    int dotsPerInch = 300;

    static QString usage();
    // The options, or the reason the command line is not understood.
    static std::variant<BatchOptions, QString> parse(const QStringList& arguments);
};
