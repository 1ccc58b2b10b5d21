// Spreadsheet CSV reading.
#include "merge/CsvRecordReader.h"

#include "merge/MergeFields.h"

#include <QIODevice>
#include <array>
#include <utility>

namespace {

// Each device read takes this many bytes, and separator() gathers at least this much text before
// it guesses.
constexpr qint64 chunkBytes = 64 * 1024;
// Candidates are tried in this order. Because a later one must score strictly higher, a tie keeps
// the earlier candidate, so the comma wins ties.
constexpr std::array<QChar, 3> separators = {u',', u';', u'\t'};

} // namespace

CsvRecordReader::CsvRecordReader(QIODevice& device, std::optional<QChar> separator)
    : device_(device), separator_(separator) {}

void CsvRecordReader::chooseDecoder(const QByteArray& start) {
    // A byte-order mark decides the encoding, except for a UTF-32 mark, which is ignored so that
    // the start goes on to the UTF-8 probe below.
    if (const std::optional<QStringConverter::Encoding> marked =
            QStringConverter::encodingForData(start);
        marked && *marked != QStringConverter::Utf32LE && *marked != QStringConverter::Utf32BE) {
        decoder_.emplace(*marked);
        return;
    }
    // Without a mark: UTF-8 when the start is valid UTF-8 (a character cut at the chunk's end
    // is waited for, not an error), else the spreadsheets' Windows code page.
    QStringDecoder probe(QStringConverter::Utf8);
    // Only the first chunk is probed. Invalid UTF-8 later in the file does not change the decoder
    // chosen here.
    const QString probed = probe.decode(start);
    if (!probe.hasError())
        decoder_.emplace(QStringConverter::Utf8);
    else
        decoder_.emplace("windows-1252");
}

bool CsvRecordReader::fill() {
    if (deviceEnded_)
        return false;
    // An empty read, whether from the end or from a failure, counts as the end. deviceEnded_ then
    // stops any further reads.
    const QByteArray bytes = device_.read(chunkBytes);
    if (bytes.isEmpty()) {
        deviceEnded_ = true;
        return false;
    }
    if (!decoder_)
        chooseDecoder(bytes);
    // Text before position_ is already consumed and is dropped before new text is appended, so the
    // buffer only ever holds what is still unread.
    buffer_.remove(0, position_);
    position_ = 0;
    // The decoders drop a byte-order mark.
    buffer_ += decoder_->decode(bytes);
    return true;
}

QChar CsvRecordReader::likelySeparator(QStringView sample) {
    QChar best = u',';
    int bestScore = 0;
    for (const QChar candidate : separators) {
        // Counts per line outside quotes; the score is the lines that agree with the first.
        QList<int> counts{0};
        bool quoted = false;
        for (const QChar c : sample) {
            if (c == u'"')
                quoted = !quoted;
            else if (!quoted && c == candidate)
                ++counts.back();
            else if (!quoted && c == u'\n')
                counts.append(0);
        }
        // A sample that ends in a line break leaves a last empty line, which is dropped so that it
        // does not count as a line that disagrees.
        if (counts.size() > 1 && counts.back() == 0)
            counts.removeLast();
        // A candidate missing from the first line is skipped. If all three are missing, the comma
        // is returned.
        if (counts.front() == 0)
            continue;
        // The lines that agree with the first line weigh 1000 each, and the first line's count
        // only breaks ties. For "a;b\n1;2\n", the semicolon counts are [1,1], so the score is
        // 2001.
        const int score = int(counts.count(counts.front())) * 1000 + counts.front();
        if (score > bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

QChar CsvRecordReader::separator() {
    if (!separator_) {
        // Reads until at least one chunk lies beyond the position or the device ends. Only the
        // first 16K characters are then sampled.
        while (buffer_.size() - position_ < chunkBytes && fill()) {
        }
        separator_ = likelySeparator(QStringView(buffer_).mid(position_, 16 * 1024));
    }
    return *separator_;
}

bool CsvRecordReader::atEnd() {
    // Reads one record ahead into next_. Once error_ is set, nothing more is read, so atEnd stays
    // true from then on.
    if (!next_ && error_.isEmpty())
        next_ = readRecord();
    return !next_;
}

QStringList CsvRecordReader::readFields() {
    if (atEnd())
        return {};
    QStringList fields = std::move(*next_);
    next_.reset();
    return fields;
}

std::optional<QStringList> CsvRecordReader::readRecord() {
    const QChar separatorChar = separator();
    QStringList fields;
    QString field;
    bool quoted = false;
    bool wasQuoted = false;
    qsizetype length = 0;
    // Resets wasQuoted so that the next field may open a quote of its own.
    const auto endField = [&] {
        fields.append(std::exchange(field, QString()));
        wasQuoted = false;
    };
    for (;;) {
        if (position_ >= buffer_.size() && !fill()) {
            // The file ends the record, even inside an open quote.
            if (fields.isEmpty() && field.isEmpty() && !wasQuoted)
                return std::nullopt;
            endField();
            break;
        }
        const QChar c = buffer_[position_++];
        // Counts every character taken for this record, including separators and quotes. The count
        // is reset only after an empty line.
        if (++length > longestMergeText) {
            // recordsRead_ + 1 is the number of the record being read, since records are numbered
            // from one.
            error_ = QStringLiteral("record %1 is longer than %2 characters")
                         .arg(recordsRead_ + 1)
                         .arg(longestMergeText);
            return std::nullopt;
        }
        if (quoted) {
            if (c != u'"') {
                // Line breaks inside a field keep the system's line end.
                if (c == u'\n' && !field.endsWith(u'\r'))
                    field += u'\r';
                field += c;
                if (c == u'\r' && (position_ < buffer_.size() || fill()) &&
                    buffer_[position_] != u'\n')
                    field += u'\n';
                continue;
            }
            // A doubled quote inside quotes adds one literal quote. A single quote closes the
            // quoting, and any text after it joins the same field, so "ab"c reads as abc.
            if ((position_ < buffer_.size() || fill()) && buffer_[position_] == u'"') {
                field += u'"';
                ++position_;
            } else {
                quoted = false;
            }
        } else if (c == u'"' && field.isEmpty() && !wasQuoted) {
            quoted = wasQuoted = true;
        } else if (c == separatorChar) {
            endField();
        } else if (c == u'\r' || c == u'\n') {
            // "\r\n" is taken as one line break. The fill() call lets a pair split across two
            // chunks still be seen as one.
            if (c == u'\r' && (position_ < buffer_.size() || fill()) && buffer_[position_] == u'\n')
                ++position_;
            // An empty line is no record.
            if (fields.isEmpty() && field.isEmpty() && !wasQuoted) {
                length = 0;
                continue;
            }
            endField();
            break;
        } else {
            field += c;
        }
    }
    // Only records actually returned are counted. Empty lines are not counted.
    ++recordsRead_;
    return fields;
}
