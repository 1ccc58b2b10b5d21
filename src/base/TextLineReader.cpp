// Reads the lines of a text file in the system's encoding and line ends.
#include "base/TextLineReader.h"

#include <QIODevice>
#include <algorithm>

namespace {

constexpr qsizetype chunkSize = 64 * 1024;
// How far past the start of the first non-ASCII line the encoding is sniffed.
constexpr qsizetype sniffLength = 64 * 1024;
constexpr QByteArrayView utf8Mark("\xEF\xBB\xBF");

bool isAscii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Whether the bytes are valid UTF-8, a sequence cut off at their end allowed.
bool isUtf8(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString ignored = utf8.decode(bytes);
    return !utf8.hasError();
}

} // namespace

TextLineReader::TextLineReader(QIODevice& device, Encoding encoding, qsizetype longestLine)
    : device_(device), longestLine_(longestLine), windows1252_("windows-1252") {
    while (buffer_.size() < utf8Mark.size() && fill()) {
    }
    if (buffer_.startsWith(utf8Mark)) {
        position_ = utf8Mark.size();
        decoding_ = Decoding::Utf8;
    } else {
        decoding_ = encoding == Encoding::Utf8IfValid ? Decoding::Undecided : Decoding::Windows1252;
    }
}

bool TextLineReader::fill() {
    if (atEnd_)
        return false;
    const qsizetype kept = buffer_.size();
    // Growing by doubling keeps one long line linear to read.
    if (buffer_.capacity() < kept + chunkSize)
        buffer_.reserve(std::max(kept + chunkSize, 2 * buffer_.capacity()));
    buffer_.resize(kept + chunkSize);
    const qint64 read = device_.read(buffer_.data() + kept, chunkSize);
    buffer_.resize(kept + std::max<qint64>(read, 0));
    if (read > 0)
        return true;
    atEnd_ = true;
    if (read < 0)
        error_ = QStringLiteral("it cannot be read (%1)").arg(device_.errorString());
    return false;
}

void TextLineReader::dropReadLines() {
    // Moving the unread rest to the front once per chunk read keeps the buffer small.
    if (position_ < chunkSize)
        return;
    buffer_.remove(0, position_);
    position_ = 0;
}

qsizetype TextLineReader::lineEndFrom(qsizetype from) const {
    const char* const end = buffer_.constEnd();
    const char* const found = std::find_if(buffer_.constBegin() + from, end,
                                           [](char c) { return c == '\r' || c == '\n'; });
    return found == end ? -1 : found - buffer_.constBegin();
}

std::optional<QString> TextLineReader::readLine() {
    if (!error_.isEmpty())
        return std::nullopt;
    dropReadLines();
    qsizetype scan = position_;
    while (true) {
        const qsizetype end = lineEndFrom(scan);
        // The LF of a CR LF may come with the next chunk.
        if (end >= 0 && buffer_[end] == '\r' && end + 1 == buffer_.size())
            fill();
        const qsizetype length = (end >= 0 ? end : buffer_.size()) - position_;
        if (length > longestLine_) {
            error_ = QStringLiteral("line %1 is longer than %2 bytes")
                         .arg(lineNumber_ + 1)
                         .arg(longestLine_);
            return std::nullopt;
        }
        if (end >= 0)
            return takeLine(end);
        scan = buffer_.size();
        if (!fill())
            break;
    }
    if (!error_.isEmpty() || position_ == buffer_.size())
        return std::nullopt;
    return takeLine(buffer_.size());
}

QString TextLineReader::takeLine(qsizetype end) {
    QString line = decode(position_, end);
    qsizetype next = end;
    if (end < buffer_.size())
        next +=
            buffer_[end] == '\r' && end + 1 < buffer_.size() && buffer_[end + 1] == '\n' ? 2 : 1;
    position_ = next;
    ++lineNumber_;
    return line;
}

QString TextLineReader::decode(qsizetype begin, qsizetype end) {
    if (isAscii(QByteArrayView(buffer_).sliced(begin, end - begin)))
        return QString::fromLatin1(QByteArrayView(buffer_).sliced(begin, end - begin));
    if (decoding_ == Decoding::Undecided)
        decoding_ = sniff(begin);
    // Sniffing may have read more, so the view is taken afresh.
    const QByteArrayView line = QByteArrayView(buffer_).sliced(begin, end - begin);
    if (decoding_ == Decoding::Utf8) {
        // Each line is decoded on its own: a sequence cut off at a line end stays in its line,
        // and a byte-order mark inside the file is a character like any other.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                      QStringDecoder::Flag::ConvertInitialBom);
        QString text = utf8.decode(line);
        if (!utf8.hasError())
            return text;
    }
    return windows1252_.decode(line);
}

TextLineReader::Decoding TextLineReader::sniff(qsizetype lineBegin) {
    while (buffer_.size() - lineBegin < sniffLength && fill()) {
    }
    return isUtf8(QByteArrayView(buffer_).sliced(lineBegin)) ? Decoding::Utf8
                                                             : Decoding::Windows1252;
}
