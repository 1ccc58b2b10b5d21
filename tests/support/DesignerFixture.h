// Starts the designer as the program does, in a fresh application state, with the program's
// folder in a temporary directory and scripted prompts. For window tests.
#pragma once

#include "ScriptedPrompts.h"
#include "app/MainWindow.h"
#include "base/AppState.h"
#include "document/Design.h"
#include "editor/FormEditor.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class DesignerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The design and the state are process-wide: each test starts from an empty one.
        currentDesign().clear();
        appState() = AppState{};
        AppSetup::setTitlesAndPaths(appState(), programFolder.path(), "pressfolio");
    }

    void TearDown() override {
        if (window) {
            appState().ChangesPending = 0;
            window->close();
        }
    }

    // Starts the designer; put DEFAULT.fmt into the program's folder before this if needed.
    void start(QLocale::MeasurementSystem measurement = QLocale::ImperialUSSystem) {
        window = std::make_unique<MainWindow>(prompts, measurement);
        window->show();
        editor = window->formEditor();
    }

    void writeProgramFile(const QString& name, const QByteArray& bytes) {
        QFile file(programFolder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    AppState& state() { return appState(); }
    Design& design() { return currentDesign(); }

    template <typename T = QAction> T* find(const QString& name) const {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    QTemporaryDir programFolder;
    ScriptedPrompts prompts;
    std::unique_ptr<MainWindow> window;
    FormEditor* editor = nullptr;
};
