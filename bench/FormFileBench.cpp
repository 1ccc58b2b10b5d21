// Reading and writing a form file of 10 000 objects of every kind, through memory buffers.
#include "document/Design.h"
#include "document/FormFileReader.h"
#include "document/FormFileWriter.h"
#include "document/LabelAutoSize.h"

#include <QBuffer>
#include <benchmark/benchmark.h>

namespace {

// Picked by index modulo eleven, so four of every eleven objects are Text; object 14, for example,
// takes mix[3], a Text.
constexpr ObjectKind mix[] = {
    ObjectKind::Text,    ObjectKind::Text,    ObjectKind::Text,        ObjectKind::Text,
    ObjectKind::Barcode, ObjectKind::Postnet, ObjectKind::Line,        ObjectKind::Square,
    ObjectKind::Circle,  ObjectKind::Image,   ObjectKind::RotatedText,
};

void fill(Design& design, int objects) {
    for (int i = 0; i < objects; ++i) {
        const ElementRef ref = *design.createObject(mix[i % std::size(mix)]);
        if (ref.collection == Collection::Textbox) {
            LabelPart& label = *design.Textbox.at(ref.index);
            // Left cycles below 5000 twips: object 7312 sits at 2312.
            label.Left = static_cast<float>(i % 5000);
            if (label.Tag == u"text")
                label.Caption = QStringLiteral("Line %1\r\nsecond line").arg(i);
            // Fits after the caption is set, so the saved size matches the two-line text.
            LabelAutoSize::fit(label);
        } else if (ref.collection == Collection::Graphicsbox) {
            design.Graphicsbox.at(ref.index)->Tag = QStringLiteral("*Import*[2]");
        }
    }
}

// Writes the whole design into a memory buffer, so the timings include no disk.
QByteArray bytesOf(const Design& design) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    FormFileWriter::write(buffer, design);
    return buffer.data();
}

void writeForm(benchmark::State& run) {
    Design design;
    fill(design, static_cast<int>(run.range(0)));
    // The design is filled once before the loop, so only the writing is timed.
    for (auto _ : run)
        benchmark::DoNotOptimize(bytesOf(design));
}

void readForm(benchmark::State& run) {
    Design design;
    fill(design, static_cast<int>(run.range(0)));
    QByteArray bytes = bytesOf(design);
    for (auto _ : run) {
        // A fresh buffer for each pass, so every read starts at the first byte of the same form.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        FormFileReader::read(buffer, design);
    }
    // Reports the form's size next to the read time.
    run.counters["bytes"] = static_cast<double>(bytes.size());
}

BENCHMARK(writeForm)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(readForm)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
