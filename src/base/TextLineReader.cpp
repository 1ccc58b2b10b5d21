// Reads the lines of a text file in the system's encoding and line ends.
#include "base/TextLineReader.h"

#include <QIODevice>
#include <algorithm>

namespace {

constexpr qint64 chunkSize = 64 * 1024;
const QByteArray utf8Mark("\xEF\xBB\xBF");

} // namespace

TextLineReader::TextLineReader(QIODevice& device, Encoding encoding) : device_(device) {
    if (device_.peek(3) == utf8Mark) {
        device_.read(3);
        utf8_ = true;
    } else if (encoding == Encoding::Utf8IfValid) {
        utf8_ = holdsUtf8(device_);
    }
    decoder_ = utf8_ ? QStringDecoder(QStringDecoder::Utf8) : QStringDecoder("windows-1252");
}

bool TextLineReader::holdsUtf8(QIODevice& device) {
    const qint64 start = device.pos();
    bool nonAscii = false;
    bool valid = true;
    int continuation = 0;  // continuation bytes still expected
    for (QByteArray chunk = device.read(chunkSize); valid && !chunk.isEmpty();
         chunk = device.read(chunkSize)) {
        for (const char c : chunk) {
            const auto byte = static_cast<unsigned char>(c);
            if (continuation > 0) {
                valid = (byte & 0xC0) == 0x80;
                --continuation;
            } else if (byte >= 0x80) {
                nonAscii = true;
                continuation = byte >= 0xF0 && byte <= 0xF4 ? 3
                             : byte >= 0xE0               ? 2
                             : byte >= 0xC2 && byte < 0xE0 ? 1
                                                           : -1;
                valid = continuation > 0;
            }
            if (!valid)
                break;
        }
    }
    device.seek(start);
    return valid && continuation == 0 && nonAscii;
}

QString TextLineReader::decode(const QByteArray& line) {
    // Plain ASCII reads the same in every encoding here and needs no converter.
    const bool ascii = std::all_of(line.begin(), line.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    return ascii ? QString::fromLatin1(line) : decoder_.decode(line);
}

bool TextLineReader::fill() {
    if (atEnd_)
        return false;
    const QByteArray more = device_.read(chunkSize);
    if (more.isEmpty()) {
        atEnd_ = true;
        return false;
    }
    buffer_ = buffer_.mid(position_) + more;
    position_ = 0;
    return true;
}

std::optional<QString> TextLineReader::readLine() {
    qsizetype scan = position_;
    while (true) {
        for (; scan < buffer_.size(); ++scan) {
            const char c = buffer_[scan];
            if (c != '\r' && c != '\n')
                continue;
            // A CR at the buffer's end may be the first half of CR LF.
            if (c == '\r' && scan + 1 == buffer_.size() && !atEnd_) {
                const qsizetype offset = scan - position_;
                if (fill()) {
                    scan = position_ + offset;
                    continue;
                }
            }
            const QByteArray line = buffer_.mid(position_, scan - position_);
            qsizetype next = scan + 1;
            if (c == '\r' && next < buffer_.size() && buffer_[next] == '\n')
                ++next;
            position_ = next;
            ++lineNumber_;
            return decode(line);
        }
        const qsizetype offset = scan - position_;
        if (!fill())
            break;
        scan = position_ + offset;
    }
    if (position_ >= buffer_.size())
        return std::nullopt;
    const QByteArray rest = buffer_.mid(position_);
    position_ = buffer_.size();
    ++lineNumber_;
    return decode(rest);
}
