// The print run over sheets and label positions.
#include "print/PrintRun.h"

#include "base/NumberRules.h"
#include "base/Prompts.h"
#include "document/Design.h"
#include "merge/MergeFields.h"
#include "merge/PrintedText.h"
#include "print/LabelReach.h"
#include "print/LabelRenderer.h"
#include "print/PrintRunState.h"
#include "print/PrintRunView.h"
#include "print/PrinterSurface.h"
#include "print/QuotedValue.h"

#include <algorithm>
#include <vector>

namespace {

// A sheet count of this text prints sheets until the import file runs out, and it is never asked
// for.
const QString asManyAsTheFileFills = QStringLiteral("...");
// Crop mark arms run 120 twips along a label's edges, and the middle ticks stand 12 twips outside
// its top and bottom.
constexpr double cornerMark = 120;
constexpr double middleTick = 12;
// The texts printed cut that the run's message names one by one; the rest it only counts.
constexpr qsizetype cutTextsNamed = 10;

// Shows the busy pointer for as long as it lives.
class BusyPointer {
public:
    explicit BusyPointer(PrintRunView& view) : view_(view) { view_.setBusy(true); }
    ~BusyPointer() { view_.setBusy(false); }
    // Copying is deleted so that only one destructor clears the busy pointer.
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    PrintRunView& view_;
};

} // namespace

// stackingOrder_ is read from design_ in the initialiser list, so design_ must be initialised
// before it.
PrintRun::PrintRun(const Design& design, PrintRunState& state, PrintRunView& view, Prompts& prompts,
                   const QString& messageTitle)
    : design_(design), stackingOrder_(design_.stackingOrder()), state_(state), view_(view),
      prompts_(prompts), messageTitle_(messageTitle) {}

PrintRun::~PrintRun() = default;

// Sheet margins count from the paper's corner, the painter's coordinates from the printable
// area's. A 720-twip top margin with printing starting 300 twips down becomes 420.
float PrintRun::printableMargin(float margin, double printableEdge) {
    return float(margin - printableEdge);
}

PrintRun::Outcome PrintRun::run(PrinterSurface& surface) {
    const BusyPointer busy(view_);
    // The design's sheet format, with crop marks as the view has them, becomes the state that the
    // renderer and this run read.
    state_.SheetFormat = design_.SheetFormat.forPrintRun(view_.cropMarksChecked());
    SheetFormat& format = state_.SheetFormat;
    // Label places follow from these pitches: 3600-twip labels with a 180-twip gap lie 3780 twips
    // apart.
    state_.ColumnPitch = format.LabelWidth + format.ColumnGap;
    state_.RowPitch = format.LabelHeight + format.RowGap;
    const float topMargin = format.TopMargin;
    const float leftMargin = format.LeftMargin;
    // The flags and counter are cleared so that a stop, an exhausted file or a count from an
    // earlier run does not carry over into this one.
    state_.StopRequested = 0;
    state_.ImportExhausted = 0;
    state_.LabelCounter = 0;

    const std::optional<Sheets> sheets = checkInputs(surface);
    if (!sheets) {
        // A refusal may come after the import file was opened, so it is closed here. No page has
        // been begun and the margins are unchanged.
        records_.reset();
        importFile_.close();
        return Outcome::Refused;
    }
    // Labels land at their places on the paper, wherever the device's printable area starts.
    const QPointF printableCorner = surface.printableArea().topLeft();
    // The margins are shifted only after the checks, so the fit check measured the unshifted
    // margins against the paper's size. They are put back at the end of the run.
    format.TopMargin = printableMargin(topMargin, printableCorner.y());
    format.LeftMargin = printableMargin(leftMargin, printableCorner.x());
    labelInBorder_.reset();
    cutTexts_.clear();
    cutTextCount_ = 0;

    LabelRenderer renderer(state_, surface);
    Outcome outcome = Outcome::Printed;
    const qint64 firstSheet = takeUpCheckpoint(*sheets, surface);
    // With a count, the loop stops after `count` sheets. With "...", only the break below ends it:
    // a stop, an exhausted file, or a failed surface.
    for (qint64 sheet = firstSheet; sheets->untilImportEnds || sheet <= sheets->count; ++sheet) {
        // The checkpoint goes out before the sheet is drawn, holding what a resumed run needs to
        // begin this very sheet.
        reportCheckpoint(sheet, surface);
        // A sheet is only begun while the import file has a record left for it.
        if (sheets->importing && records_->atEnd())
            state_.ImportExhausted = 1;
        // A sheet that could not be finished ends the run. The outcome is Ended when the surface
        // has no error, as after a stop or the file running out, and Failed otherwise.
        if (state_.ImportExhausted == 1 || !printSheet(sheet, *sheets, renderer, surface)) {
            view_.setSheetCountText(QStringLiteral("1"));
            view_.setImportFileName({});
            outcome = surface.error().isEmpty() ? Outcome::Ended : Outcome::Failed;
            break;
        }
    }
    // An error reading the import file fails the run even when every sheet was printed.
    if (sheets->importing && importFailed())
        outcome = Outcome::Failed;
    // The document is ended and the import file closed before any warning is shown.
    finish(surface);
    warnOfUnprintableBorder(surface);
    warnOfInvalidCode(renderer, *sheets);
    warnOfCutTexts();
    if (unloadedPicture_)
        prompts_.message(*unloadedPicture_ + QStringLiteral(" Labels were printed without it."),
                         messageTitle_, Prompts::Icon::Exclamation);
    format.TopMargin = topMargin;
    format.LeftMargin = leftMargin;
    return outcome;
}

