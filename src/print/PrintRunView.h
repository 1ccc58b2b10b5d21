// What a print run reads from and shows in the place that started it: the import file name,
// the number of sheets, the crop-marks choice, the status text and the busy pointer. The Print
// Control window and the batch printer each provide one.
#pragma once

#include <QString>

class PrintRunView {
public:
    virtual ~PrintRunView() = default;

    // Full path of the import file; empty when there is none.
    virtual QString importFileName() const = 0;
    virtual void setImportFileName(const QString& path) = 0;
    // The number of sheets as typed; "..." asks for as many as the import file fills.
    virtual QString sheetCountText() const = 0;
    virtual void setSheetCountText(const QString& text) = 0;
    virtual bool cropMarksChecked() const = 0;
    // The label position (counted row by row) the first sheet starts at, for a sheet whose
    // first labels are used up; 1 prints the whole sheet.
    virtual int firstLabel() const = 0;
    // Lines separated by CR LF.
    virtual void showStatus(const QString& text) = 0;
    virtual void setBusy(bool busy) = 0;
    // Lets pending events run, so that a stop request reaches the run.
    virtual void yield() = 0;
};
