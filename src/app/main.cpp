// Starts the designer: the main window with the Form Editor in it.
#include <QApplication>

#include "base/FontSubstitutes.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    FontSubstitutes::install();
    return 0;
}
