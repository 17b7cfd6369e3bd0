// The RTF layer on the benchmark document (about 5 MB): reading it into a QTextDocument, writing
// it, and Qt's own QTextDocument::setHtml building the same document from HTML as the baseline;
// its HTML written straight from the reader beside the HTML of the document read (the same
// bytes), with medians and 99th percentiles; and reading tables with and without merged cells.
//
//   rtf_bench                      runs the benchmarks
//   rtf_bench --write-document F   writes the document to F (for bench/rtf-readers)

#include "BenchMain.h"
#include "Percentile.h"
#include "RtfBenchDocument.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstring>
#include <optional>
#include <vector>

namespace {

const QByteArray& document()
{
    static const QByteArray rtf = rtfBenchDocument();
    return rtf;
}

void ReadRtf(benchmark::State& state)
{
    for (auto _ : state) {
        QTextDocument read;
        RtfReader::read(document(), read);
        benchmark::DoNotOptimize(read.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * document().size());
}
BENCHMARK(ReadRtf)->Unit(benchmark::kMillisecond)->UseRealTime();

// Qt's HTML reader building the same document: the baseline the RTF reader should not fall
// behind. Bytes are those of the RTF, so that both rates compare per document.
void SetHtmlBaseline(benchmark::State& state)
{
    QTextDocument read;
    RtfReader::read(document(), read);
    const QString html = read.toHtml();
    for (auto _ : state) {
        QTextDocument built;
        built.setHtml(html);
        benchmark::DoNotOptimize(built.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * document().size());
}
BENCHMARK(SetHtmlBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

double percentile99(const std::vector<double>& values)
{
    return percentile(values, 0.99);
}

// Each run reads the whole document once; the runs give the median and the 99th percentile.
void fifteenRuns(benchmark::internal::Benchmark* runs)
{
    runs->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(1)
        ->Repetitions(15)
        ->ComputeStatistics("p99", percentile99)
        ->ReportAggregatesOnly(true);
}

// The HTML of the document read into a QTextDocument: what the converter wrote before it wrote
// HTML straight from the reader.
void DocumentHtml(benchmark::State& state)
{
    for (auto _ : state) {
        QTextDocument read;
        RtfReader::read(document(), read);
        const QByteArray html = read.toHtml().toUtf8();
        benchmark::DoNotOptimize(html.data());
    }
    state.SetBytesProcessed(state.iterations() * document().size());
}
BENCHMARK(DocumentHtml)->Apply(fifteenRuns);

void DirectHtml(benchmark::State& state)
{
    for (auto _ : state) {
        const std::optional<QByteArray> html = RtfReader::toHtml(document());
        benchmark::DoNotOptimize(html->data());
    }
    state.SetBytesProcessed(state.iterations() * document().size());
}
BENCHMARK(DirectHtml)->Apply(fifteenRuns);

void WriteRtf(benchmark::State& state)
{
    QTextDocument read;
    RtfReader::read(document(), read);
    qint64 written = 0;
    for (auto _ : state) {
        const QByteArray rtf = RtfWriter::write(read);
        written += rtf.size();
        benchmark::DoNotOptimize(rtf.data());
    }
    state.SetBytesProcessed(written);
}
BENCHMARK(WriteRtf)->Unit(benchmark::kMillisecond)->UseRealTime();

// Tables with cells that span columns and rows, as Word and LibreOffice write them: their rows
// have cells with different edges, and the cells are laid out on one grid once the table is
// complete, some moving to columns further right. Timed against the same table without spans.
QByteArray tableRows(int rows, bool spans)
{
    QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\n";
    for (int row = 0; row < rows; ++row) {
        const QByteArray number = QByteArray::number(row);
        if (spans && row % 2 == 0)
            rtf += "\\trowd\\cellx4000\\clvmgf\\cellx6000\\pard\\intbl Heading " + number +
                   "\\cell Right " + number + "\\par more text\\cell\\row\n";
        else
            rtf += QByteArray("\\trowd\\cellx2000\\cellx4000") + (spans ? "\\clvmrg" : "") +
                   "\\cellx6000\\pard\\intbl A " + number + "\\cell B " + number +
                   "\\par more text\\cell\\cell\\row\n";
    }
    return rtf + "}";
}

void ReadTable(benchmark::State& state)
{
    const QByteArray rtf = tableRows(int(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        QTextDocument read;
        RtfReader::read(rtf, read);
        benchmark::DoNotOptimize(read.characterCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ReadTable)
    ->ArgNames({"rows", "spans"})
    ->ArgsProduct({{500, 2000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--write-document") == 0) {
        QFile file(QString::fromLocal8Bit(argv[2]));
        return file.open(QIODevice::WriteOnly) && file.write(document()) == document().size() ? 0
                                                                                              : 1;
    }
    return runBenchmarks<QGuiApplication>(argc, argv);
}