void PrintRun::resumeAt(const PrintRunCheckpoint& checkpoint) {
    resumeAt_ = std::make_unique<PrintRunCheckpoint>(checkpoint);
}

void PrintRun::keepCheckpoints(std::function<void(const PrintRunCheckpoint&)> keep) {
    keepCheckpoint_ = std::move(keep);
}

// The sheet the run begins at: the checkpoint's, with the labels and records before it passed
// over undrawn and the printer's state as it was there.
qint64 PrintRun::takeUpCheckpoint(const Sheets& sheets, PrinterSurface& surface) {
    // Without a checkpoint, or with one at sheet 1, the run starts from scratch.
    if (!resumeAt_ || resumeAt_->sheet <= 1)
        return 1;
    const PrintRunCheckpoint& at = *resumeAt_;
    state_.LabelCounter = at.LabelCounter;
    // Every label begun reads one record.
    for (qint64 record = 0; sheets.importing && record < at.LabelCounter; ++record)
        records_->skip();
    // Each field restored here is one that reportCheckpoint stores, so a field added to one needs
    // adding to the other.
    surface.ScaleLeft = at.ScaleLeft;
    surface.ScaleTop = at.ScaleTop;
    surface.CurrentX = at.CurrentX;
    surface.CurrentY = at.CurrentY;
    surface.FontName = at.FontName;
    surface.FontSize = at.FontSize;
    surface.FontBold = at.FontBold;
    surface.FontUnderline = at.FontUnderline;
    surface.FontItalic = at.FontItalic;
    surface.ForeColor = at.ForeColor;
    surface.FillStyle = at.FillStyle;
    surface.FillColor = at.FillColor;
    surface.DrawStyle = at.DrawStyle;
    surface.DrawWidth = at.DrawWidth;
    return at.sheet;
}

void PrintRun::reportCheckpoint(qint64 sheet, const PrinterSurface& surface) {
    if (!keepCheckpoint_)
        return;
    // The values are given by position, in the order the checkpoint declares its fields.
    keepCheckpoint_(PrintRunCheckpoint{
        sheet, state_.LabelCounter, surface.ScaleLeft, surface.ScaleTop, surface.CurrentX,
        surface.CurrentY, surface.FontName, surface.FontSize, surface.FontBold,
        surface.FontUnderline, surface.FontItalic, surface.ForeColor, surface.FillStyle,
        surface.FillColor, surface.DrawStyle, surface.DrawWidth});
}

std::optional<double> PrintRun::askSheetCount() {
    const std::optional<QString> reply =
        prompts_.input(QStringLiteral("Enter number of sheets to be printed"), {});
    // A cancelled prompt counts as 0, and a count of 0 refuses the run.
    const double count = reply ? NumberRules::leadingNumber(*reply) : 0;
    if (count == 0)
        return std::nullopt;
    view_.setSheetCountText(NumberRules::singleText(count));
    return count;
}

std::optional<QString> PrintRun::oversizedSheet(const SheetFormat& format) {
    // Rows and columns below 1 count as 1, and the product is taken in 64 bits, so the largest
    // 16-bit counts cannot overflow it.
    const qint64 positions =
        qint64(std::max<qint16>(format.RowCount, 1)) * std::max<qint16>(format.ColumnCount, 1);
    if (positions <= mostLabelPositions)
        return std::nullopt;
    return QStringLiteral("A sheet of %1 rows and %2 columns holds %3 labels, more than any label "
                          "stock (at most %4).")
        .arg(format.RowCount)
        .arg(format.ColumnCount)
        .arg(positions)
        .arg(mostLabelPositions);
}

