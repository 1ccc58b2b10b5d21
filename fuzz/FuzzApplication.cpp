// The headless application of the fuzz targets.
#include "FuzzApplication.h"

#include "base/FontSubstitutes.h"

#include <QGuiApplication>

namespace FuzzApplication {

void start() {
    // The fuzzer's own options stay out of Qt's argument parsing.
    static int argc = 1;
    static char name[] = "pressfolio-fuzz";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the process ends inside libFuzzer, after Qt's own globals may be gone.
    static const QGuiApplication* application = new QGuiApplication(argc, argv);
    Q_UNUSED(application);
    FontSubstitutes::install();
}

} // namespace FuzzApplication
