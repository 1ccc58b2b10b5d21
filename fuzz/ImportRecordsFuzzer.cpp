// Fuzzes the import file as a print run reads it: records split into fields, then a caption
// expanded with each record and numbered by the label's place in the run. The input's first
// line is the caption; the rest is the import file.
#include "merge/MergeFields.h"
#include "merge/MergeRecordReader.h"
#include "merge/PrintedText.h"

#include <QBuffer>
#include <cstdint>

namespace {

// A run far into a mailing list, without letting one input run for long.
constexpr int mostRecords = 2000;
constexpr qint64 laterRun = 40000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype lineEnd = input.indexOf('\n');
    const QString caption = QString::fromLatin1(input.left(lineEnd < 0 ? input.size() : lineEnd));
    QByteArray importFile = lineEnd < 0 ? QByteArray() : input.mid(lineEnd + 1);
    QBuffer buffer(&importFile);
    buffer.open(QIODevice::ReadOnly);
    MergeRecordReader records(buffer);
    ImportFieldArray fields;
    imageFieldNumber(caption);
    for (qint64 label = 0; label < mostRecords && !records.atEnd(); ++label) {
        SplitMergeRecord(records.ReadMergeRecord(), fields);
        labelPrintedText(caption, fields, label);
        rotatedPrintedText(caption, fields, label + laterRun);
    }
    return 0;
}
