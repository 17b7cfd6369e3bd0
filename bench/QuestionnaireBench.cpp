// Loading and saving a large questionnaire (10,000 questions, about 100,000 lines), each beside
// the bare work it cannot avoid: reading and splitting the bytes with the codec, and writing them.
#include "LargeQuestionnaire.h"
#include "platform/Ansi.h"
#include "questionnaire/Questionnaire.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct LargeFile {
    LargeFile()
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("Cannot write the benchmark questionnaire");
    }
    QTemporaryDir folder;
    QByteArray bytes = LargeQuestionnaire::bytes();
    QString path = folder.filePath(QStringLiteral("large.tve"));
};

LargeFile& largeFile()
{
    static LargeFile file;
    return file;
}

void LoadQuestionnaire(benchmark::State& state)
{
    const QString& path = largeFile().path;
    for (auto _ : state) {
        TQuestionnaire questionnaire;
        questionnaire.LoadFromFile(path);
        benchmark::DoNotOptimize(questionnaire.HasValidVersionLine());
        benchmark::DoNotOptimize(questionnaire.QuestionCount());
    }
}
BENCHMARK(LoadQuestionnaire)->Unit(benchmark::kMillisecond);

void ReadAndSplitWithTheBareCodec(benchmark::State& state)
{
    const QString& path = largeFile().path;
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
    TQuestionnaire questionnaire;
    questionnaire.LoadFromFile(largeFile().path);
    const QString target = largeFile().folder.filePath(QStringLiteral("saved.tve"));
    for (auto _ : state)
        benchmark::DoNotOptimize(questionnaire.SaveToFile(target).ok());
}
BENCHMARK(SaveQuestionnaire)->Unit(benchmark::kMillisecond);

void PlainWriteOfTheBytes(benchmark::State& state)
{
    const QByteArray& bytes = largeFile().bytes;
    const QString target = largeFile().folder.filePath(QStringLiteral("plain.tve"));
    for (auto _ : state) {
        QFile file(target);
        file.open(QIODevice::WriteOnly);
        benchmark::DoNotOptimize(file.write(bytes));
    }
}
BENCHMARK(PlainWriteOfTheBytes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
