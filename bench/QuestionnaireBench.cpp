// Loading and saving a large questionnaire (10,000 questions, about 100,000 lines), each beside
// the bare work it cannot avoid: reading and splitting the bytes with the codec, and writing them.
#include "LargeQuestionnaire.h"
#include "platform/Ansi.h"
#include "questionnaire/Questionnaire.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void LoadQuestionnaire(benchmark::State& state)
{
    // The first call writes the file, so the write happens before the timed loop.
    const QString& path = LargeQuestionnaire::file().path;
    for (auto _ : state) {
        // A new questionnaire on each run, so every run parses the whole file from the start.
        TQuestionnaire questionnaire;
        questionnaire.LoadFromFile(path);
        // The version check and the question count are used, so that the load is not optimised
        // away.
        benchmark::DoNotOptimize(questionnaire.HasValidVersionLine());
        benchmark::DoNotOptimize(questionnaire.QuestionCount());
    }
}
BENCHMARK(LoadQuestionnaire)->Unit(benchmark::kMillisecond);

// The floor under LoadQuestionnaire: the same file decoded with the codec and split at CRLF, with
// no questionnaire built.
void ReadAndSplitWithTheBareCodec(benchmark::State& state)
{
    const QString& path = LargeQuestionnaire::file().path;
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QStringList lines = Ansi::toUnicode(file.readAll()).split(QStringLiteral("\r\n"));
        benchmark::DoNotOptimize(lines.size());
    }
}
BENCHMARK(ReadAndSplitWithTheBareCodec)->Unit(benchmark::kMillisecond);

void SaveQuestionnaire(benchmark::State& state)
{
    // Loaded once before the loop, so only SaveToFile is timed; each run overwrites saved.tve.
    TQuestionnaire questionnaire;
    questionnaire.LoadFromFile(LargeQuestionnaire::file().path);
    const QString target = LargeQuestionnaire::file().folder.filePath(QStringLiteral("saved.tve"));
    for (auto _ : state)
        benchmark::DoNotOptimize(questionnaire.SaveToFile(target).ok());
}
BENCHMARK(SaveQuestionnaire)->Unit(benchmark::kMillisecond);

// The floor under SaveQuestionnaire: the generated bytes written unchanged, with the file
// truncated on each run by WriteOnly.
void PlainWriteOfTheBytes(benchmark::State& state)
{
    const QByteArray& bytes = LargeQuestionnaire::file().bytes;
    const QString target = LargeQuestionnaire::file().folder.filePath(QStringLiteral("plain.tve"));
    for (auto _ : state) {
        QFile file(target);
        file.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(file.write(bytes));
    }
}
BENCHMARK(PlainWriteOfTheBytes)->Unit(benchmark::kMillisecond);

} // namespace

// No Qt application is made here, unlike the RTF benchmark.
BENCHMARK_MAIN();
