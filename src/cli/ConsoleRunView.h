// The batch printer's side of a print run: the run's inputs come from the command line and its
// progress is one line on standard error while a terminal shows it. An interrupt (Ctrl+C)
// stops the run at the next label, as the window's STOP does.
#pragma once

#include "print/PrintRunView.h"

#include <QElapsedTimer>

struct PrintRunState;

class ConsoleRunView : public PrintRunView {
public:
    ConsoleRunView(PrintRunState& state, const QString& importFile, const QString& sheetCount,
                   bool cropMarks, int firstLabel);
    ~ConsoleRunView() override;

    QString importFileName() const override { return importFile_; }
    void setImportFileName(const QString& path) override { importFile_ = path; }
    QString sheetCountText() const override { return sheetCount_; }
    void setSheetCountText(const QString& text) override { sheetCount_ = text; }
    bool cropMarksChecked() const override { return cropMarks_; }
    int firstLabel() const override { return firstLabel_; }
    void showStatus(const QString& text) override;
    void setBusy(bool) override {}
    void yield() override;

private:
    void clearProgress();

    PrintRunState& state_;
    QString importFile_;
    QString sheetCount_;
    bool cropMarks_;
    int firstLabel_;
    bool terminal_;
    bool progressShown_ = false;
    QElapsedTimer sinceProgress_;
};
