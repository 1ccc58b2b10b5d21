// The batch printer: prints a form file's sheets without a window.
#include "base/FontSubstitutes.h"
#include "cli/BatchOptions.h"
#include "cli/BatchPrinter.h"
#include "cli/ConsolePrompts.h"

#include <QGuiApplication>
#include <cstdio>
#include <variant>

int main(int argc, char** argv) {
    // The batch printer never shows a window, so it needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Pressfolio"));
    FontSubstitutes::install();

    const QStringList arguments = QGuiApplication::arguments().mid(1);
    if (arguments.contains(QStringLiteral("-h")) || arguments.contains(QStringLiteral("--help"))) {
        std::fputs(BatchOptions::usage().toLocal8Bit().constData(), stdout);
        return BatchPrinter::Printed;
    }
    auto parsed = BatchOptions::parse(arguments);
    if (const QString* error = std::get_if<QString>(&parsed)) {
        ConsolePrompts::tell(*error);
        std::fputs(BatchOptions::usage().toLocal8Bit().constData(), stderr);
        return BatchPrinter::UsageError;
    }
    return BatchPrinter(std::get<BatchOptions>(std::move(parsed))).run();
}
