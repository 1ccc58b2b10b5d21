// The print run: checks the run's inputs and the page fit, then prints the sheets, label
// position by label position, with import records, serial numbers, crop marks and the image
// pass, until the sheets are done, the import file runs out or the user stops.
#pragma once

#include "document/Design.h"
#include "merge/ImportRecords.h"

#include <QFile>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class LabelReach;
class LabelRenderer;
class PrintRunView;
class PrinterSurface;
class Prompts;
struct PrintRunCheckpoint;
struct PrintRunState;

class PrintRun {
public:
    enum class Outcome {
        Refused, // a check ended the run before anything was printed
        Printed, // every sheet asked for was printed
        Ended,   // the import file ran out or the user stopped
        Failed,  // the import file could not be read to its end (the run said why), or the
                 // output could not be written (the surface's error says why)
    };

    // More label positions than this on one sheet are more than any label stock holds.
    static constexpr int mostLabelPositions = 10000;
    // The most sheets one run prints when a number of sheets is given.
    static constexpr int sheetCountLimit = 1000000;
    // The most objects times label positions one sheet draws: each drawing costs alike, so a
    // sheet beyond this takes minutes, and the largest sheets with many objects hours.
    static constexpr qint64 mostDrawingsPerSheet = 100000;

    // A margin of the sheet format, a distance from the paper's edge, measured instead from the
    // edge of a printable area that starts `printableEdge` twips in, as the sheets print; below
    // 0 where the labels begin in the printer's unprintable border.
    static float printableMargin(float margin, double printableEdge);
    // Why a sheet of the format holds more labels than any stock; no value when it does not.
    static std::optional<QString> oversizedSheet(const SheetFormat& format);
    // Why the design's objects at every label position of a sheet are more drawings than a run
    // makes on one sheet; no value when they are not.
    static std::optional<QString> overcrowdedSheet(const Design& design, const SheetFormat& format);

    // Prints a copy of the design as it is now, keeping its state in `state`; messages carry
    // `messageTitle`.
    PrintRun(const Design& design, PrintRunState& state, PrintRunView& view, Prompts& prompts,
             const QString& messageTitle = {});
    ~PrintRun();

    // Runs on the surface; StopRequested in the run's state stops at the next label.
    Outcome run(PrinterSurface& surface);

    // The run after the checks begins at the checkpoint's sheet, as an earlier run of the same
    // design, settings and import file stood there; its first page is that sheet's.
    void resumeAt(const PrintRunCheckpoint& checkpoint);
    // `keep` is told where the run stands as each sheet begins.
    void keepCheckpoints(std::function<void(const PrintRunCheckpoint&)> keep);

private:
    struct Sheets {
        int count = 0;
        // The first sheet's first position to print.
        int firstLabel = 1;
        bool importing = false;
        // "...": as many sheets as the import file fills, however many that is.
        bool untilImportEnds = false;
    };

    std::optional<Sheets> checkInputs(PrinterSurface& surface);
    std::optional<double> askSheetCount();
    bool sheetFitsStock();
    bool sheetDrawsWithinBound();
    bool firstLabelOnSheet();
    bool designImports() const;
    bool fitsOrAccepted(PrinterSurface& surface);
    qint64 takeUpCheckpoint(const Sheets& sheets, PrinterSurface& surface);
    void reportCheckpoint(qint64 sheet, const PrinterSurface& surface);
    bool printSheet(qint64 sheet, const Sheets& sheets, LabelRenderer& renderer,
                    PrinterSurface& surface);
    bool labelBegun(qint64 sheet, int r, bool importing);
    bool importFailed();
    void drawLabel(int r, const Sheets& sheets, LabelRenderer& renderer);
    void drawCropMarks(const QPointF& origin, PrinterSurface& surface);
    void imagePass(int first, int positions, const LabelReach& reach, LabelRenderer& renderer);
    void finish(PrinterSurface& surface);
    // Once a run: the first bar code that went unprinted because its text does not encode.
    void warnOfInvalidCode(const LabelRenderer& renderer, const Sheets& sheets);
    // The label begun last in the user's words: its record while importing, else its place.
    QString labelName(qint64 label, const Sheets& sheets) const;
    void noteCutText(qint16 object, const Sheets& sheets);
    // Once a run: the texts that did not fit their boxes and were printed cut.
    void warnOfCutTexts();
    // Once a run: the first label that reached into the border the printer cannot print on.
    void warnOfUnprintableBorder(const PrinterSurface& surface);

    const Design design_;
    // The design's elements bottom first, as the canvas stacks them: each label is drawn in
    // this order, and the image pass draws its pictures in it.
    const std::vector<ElementRef> stackingOrder_;
    PrintRunState& state_;
    PrintRunView& view_;
    Prompts& prompts_;
    QString messageTitle_;
    QFile importFile_;
    std::unique_ptr<ImportRecords> records_;
    // The first label position printed that reached into the printer's unprintable border.
    std::optional<int> labelInBorder_;
    // Once a run: why the first picture that could not be loaded went unprinted.
    std::optional<QString> unloadedPicture_;
    // The first texts printed cut at their boxes, each as its message line, and how many there
    // were in all.
    QStringList cutTexts_;
    qint64 cutTextCount_ = 0;
    std::unique_ptr<PrintRunCheckpoint> resumeAt_;
    std::function<void(const PrintRunCheckpoint&)> keepCheckpoint_;
};
