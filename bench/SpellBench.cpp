// Checking a 200,000-word English text with each engine, no dialog: every doubtful word is
// skipped for the rest of the check, as "S&kip All" would. The command lines "hunspell -l" and
// "ispell -l" list the unknown words of the same file in the same run, as the measure to compare
// with (hunspell's command line comes with scripts/install-deps --dev).

#include "BenchMain.h"
#include "spelling/SpellCheckRun.h"
#include "spelling/SpellerFactory.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int WordCount = 200000;

// Words of the English dictionary itself (of its first 30,000, so that most words of the text
// differ from each other as in a real text) with a few misspelled ones among them, in sentences of
// twelve words.
QString makeText()
{
    QStringList words;
    QFile dictionary(QStringLiteral("/usr/share/hunspell/en_US.dic"));
    if (dictionary.open(QIODevice::ReadOnly)) {
        dictionary.readLine();
        while (!dictionary.atEnd() && words.size() < 30000) {
            const QString word =
                QString::fromUtf8(dictionary.readLine().trimmed()).section(QLatin1Char('/'), 0, 0);
            if (!word.isEmpty() && word.at(0).isLower())
                words.append(word);
        }
    }
    // Only words that ispell's American dictionary knows too, so that both engines answer about
    // the same text and neither spends its time on words only the other knows.
    QProcess ispell;
    ispell.start(QStringLiteral("ispell"),
                 {QStringLiteral("-d"), QStringLiteral("american"), QStringLiteral("-l")});
    ispell.write(words.join(QLatin1Char('\n')).toUtf8() + '\n');
    ispell.closeWriteChannel();
    ispell.waitForFinished(60000);
    const QStringList unknown =
        QString::fromUtf8(ispell.readAllStandardOutput()).split(QLatin1Char('\n'));
    const QSet<QString> drop(unknown.begin(), unknown.end());
    words.removeIf([&](const QString& word) { return drop.contains(word); });
    if (words.isEmpty())
        words.append(QStringLiteral("word"));
    const QStringList misspelled =
        QStringLiteral(
            "teh recieve wich thier beleive occured seperate untill adress definately goverment "
            "questionaire explaination anwser")
            .split(QLatin1Char(' '));
    std::mt19937 random(20261212);
    std::uniform_int_distribution<qsizetype> pickWord(0, words.size() - 1);
    std::uniform_int_distribution<qsizetype> pickMisspelled(0, misspelled.size() - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    QString text;
    text.reserve(WordCount * 8);
    for (int i = 0; i < WordCount; ++i) {
        const QString& word =
            percent(random) < 3 ? misspelled[pickMisspelled(random)] : words[pickWord(random)];
        text += word;
        text += i % 12 == 11 ? QStringLiteral(".\n") : QStringLiteral(" ");
    }
    return text;
}

struct Corpus {
    QTemporaryDir folder;
    QString text = makeText();
    QString path = folder.filePath(QStringLiteral("english.txt"));
    Corpus()
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toUtf8());
    }
};

Corpus& corpus()
{
    static Corpus instance;
    return instance;
}

TSpellListObj language(TSpellerType type)
{
    TSpellListObj entry;
    entry.type = type;
    if (type == sptMSOffice) {
        entry.flag = QStringLiteral("en_US");
        entry.affixFile = QStringLiteral("/usr/share/hunspell/en_US.aff");
        entry.dictionaryFile = QStringLiteral("/usr/share/hunspell/en_US.dic");
    } else {
        entry.flag = QStringLiteral("american");
        entry.arguments = {QStringLiteral("-B"), QStringLiteral("-d"), entry.flag};
        entry.charset = QStringLiteral("UTF-8");
    }
    return entry;
}

void checkWholeText(benchmark::State& state, TSpellerType type)
{
    const QString& text = corpus().text;
    for (auto _ : state) {
        QTemporaryDir userFolder;
        const auto speller = createSpeller(language(type), userFolder.path());
        SpellCheckRun run(text, 0, 0, *speller, {type});
        int doubtful = 0;
        while (run.next()) {
            ++doubtful;
            run.skipAll();
        }
        if (run.failure() != SpellFailure::None)
            state.SkipWithError("the engine failed");
        state.counters["doubtful"] = doubtful;
    }
    state.counters["words"] = WordCount;
}

void commandLine(benchmark::State& state, const QString& program, const QStringList& arguments)
{
    for (auto _ : state) {
        QProcess process;
        process.setStandardInputFile(corpus().path);
        process.start(program, arguments);
        if (!process.waitForFinished(600000) || process.exitCode() != 0) {
            state.SkipWithError("the command line failed");
            break;
        }
        state.counters["unknown"] = double(process.readAllStandardOutput().count('\n'));
    }
}

void BM_TavoHunspell(benchmark::State& state)
{
    checkWholeText(state, sptMSOffice);
}

void BM_HunspellCommandLine(benchmark::State& state)
{
    commandLine(state, QStringLiteral("hunspell"),
                {QStringLiteral("-d"), QStringLiteral("en_US"), QStringLiteral("-l")});
}

void BM_TavoISpell(benchmark::State& state)
{
    checkWholeText(state, sptISpell);
}

void BM_ISpellCommandLine(benchmark::State& state)
{
    commandLine(state, QStringLiteral("ispell"),
                {QStringLiteral("-d"), QStringLiteral("american"), QStringLiteral("-l")});
}

BENCHMARK(BM_TavoHunspell)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HunspellCommandLine)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_TavoISpell)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_ISpellCommandLine)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char* argv[])
{
    return runBenchmarks<QCoreApplication>(argc, argv);
}