bool PrintRun::sheetFitsStock() {
    const std::optional<QString> refusal = oversizedSheet(state_.SheetFormat);
    if (refusal)
        prompts_.message(*refusal, messageTitle_, Prompts::Icon::Exclamation);
    return !refusal;
}

std::optional<QString> PrintRun::overcrowdedSheet(const Design& design, const SheetFormat& format) {
    // Every object has one element in these: lines and shapes their carrier label.
    qint64 objects = 0;
    design.Textbox.forEach([&](qint16, const LabelPart&) { ++objects; });
    design.Rotextbox.forEach([&](qint16, const RotatedPart&) { ++objects; });
    design.Graphicsbox.forEach([&](qint16, const ImagePart&) { ++objects; });
    const qint64 positions =
        qint64(std::max<qint16>(format.RowCount, 1)) * std::max<qint16>(format.ColumnCount, 1);
    // Three texts and one image on a sheet of 10 rows by 3 columns make 4 × 30 = 120 drawings.
    const qint64 drawings = objects * positions;
    if (drawings <= mostDrawingsPerSheet)
        return std::nullopt;
    return QStringLiteral("%1 objects on each of %2 labels make %3 drawings a sheet, more than a "
                          "run draws on one sheet (at most %4). Use fewer objects or a sheet of "
                          "fewer labels.")
        .arg(objects)
        .arg(positions)
        .arg(drawings)
        .arg(mostDrawingsPerSheet);
}

bool PrintRun::sheetDrawsWithinBound() {
    const std::optional<QString> refusal = overcrowdedSheet(design_, state_.SheetFormat);
    if (refusal)
        prompts_.message(*refusal, messageTitle_, Prompts::Icon::Exclamation);
    return !refusal;
}

bool PrintRun::firstLabelOnSheet() {
    const SheetFormat& format = state_.SheetFormat;
    // On 10 rows by 3 columns the start label can be 30 at most; 31 is refused.
    const int positions = format.RowCount * format.ColumnCount;
    if (view_.firstLabel() <= positions)
        return true;
    prompts_.message(QStringLiteral("Start at label %1 is beyond the sheet: it holds %2 labels "
                                    "(%3 rows of %4).")
                         .arg(view_.firstLabel())
                         .arg(positions)
                         .arg(format.RowCount)
                         .arg(format.ColumnCount),
                     messageTitle_, Prompts::Icon::Exclamation);
    return false;
}

bool PrintRun::designImports() const {
    bool found = false;
    design_.Textbox.forEach(
        [&](qint16, const LabelPart& label) { found = found || holdsImportMarker(label.Caption); });
    design_.Rotextbox.forEach([&](qint16, const RotatedPart& rotated) {
        found = found || holdsImportMarker(rotated.Caption);
    });
    design_.Graphicsbox.forEach(
        [&](qint16, const ImagePart& image) { found = found || holdsImportMarker(image.Picture); });
    return found;
}

