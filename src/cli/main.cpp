// The batch printer: prints a form file's sheets without a window.
#include "base/FontSubstitutes.h"
#include "cli/BatchOptions.h"
#include "cli/BatchPrinter.h"
#include "cli/ConsolePrompts.h"
#include "cli/StandardOutput.h"

#include <QGuiApplication>
#include <QHashFunctions>
#include <cstdio>
#include <variant>

namespace {

BatchPrinter::ExitStatus usageError(const QString& reason) {
    ConsolePrompts::tell(reason);
    std::fputs(BatchOptions::usage().toLocal8Bit().constData(), stderr);
    return BatchPrinter::UsageError;
}

} // namespace

int main(int argc, char** argv) {
    // The same form and records print the same bytes on every run: the PDF writer lists its
    // fonts in the order of a hash table.
    QHashSeed::setDeterministicGlobalSeed();
    // The command line is read before Qt sees it: Qt would take options of its own (-platform,
    // -session, -style ...) out of it, also where they are the value of one of ours.
    const std::variant<QStringList, QString> arguments = BatchOptions::argumentsOf(argc, argv);
    // The batch printer never shows a window, so it needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt is handed the program's name only.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    QGuiApplication::setApplicationName(QStringLiteral("Pressfolio"));
    FontSubstitutes::install();

    if (const QString* error = std::get_if<QString>(&arguments))
        return usageError(*error);
    auto parsed = BatchOptions::parse(std::get<QStringList>(arguments));
    if (const QString* error = std::get_if<QString>(&parsed))
        return usageError(*error);
    BatchOptions& options = std::get<BatchOptions>(parsed);
    if (options.help)
        return StandardOutput::write(BatchOptions::usage().toLocal8Bit())
                   ? BatchPrinter::Printed
                   : BatchPrinter::NotPrinted;
    return BatchPrinter(std::move(options)).run();
}
