// Starts the designer: the main window with the Form Editor in it.
#include "app/MainWindow.h"
#include "app/MenuShortcutPriority.h"
#include "app/QtPrompts.h"
#include "base/AppState.h"
#include "base/FontSubstitutes.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FontSubstitutes::install();
    AppState state;
    AppSetup::setTitlesAndPaths(state, QCoreApplication::applicationDirPath(),
                                QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    MenuShortcutPriority shortcutPriority;
    app.installEventFilter(&shortcutPriority);

    QtPrompts prompts;
    MainWindow window(prompts, state, QLocale::system().measurementSystem());
    prompts.setParent(&window);
    window.showMaximized();
    // Qt's own options are taken out of argv by QApplication; what is left names the file.
    window.openArgumentBytes(QList<QByteArray>(argv, argv + argc));
    return app.exec();
}
