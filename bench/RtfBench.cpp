// The RTF layer on the benchmark document (about 5 MB): reading it into a QTextDocument, writing
// it, and Qt's own QTextDocument::setHtml building the same document from HTML as the baseline.
//
//   rtf_bench                      runs the benchmarks
//   rtf_bench --write-document F   writes the document to F (for bench/rtf-readers)

#include "RtfBenchDocument.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <cstring>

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

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--write-document") == 0) {
        QFile file(QString::fromLocal8Bit(argv[2]));
        return file.open(QIODevice::WriteOnly) && file.write(document()) == document().size() ? 0
                                                                                              : 1;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
