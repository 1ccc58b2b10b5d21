// Reading one line of 1 to 32 MiB without a line end: the time should grow in step with the
// length (the complexity report says "O(N)"); a reader that looks at its buffer again for every
// piece it takes in grows with its square.
#include "base/TextLineReader.h"

#include <QBuffer>
#include <benchmark/benchmark.h>

namespace {

void readOneLongLine(benchmark::State& run) {
    QByteArray line(run.range(0), 'x');
    for (auto _ : run) {
        QBuffer buffer(&line);
        buffer.open(QIODevice::ReadOnly);
        TextLineReader reader(buffer, TextLineReader::Encoding::Utf8IfValid);
        benchmark::DoNotOptimize(reader.readLine());
    }
    run.SetBytesProcessed(run.iterations() * run.range(0));
    run.SetComplexityN(run.range(0));
}

} // namespace

BENCHMARK(readOneLongLine)
    ->RangeMultiplier(2)
    ->Range(1 << 20, 32 << 20)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
