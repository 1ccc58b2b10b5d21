// Mutated copies of real form files: reading never crashes or hangs, keeps the design's
// invariants, and what it read is written, read and written again to the same bytes.
#include "document/Design.h"
#include "document/FormFileReader.h"
#include "document/FormFileWriter.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>
#include <random>

namespace {

// Reads a file from the test data folder. If the file fails to open, a failure is recorded and the
// round goes on with whatever readAll returns.
QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(TEST_DATA_DIR "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Mutated copies come from a seeded mt19937, so one seed always gives the same sequence of files
// and a failing round can be reproduced.
class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    // The split is on LF alone, so each line of a CR LF file keeps its CR and joining with LF
    // restores the line ends. One to four line edits follow, and one round in ten also truncates
    // at a random length, possibly mid-line.
    QByteArray mutate(const QByteArray& original) {
        QList<QByteArray> lines = original.split('\n');
        const int steps = pick(1, 4);
        for (int i = 0; i < steps; ++i)
            mutateLines(lines);
        QByteArray bytes = lines.join('\n');
        if (pick(0, 9) == 0)
            bytes.truncate(pick(0, static_cast<int>(bytes.size())));
        return bytes;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    void mutateLines(QList<QByteArray>& lines) {
        // Removals can empty the list, and pick(0, -1) would be an invalid range, so an empty line
        // is put back first.
        if (lines.isEmpty())
            lines.append(QByteArray());
        const int at = pick(0, static_cast<int>(lines.size()) - 1);
        // The replacement lines are section markers in other letter cases or with blanks, numbers
        // at and just past the ends of the 16- and 32-bit ranges, very large and very small
        // magnitudes, non-numbers, and a few raw byte lines. Each ends with CR, as a line of a CR
        // LF file does.
        static const QByteArray values[] = {
            "*text*",       " *PROPERTIES* ",
            "*GRAPHICS*",   "*shape*",
            "*LINE*",       "*Rotate*",
            "1e308\r",      "-1e308\r",
            "32768\r",      "-32769\r",
            "0\r",          "-1\r",
            "nan\r",        "inf\r",
            "\r",           "True\r",
            "2147483648\r", "99999999999999999999999\r",
            "1e-45\r",      "\xEF\xBB\xBF\r",
            "\x00\r",
        };
        // Cases 0 to 5 overwrite one byte, remove the line, duplicate it, swap it with any line
        // (possibly itself), insert a table value before it, or replace it with one.
        switch (pick(0, 5)) {
        case 0: {
            QByteArray& line = lines[at];
            if (!line.isEmpty())
                line[pick(0, static_cast<int>(line.size()) - 1)] = static_cast<char>(pick(0, 255));
            break;
        }
        case 1:
            lines.removeAt(at);
            break;
        case 2:
            lines.insert(at, lines[at]);
            break;
        case 3:
            lines.swapItemsAt(at, pick(0, static_cast<int>(lines.size()) - 1));
            break;
        case 4:
            lines.insert(at, values[pick(0, std::size(values) - 1)]);
            break;
        default:
            lines[at] = values[pick(0, std::size(values) - 1)];
            break;
        }
    }

    std::mt19937 random_;
};

// Every element lies within its space's counter, so visits and new objects find it.
void expectIndexesWithinCounters(Design& design) {
    auto within = [](auto& parts, qint16 counter) {
        int seen = 0;
        parts.forEach([&](qint16 index, const auto&) {
            EXPECT_LE(index, counter);
            ++seen;
        });
        return seen;
    };
    within(design.Graphicsbox, design.GraphicsCount);
    within(design.Textbox, design.ObjectCount);
    within(design.Shapebox, design.ObjectCount);
    within(design.Linebox, design.ObjectCount);
    within(design.Rotextbox, design.RotatedCount);
    // A new label must be creatable unless the object counter already sits at 32767, the largest
    // qint16, which reading that index can leave.
    EXPECT_TRUE(design.createObject(ObjectKind::Text) || design.ObjectCount == 32767);
}

QByteArray written(const Design& design) {
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_TRUE(FormFileWriter::write(out, design));
    return out.data();
}

FormFileReader::Result readBytes(QByteArray bytes, Design& design) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return FormFileReader::read(buffer, design);
}

TEST(FormFileFuzzTest, MutatedFilesReadWithoutHarm) {
    const QByteArray originals[] = {fixture("hello.frm"), fixture("every-kind.frm")};
    Mutator mutator(20240131);
    // One design serves every round, so each read must replace all that the previous round left,
    // and a rejected read must leave it empty.
    Design design;
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        const QByteArray mutated = mutator.mutate(originals[round % 2]);
        SCOPED_TRACE(mutated.toStdString());
        if (readBytes(mutated, design) != FormFileReader::Result::Read) {
            EXPECT_TRUE(design.isEmpty());
            continue;
        }
        ++accepted;
        // The mutated input may not survive a write unchanged, so the check is that write, read,
        // write settles: the second write equals the first.
        const QByteArray first = written(design);
        ASSERT_EQ(readBytes(first, design), FormFileReader::Result::Read);
        ASSERT_EQ(written(design).toStdString(), first.toStdString())
            << "what was written reads back the same";
        expectIndexesWithinCounters(design);
        // Stops at the first failing round instead of repeating a broken invariant thousands of
        // times.
        if (HasFailure())
            return;
    }
    // Most mutations must still be accepted, or the rounds would mostly exercise rejection rather
    // than the reading rules.
    EXPECT_GT(accepted, 2000);
}

} // namespace