std::optional<PrintRun::Sheets> PrintRun::checkInputs(PrinterSurface& surface) {
    // The checks run in turn and stop at the first failure, so the user sees at most one message
    // from them.
    if (!sheetFitsStock() || !sheetDrawsWithinBound() || !firstLabelOnSheet())
        return std::nullopt;
    const QString countText = view_.sheetCountText();
    std::optional<double> count = NumberRules::leadingNumber(countText);
    // A count below 1 asks the user for one, unless the text is "...". The answer then replaces
    // the count.
    if (*count < 1 && countText != asManyAsTheFileFills && !(count = askSheetCount()))
        return std::nullopt;
    // Written as a negation so that a NaN count is refused as well, since every comparison with
    // NaN is false.
    if (!(*count <= sheetCountLimit)) {
        prompts_.message(QStringLiteral("One run prints at most %1 sheets.").arg(sheetCountLimit),
                         messageTitle_, Prompts::Icon::Exclamation);
        return std::nullopt;
    }
    const QString importPath = view_.importFileName();
    const bool importing = designImports();
    // While importing, a name of only blanks is refused. Without import fields, any non-empty name
    // is refused, even one of blanks.
    if (importing && importPath.trimmed().isEmpty()) {
        prompts_.message(QStringLiteral("Please specify file name for imported text."),
                         messageTitle_, Prompts::Icon::Exclamation);
        return std::nullopt;
    }
    if (!importing && !importPath.isEmpty()) {
        prompts_.message(
            QStringLiteral("There is an import file, but no import fields are specified'"),
            messageTitle_, Prompts::Icon::Exclamation);
        return std::nullopt;
    }
    if (importing) {
        importFile_.setFileName(importPath);
        if (!importFile_.open(QIODevice::ReadOnly)) {
            prompts_.message(importPath + QStringLiteral(" import file not found"), messageTitle_,
                             Prompts::Icon::Exclamation);
            return std::nullopt;
        }
        // records_ exists only while importing. Every use of it in this run is guarded by the
        // importing flag.
        records_ = std::make_unique<ImportRecords>(importFile_, importPath, state_.Import);
    }
    // A declined fit warning refuses the run after the import file was opened; run closes it.
    if (!fitsOrAccepted(surface))
        return std::nullopt;
    // A count below one prints no sheet.
    return Sheets{int(std::max(0.0, *count)), std::max(1, view_.firstLabel()), importing,
                  importing && countText == asManyAsTheFileFills};
}

bool PrintRun::fitsOrAccepted(PrinterSurface& surface) {
    const SheetFormat& f = state_.SheetFormat;
    // Rows need their labels and one gap fewer. Ten rows of 1440 twips with no gaps below a
    // 720-twip margin reach 15120 twips down.
    const double height =
        f.TopMargin + f.RowCount * double(f.LabelHeight) + (f.RowCount - 1) * double(f.RowGap);
    const double width = f.LeftMargin + f.ColumnCount * double(f.LabelWidth) +
                         (f.ColumnCount - 1) * double(f.ColumnGap);
    const auto accepted = [&](const QString& direction) {
        return prompts_.message(
                   QStringLiteral("Warning! Labels may not fit on page (%1).  OK to proceed?")
                       .arg(direction),
                   QStringLiteral("Warning"), Prompts::Icon::Exclamation,
                   Prompts::Buttons::OkCancel) == Prompts::Answer::Ok;
    };
    // The vertical warning comes first. Cancelling it refuses the run without asking about the
    // width.
    if (height > surface.paperHeight() && !accepted(QStringLiteral("vertical")))
        return false;
    return width <= surface.paperWidth() || accepted(QStringLiteral("horizontal"));
}

bool PrintRun::printSheet(qint64 sheet, const Sheets& sheets, LabelRenderer& renderer,
                          PrinterSurface& surface) {
    // A bold line of blanks opens the page, so every sheet yields one.
    surface.FontBold = true;
    surface.printLine(QStringLiteral("     "));
    surface.FontBold = false;
    const int positions = state_.SheetFormat.RowCount * state_.SheetFormat.ColumnCount;
    const LabelReach reach(design_, state_, renderer);
    // The used positions of a half-used first sheet get nothing, not even a record.
    const int first = sheet == 1 ? sheets.firstLabel : 1;
    for (int r = first; r <= positions; ++r) {
        // Nothing more is drawn for an output that could not be written.
        if (!surface.error().isEmpty() || !labelBegun(sheet, r, sheets.importing))
            break;
        // A position off the paper still takes its record, but costs no drawing.
        if (!reach.reachesPaper(r))
            continue;
        // Only the first label that reaches the unprintable border is kept, for the warning at the
        // end.
        if (!labelInBorder_ && reach.entersUnprintableBorder(r))
            labelInBorder_ = r;
        if (state_.SheetFormat.CropMarks == 1)
            drawCropMarks(renderer.labelOrigin(r), surface);
        // Each position that reaches the paper is drawn fully, objects and marks, before the next
        // position begins.
        drawLabel(r, sheets, renderer);
    }
    // Images are drawn after the objects of every label on the sheet, so they lie above all other
    // objects whatever their place in the stacking order.
    imagePass(first, positions, reach, renderer);
    // Each sheet, the last one included, ends with a new page.
    surface.newPage();
    return state_.StopRequested == 0 && state_.ImportExhausted == 0 && surface.error().isEmpty();
}

