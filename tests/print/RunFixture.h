// A design, the state of its print run, a recording surface, scripted prompts and a view that
// records what a print run shows, for the print run and label rendering tests.
#pragma once

#include "ScriptedPrompts.h"
#include "document/Design.h"
#include "formats/StandardFormats.h"
#include "print/PrintRun.h"
#include "print/PrintRunState.h"
#include "print/PrintRunView.h"
#include "print/RecordingSurface.h"

#include <functional>
#include <gtest/gtest.h>

class RecordedRunView : public PrintRunView {
public:
    QString importFileName() const override { return importFile; }
    void setImportFileName(const QString& path) override { importFile = path; }
    QString sheetCountText() const override { return sheetCount; }
    void setSheetCountText(const QString& text) override { sheetCount = text; }
    bool cropMarksChecked() const override { return cropMarks; }
    int firstLabel() const override { return first; }
    void showStatus(const QString& text) override { status = text; }
    void setBusy(bool on) override { busy = on; }
    void yield() override {
        ++yields;
        if (onYield)
            onYield();
    }

    QString importFile;
    QString sheetCount = QStringLiteral("1");
    bool cropMarks = false;
    int first = 1;
    QString status;
    bool busy = false;
    int yields = 0;
    std::function<void()> onYield;
};

class RunFixture : public ::testing::Test {
protected:
    RunFixture() {
        // Small Labels: 3 columns and 10 rows of 1 x 2 5/8 inch labels.
        standardFormat("mnuSmallLabels")->applyTo(design.SheetFormat);
    }

    LabelPart& addText(const QString& caption, float left = 0, float top = 0) {
        const ElementRef ref = *design.createObject(ObjectKind::Text);
        LabelPart& label = *design.Textbox.at(ref.index);
        label.Caption = caption;
        label.Left = left;
        label.Top = top;
        return label;
    }

    PrintRun::Outcome run() {
        PrintRun printRun(design, state, view, prompts);
        return printRun.run(surface);
    }

    // The page texts printed on a page, in order.
    QStringList textsOnPage(int page) const {
        QStringList found;
        for (const auto& call : surface.calls)
            if (call.op == "text" && call.page == page)
                found << call.text;
        return found;
    }

    Design design;
    PrintRunState state;
    RecordedRunView view;
    ScriptedPrompts prompts;
    RecordingSurface surface;
};
