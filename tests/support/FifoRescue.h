// Opens a FIFO for writing after a few seconds, so that a reader stuck waiting for a writer is
// set free and its test fails (rescued() says it was needed) instead of hanging.
#pragma once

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
              std::unique_lock lock(mutex_);
              if (ended_.wait_for(lock, std::chrono::seconds(3), [this] { return done_; }))
                  return;
              rescued_ = true;
              const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
              if (fd >= 0)
                  ::close(fd);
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
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::atomic<bool> rescued_ = false;
    std::thread thread_;
};