bool PrintRun::labelBegun(qint64 sheet, int r, bool importing) {
    // The counter rises before the record is read. It therefore also counts the label that finds
    // the file exhausted, and a checkpoint's skip relies on one record per counted label.
    state_.LabelCounter += 1;
    if (importing) {
        if (records_->atEnd())
            state_.ImportExhausted = 1;
        else
            records_->readFields(state_.ImportFields);
    }
    // The view gets its turn before the flags are read, so a stop asked for during that turn ends
    // the run at this label.
    view_.yield();
    if (state_.StopRequested == 1 || state_.ImportExhausted == 1)
        return false;
    // The status shows the label's place on its sheet, counted from 1.
    view_.showStatus(QStringLiteral("Now printing\r\nSheet %1\r\nLabel %2").arg(sheet).arg(r));
    return true;
}

bool PrintRun::importFailed() {
    const QString error = records_->error();
    // No error text means the records were read without trouble.
    if (error.isEmpty())
        return false;
    prompts_.message(
        QStringLiteral("%1 import file: %2. Printing stopped.").arg(importFile_.fileName(), error),
        messageTitle_, Prompts::Icon::Exclamation);
    return true;
}

void PrintRun::drawCropMarks(const QPointF& origin, PrinterSurface& surface) {
    // Moving the scale origin to the label's corner lets the marks below be given in label twips
    // from 0,0.
    surface.ScaleLeft = -origin.x();
    surface.ScaleTop = -origin.y();
    surface.CurrentX = 0;
    surface.CurrentY = 0;
    const double w = state_.SheetFormat.LabelWidth;
    const double h = state_.SheetFormat.LabelHeight;
    // Each corner gets two arms of cornerMark along the edges, and the top and bottom edges each
    // get a middle tick pointing away from the label: 2 × 4 + 2 = 10 lines.
    const QLineF marks[] = {
        {0, 0, cornerMark, 0},          {0, 0, 0, cornerMark},
        {w - cornerMark, 0, w, 0},      {w, 0, w, cornerMark},
        {0, h, cornerMark, h},          {0, h, 0, h - cornerMark},
        {w - cornerMark, h, w, h},      {w, h, w, h - cornerMark},
        {w / 2, 0, w / 2, -middleTick}, {w / 2, h, w / 2, h + middleTick},
    };
    for (const QLineF& mark : marks)
        surface.line(mark.p1(), mark.p2(), surface.ForeColor);
}

void PrintRun::drawLabel(int r, const Sheets& sheets, LabelRenderer& renderer) {
    // Objects are drawn in stacking order, so a later element covers an earlier one on the same
    // label.
    for (const ElementRef& element : stackingOrder_) {
        const qint16 index = element.index;
        switch (element.collection) {
        case Collection::Shapebox:
            renderer.PrintShapeObject(*design_.Shapebox.at(index), r);
            break;
        case Collection::Linebox:
            renderer.PrintLineObject(*design_.Linebox.at(index), r);
            break;
        case Collection::Textbox:
            // A false result means the text was cut at its box; it is counted for the warning.
            if (!renderer.PrintTextObject(*design_.Textbox.at(index), r))
                noteCutText(index, sheets);
            break;
        case Collection::Rotextbox:
            renderer.PrintRotatedTextObject(*design_.Rotextbox.at(index), r);
            break;
        case Collection::Graphicsbox:
            break; // the image pass draws them
        }
    }
}

void PrintRun::imagePass(int first, int positions, const LabelReach& reach,
                         LabelRenderer& renderer) {
    // Placeholders take their file from the record read last, once for the whole sheet.
    std::vector<std::pair<const ImagePart*, ImageControl>> images;
    for (const ElementRef& element : stackingOrder_) {
        if (element.collection != Collection::Graphicsbox)
            continue;
        const ImagePart& part = *design_.Graphicsbox.at(element.index);
        if (part.Picture.isEmpty())
            continue;
        const int field = imageFieldNumber(part.Picture);
        // A negative field number means a fixed picture, which the renderer loads. Otherwise the
        // picture comes from that import field, and a field past the record's end leaves the image
        // without a picture set.
        if (field < 0) {
            images.emplace_back(&part, renderer.picture(part.Picture));
        } else {
            ImageControl merged;
            if (field < int(state_.ImportFields.size()))
                merged.setPicture(state_.ImportFields[field]);
            images.emplace_back(&part, merged);
        }
        const ImageControl& picture = images.back().second;
        // Only the first picture that fails in the run is kept, for the message after printing.
        if (picture.errCode() != 0 && !unloadedPicture_)
            unloadedPicture_ = ImageControl::failureMessage(picture.picture(), picture.errorText());
    }
    for (int r = first; r <= positions; ++r) {
        // The same positions that reach the paper for the objects get the images.
        if (!reach.reachesPaper(r))
            continue;
        for (const auto& [part, image] : images)
            renderer.PrintImageObject(*part, image, r);
    }
}

