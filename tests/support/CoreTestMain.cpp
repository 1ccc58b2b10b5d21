// Test main for model tests: a GUI application without widgets, headless.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "base/FontSubstitutes.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    FontSubstitutes::install();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
