// Checking a 200,000-word English text with each engine, no dialog: every doubtful word is
// skipped for the rest of the check, as "S&kip All" would. The command lines "hunspell -l" and
// "ispell -l" list the unknown words of the same file, as the measure to compare with (hunspell's
// command line comes with scripts/install-deps --dev). The four take turns, round after round, so
// that a busy machine slows each of them alike; the medians and 99th percentiles are compared.
//
//     spell_bench [rounds]     (11 rounds unless given)

#include "Percentile.h"
#include "spelling/SpellCheckRun.h"
#include "spelling/SpellerFactory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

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

// One measure: the time of each round, in milliseconds.
struct Contender {
    const char* name;
    std::function<bool()> run; // false when it failed
    std::vector<double> milliseconds;

    double percentile(double share) const { return ::percentile(milliseconds, share); }
    double median() const { return percentile(0.5); }
};

bool checkWholeText(TSpellerType type)
{
    QTemporaryDir userFolder;
    const auto speller = createSpeller(language(type), userFolder.path());
    SpellCheckRun run(corpus().text, 0, 0, *speller, {type});
    while (run.next())
        run.skipAll();
    return run.failure() == SpellFailure::None;
}

bool commandLine(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setStandardInputFile(corpus().path);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(program, arguments);
    return process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

void compare(const Contender& engine, const Contender& commandLine, const char* goal)
{
    std::printf("%-16s / %-14s  median %5.2fx   p99 %5.2fx   %s\n", engine.name, commandLine.name,
                engine.median() / commandLine.median(),
                engine.percentile(0.99) / commandLine.percentile(0.99), goal);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 11;
    const QStringList english{QStringLiteral("-d"), QStringLiteral("en_US"), QStringLiteral("-l")};
    const QStringList american{QStringLiteral("-d"), QStringLiteral("american"),
                               QStringLiteral("-l")};
    std::vector<Contender> contenders{
        {"Tavo Hunspell", [] { return checkWholeText(sptMSOffice); }, {}},
        {"hunspell -l", [&] { return commandLine(QStringLiteral("hunspell"), english); }, {}},
        {"Tavo ISpell", [] { return checkWholeText(sptISpell); }, {}},
        {"ispell -l", [&] { return commandLine(QStringLiteral("ispell"), american); }, {}}};
    corpus();
    for (int round = 0; round < rounds; ++round) {
        for (Contender& contender : contenders) {
            QElapsedTimer timer;
            timer.start();
            if (!contender.run()) {
                std::fprintf(stderr, "%s failed\n", contender.name);
                return 1;
            }
            contender.milliseconds.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    std::printf("%d words, %d rounds\n", WordCount, rounds);
    for (const Contender& contender : contenders)
        std::printf("%-16s  median %8.1f ms   p99 %8.1f ms\n", contender.name, contender.median(),
                    contender.percentile(0.99));
    compare(contenders[0], contenders[1], "(no goal: for comparison)");
    compare(contenders[2], contenders[3], "(goal: at most 1.50x)");
    return 0;
}