// While importing, every label printed takes the next record; otherwise the label is named by
// its place on its sheet, the first sheet starting at its first label.
QString PrintRun::labelName(qint64 label, const Sheets& sheets) const {
    if (sheets.importing)
        return QStringLiteral("Record %1").arg(label);
    // For label 5 of a run starting at label 3 on a 30-label sheet, place is 4 + 2 = 6: label 7 of
    // sheet 1. Label 29 gives place 30: label 1 of sheet 2.
    const qint64 positions = qint64(state_.SheetFormat.RowCount) * state_.SheetFormat.ColumnCount;
    const qint64 place = label - 1 + (sheets.firstLabel - 1);
    return QStringLiteral("Label %1 of sheet %2")
        .arg(place % positions + 1)
        .arg(place / positions + 1);
}

void PrintRun::noteCutText(qint16 object, const Sheets& sheets) {
    ++cutTextCount_;
    // Only the first cutTextsNamed cuts are named; every cut is counted.
    if (cutTexts_.size() == cutTextsNamed)
        return;
    // A record is named by its place in the file, which a choice of records makes differ from
    // the label's.
    const qint64 label = sheets.importing ? records_->recordNumber() : state_.LabelCounter;
    cutTexts_.append(QStringLiteral("%1: the text of object %2 does not fit its box.")
                         .arg(labelName(label, sheets))
                         .arg(object));
}

void PrintRun::warnOfCutTexts() {
    if (cutTextCount_ == 0)
        return;
    QStringList lines = cutTexts_;
    // With 14 cuts, 10 are named and one line tells of the 4 more.
    if (cutTextCount_ > cutTexts_.size())
        lines.append(QStringLiteral("%1 more texts do not fit their boxes.")
                         .arg(cutTextCount_ - cutTexts_.size()));
    lines.append(QStringLiteral("They were printed cut at their boxes."));
    prompts_.message(lines.join(QStringLiteral("\r\n")), messageTitle_, Prompts::Icon::Exclamation);
}

void PrintRun::warnOfInvalidCode(const LabelRenderer& renderer, const Sheets& sheets) {
    // The renderer keeps only the first invalid code, so one message covers the whole run.
    const std::optional<LabelRenderer::InvalidCode>& invalid = renderer.firstInvalidCode();
    if (!invalid)
        return;
    const QString where = labelName(invalid->label, sheets);
    const QString kind = BarcodeSymbologies::displayName(invalid->symbology);
    prompts_.message(QStringLiteral("%1: %2 is not a valid %3 value. Labels whose %3 value is "
                                    "not valid were printed without it.")
                         .arg(where, QuotedValue::quoted(invalid->text), kind),
                     messageTitle_, Prompts::Icon::Exclamation);
}

void PrintRun::warnOfUnprintableBorder(const PrinterSurface& surface) {
    if (!labelInBorder_)
        return;
    const bool inches = state_.SheetFormat.InchesFlag;
    const QRectF printable = surface.printableArea();
    // 720 twips show as "0.50 in" or "12.7 mm", as the sheet format's unit chooses.
    const auto length = [inches](double twips) {
        return inches ? QStringLiteral("%1 in").arg(twips / 1440, 0, 'f', 2)
                      : QStringLiteral("%1 mm").arg(twips * 25.4 / 1440, 0, 'f', 1);
    };
    prompts_.message(
        QStringLiteral("Label %1 reaches into the border of the paper that the printer "
                       "cannot print on (it prints from %2 to %3 across and from %4 "
                       "to %5 down); what lies there is not printed.")
            .arg(*labelInBorder_)
            .arg(length(printable.left()), length(printable.right()), length(printable.top()),
                 length(printable.bottom())),
        messageTitle_, Prompts::Icon::Exclamation);
}

void PrintRun::finish(PrinterSurface& surface) {
    // The status is cleared only when no import file is named.
    if (view_.importFileName().trimmed().isEmpty())
        view_.showStatus({});
    // The document is ended before the import records are dropped and the file is closed.
    surface.endDoc();
    // The sheet count shown goes back to 1 after every run that got as far as printing.
    view_.setSheetCountText(QStringLiteral("1"));
    records_.reset();
    importFile_.close();
}
