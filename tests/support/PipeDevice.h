// A device that reads like a pipe: it cannot seek and hands out at most a few bytes a read, so
// a reader meets every line end on the edge of a read; it may go on for ever, like /dev/zero.
#pragma once

#include <QIODevice>
#include <algorithm>

class PipeDevice : public QIODevice {
public:
    // `once`, then `forEver` over and over when it is not empty; `piece` bytes a read at most.
    PipeDevice(QByteArray once, qint64 piece, QByteArray forEver = {})
        : once_(std::move(once)), forEver_(std::move(forEver)), piece_(piece) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }
    // How many bytes readers have taken so far.
    qint64 bytesRead() const { return at_; }

protected:
    qint64 readData(char* to, qint64 most) override {
        qint64 given = 0;
        for (; given < std::min(most, piece_); ++given) {
            if (at_ < once_.size())
                to[given] = once_[at_++];
            else if (!forEver_.isEmpty())
                to[given] = forEver_[at_++ % forEver_.size()];
            else
                break;
        }
        return given;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray once_;
    QByteArray forEver_;
    qint64 piece_;
    qint64 at_ = 0;
};
