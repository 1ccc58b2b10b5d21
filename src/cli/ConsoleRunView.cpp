// Progress and stop of a print run started from the command line.
#include "cli/ConsoleRunView.h"

#include "print/PrintRunState.h"

#include <QStringList>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// Written only by the handler and read by yield; a volatile sig_atomic_t is the type a signal
// handler may set.
volatile std::sig_atomic_t interrupted = 0;

extern "C" void onInterrupt(int) {
    interrupted = 1;
}

constexpr qint64 progressIntervalMs = 200;

} // namespace

ConsoleRunView::ConsoleRunView(PrintRunState& state, const QString& importFile,
                               const QString& sheetCount, bool cropMarks, int firstLabel)
    : state_(state), importFile_(importFile), sheetCount_(sheetCount), cropMarks_(cropMarks),
      firstLabel_(firstLabel), terminal_(isatty(STDERR_FILENO) != 0) {
    // The handler is installed for the view's lifetime; the destructor puts back the default, so a
    // later Ctrl+C ends the program again.
    std::signal(SIGINT, onInterrupt);
    sinceProgress_.start();
}

ConsoleRunView::~ConsoleRunView() {
    clearProgress();
    std::signal(SIGINT, SIG_DFL);
}

// The flag is never cleared, so after one interrupt every later yield asks the run to stop.
void ConsoleRunView::yield() {
    if (interrupted)
        state_.StopRequested = 1;
}

void ConsoleRunView::showStatus(const QString& text) {
    // Progress is drawn only on a terminal and at most once every 200 ms; skipped texts are simply
    // dropped.
    if (!terminal_ || text.isEmpty() || sinceProgress_.elapsed() < progressIntervalMs)
        return;
    sinceProgress_.restart();
    // "Now printing / Sheet 3 / Label 7" on one line, written over the last one.
    const QString line =
        text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts).join(QStringLiteral(", "));
    // "\r" returns to the line's start and "\033[K" erases the rest, so a shorter line leaves no
    // tail of the previous one.
    std::fprintf(stderr, "\r%s\033[K", line.toLocal8Bit().constData());
    std::fflush(stderr);
    progressShown_ = true;
}

void ConsoleRunView::clearProgress() {
    if (!progressShown_)
        return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    progressShown_ = false;
}
