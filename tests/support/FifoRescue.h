// Frees a reader stuck waiting for a writer of a FIFO, so that its test fails (rescued() says it
// was needed) instead of hanging. A thread of this process blocked opening a FIFO shows
// "wait_for_partner" as its wait channel; the watch looks for that, so neither a slow machine nor
// a reader that opens the FIFO without blocking to check its type counts as stuck. Where the
// kernel names no wait channels, a reader still holding the FIFO half a minute on is freed.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

class FifoRescue {
public:
    explicit FifoRescue(const QString& path)
        : thread_([this, name = QFile::encodeName(path)] {
              using namespace std::chrono;
              const auto fallback = steady_clock::now() + seconds(30);
              std::unique_lock lock(mutex_);
              while (!ended_.wait_for(lock, milliseconds(5), [this] { return done_; })) {
                  if (!threadWaitsForPartner() && steady_clock::now() < fallback)
                      continue;
                  // Said before the reader is freed, so that it finds it said. Opening for
                  // writing without blocking succeeds only while a reader holds the FIFO.
                  rescued_ = true;
                  const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      ::close(fd);
                      return;
                  }
                  rescued_ = false;
              }
          }) {}
    ~FifoRescue() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_all();
        thread_.join();
    }
    bool rescued() const { return rescued_; }

private:
    static bool threadWaitsForPartner() {
        const QDir tasks(QStringLiteral("/proc/self/task"));
        for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile channel(tasks.filePath(task + QStringLiteral("/wchan")));
            if (channel.open(QIODevice::ReadOnly) && channel.readAll() == "wait_for_partner")
                return true;
        }
        return false;
    }

    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::atomic<bool> rescued_ = false;
    std::thread thread_;
};
