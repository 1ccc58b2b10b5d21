// Starts the designer as the program does, with the program's folder in a temporary directory
// and scripted prompts; each test's main window has its own state and design. For window tests.
#pragma once

#include "ScriptedPrompts.h"
#include "app/MainWindow.h"
#include "base/AppSettings.h"
#include "base/AppState.h"
#include "document/DesignDocument.h"
#include "editor/FormEditor.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

class DesignerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        AppSettings().clear();
        AppSetup::setTitlesAndPaths(startState, programFolder.path(), "pressfolio");
    }

    void TearDown() override {
        if (window) {
            document().markUnchanged();
            window->close();
        }
    }

    // Starts the designer; put DEFAULT.fmt into the program's folder before this if needed.
    void start(QLocale::MeasurementSystem measurement = QLocale::ImperialUSSystem) {
        window = std::make_unique<MainWindow>(prompts, startState, measurement);
        window->show();
        editor = window->formEditor();
    }

    void writeProgramFile(const QString& name, const QByteArray& bytes) {
        QFile file(programFolder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The state and design document of the started designer.
    AppState& state() { return window->state(); }
    DesignDocument& document() { return window->document(); }
    const Design& design() { return document().design(); }

    // Sets the sheet format as a format command does.
    void changeSheetFormat(const std::function<void(SheetFormat&)>& change) {
        SheetFormat format = document().sheetFormat();
        change(format);
        document().setSheetFormat(format);
    }

    template <typename T = QAction> T* find(const QString& name) const {
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }

    QTemporaryDir programFolder;
    // The state the designer starts with: titles and paths set up.
    AppState startState;
    ScriptedPrompts prompts;
    std::unique_ptr<MainWindow> window;
    FormEditor* editor = nullptr;
};
