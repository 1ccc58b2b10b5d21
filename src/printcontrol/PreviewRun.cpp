// Runs of the print run for the preview.
#include "printcontrol/PreviewRun.h"

#include "base/DialoglessPrompts.h"
#include "base/NumberRules.h"
#include "print/PreviewPageSurface.h"
#include "print/PrintRun.h"
#include "print/PrintRunState.h"
#include "print/PrinterChoice.h"

#include <QPrinter>
#include <iterator>
#include <limits>

namespace {

// How often a long count lets the window answer.
constexpr int yieldsPerLook = 256;

// The runs after the check: the user has answered the run's questions already.
class AnsweredPrompts : public DialoglessPrompts {
public:
    Answer message(const QString&, const QString&, Icon, Buttons buttons) override {
        return buttons == Buttons::YesNo || buttons == Buttons::YesNoCancel ? Answer::Yes
                                                                            : Answer::Ok;
    }
};

} // namespace

PreviewRun::PreviewRun(const Design& design, const Settings& settings, const QString& messageTitle)
    : design_(design), settings_(settings), messageTitle_(messageTitle) {}

void PreviewRun::setSheetCountText(const QString& text) {
    // Only the count the run asked for is kept: the run's own reset to "1" at its end is for the
    // window, and the preview keeps showing the run the window would print.
    const QString& count = settings_.sheetCount;
    if (count != u"..." && NumberRules::leadingNumber(count) < 1)
        settings_.sheetCount = text;
}

bool PreviewRun::check(QPrinter& printer, Prompts& prompts) {
    return run(printer, printer, 0, 1, prompts) > 0;
}

int PreviewRun::drawPage(QPrinter& printer, QPrinter& target, int page) {
    AnsweredPrompts answered;
    return run(printer, target, page, page, answered);
}

std::optional<int> PreviewRun::countPages(QPrinter& printer,
                                          const std::function<bool()>& keepGoing) {
    AnsweredPrompts answered;
    progress_.keepGoing = keepGoing;
    const int pages = run(printer, printer, 0, 0, answered);
    progress_.keepGoing = {};
    if (progress_.abandoned)
        return std::nullopt;
    return pages;
}

int PreviewRun::run(QPrinter& geometry, QPrinter& target, int drawn, int last, Prompts& prompts) {
    const int wanted = drawn > 0 ? drawn : last > 0 ? last : std::numeric_limits<int>::max();
    const std::optional<PrintRunCheckpoint> from = checkpointUpTo(wanted);
    const int pagesBefore = from ? int(from->sheet - 1) : 0;
    PreviewPageSurface surface(target, PrinterChoice::pageGeometry(geometry),
                               drawn > 0 ? drawn - pagesBefore : 0);
    surface.setPageOffset(settings_.offset);
    PrintRunState state;
    state.ScreenTwipsPerPixel = settings_.screenTwipsPerPixel;
    state.Import = settings_.import;
    progress_.surface = &surface;
    progress_.pagesBefore = pagesBefore;
    progress_.stop = &state.StopRequested;
    progress_.last = last;
    progress_.abandoned = false;
    PrintRun printRun(design_, state, *this, prompts, messageTitle_);
    if (from)
        printRun.resumeAt(*from);
    printRun.keepCheckpoints([this](const PrintRunCheckpoint& at) { keepCheckpoint(at); });
    printRun.run(surface);
    labelsPlaced_ = state.LabelCounter - (from ? from->LabelCounter : 0);
    progress_.surface = nullptr;
    progress_.stop = nullptr;
    return surface.pagesBegun() + pagesBefore;
}

std::optional<PrintRunCheckpoint> PreviewRun::checkpointUpTo(int page) const {
    auto after = checkpoints_.upper_bound(page);
    if (after == checkpoints_.begin())
        return std::nullopt;
    return std::prev(after)->second;
}

void PreviewRun::keepCheckpoint(const PrintRunCheckpoint& checkpoint) {
    if (checkpoint.sheet > 1 && checkpoint.sheet % pagesPerCheckpoint == 1)
        checkpoints_.try_emplace(checkpoint.sheet, checkpoint);
}

void PreviewRun::yield() {
    if (!progress_.surface)
        return;
    // A sheet after the last one wanted has begun: what was wanted is done.
    if (progress_.last > 0 &&
        progress_.surface->pagesBegun() + progress_.pagesBefore > progress_.last)
        *progress_.stop = 1;
    if (progress_.keepGoing && ++progress_.yields % yieldsPerLook == 0 && !progress_.keepGoing()) {
        progress_.abandoned = true;
        *progress_.stop = 1;
    }
}
