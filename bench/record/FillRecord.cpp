// Fills the training record of a program folder, for trying the results and exercise database
// windows by hand and for measuring them.
//
//     fill_record <program folder> taken <questionnaire> <lessons> [seed]
//         takes <lessons> lessons of the questionnaire as learners would, through the lesson
//         set-up and the test engine: a handful of learners, each lesson answered at random and
//         finished, so the results table ranks them.
//     fill_record <program folder> bulk <learners> <lessons per learner> <files>
//         adds learner entries over <files> questionnaire files ("File0.tve", ...) and finished,
//         scored lessons through the store's operations, many to a transaction: a school's record
//         of many years in a minute.

#include "HeadlessTest.h"
#include "languages/InterfaceTexts.h"
#include "lesson/TestSession.h"
#include "platform/Ansi.h"
#include "platform/ProgramFolder.h"
#include "record/RecordProblems.h"
#include "record/TrainingRecord.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

namespace {

const QStringList Learners = {QStringLiteral("Maria"),       QStringLiteral("Peter"),
                              QStringLiteral("Ayşe"),        QStringLiteral("Jonas"),
                              QStringLiteral("Zoë"),         QStringLiteral("Müller, Tim"),
                              QStringLiteral("Lena \"Lu\""), QStringLiteral("Ben")};

// The solution of a typed answer names every accepted answer, each in quotes when there are
// several; a learner types one of them.
QByteArray firstAccepted(const QString& solution)
{
    if (!solution.startsWith(u'"'))
        return Ansi::fromUnicode(solution);
    return Ansi::fromUnicode(solution.mid(1, solution.indexOf(u'"', 1) - 1));
}

int takeLessons(const ProgramFolder& folder, const QString& questionnaire, int lessons,
                std::uint32_t seed)
{
    HurriedLearner prompter;
    EveryQuestionAgain lessonChoice;
    QuietEnvironment environment;
    NoWindow view;
    SeededRandom random(seed);
    const InterfaceTexts texts;
    for (int lesson = 0; lesson < lessons; ++lesson) {
        prompter.learnerName = Learners[lesson % Learners.size()];
        TestSession session(folder, {prompter, environment, view, random, lessonChoice, texts});
        if (session.Start(questionnaire) != TestSession::Outcome::Started)
            return 2;
        TestEngine& engine = *session.engine();
        // Each learner has a knack: a typed answer is right this often in ten; answers to click
        // are guessed. Each call does nothing where the question wants the other kind of answer.
        const int knack = 6 + lesson % 4;
        while (!engine.ended()) {
            // A few seconds of thought before each answer.
            for (int second = int(random.generator()() % 12); second > 0; --second)
                engine.Tick();
            const bool knows = int(random.generator()() % 10) < knack;
            engine.CheckTypedAnswer(knows ? firstAccepted(engine.solutionText()) : QByteArray("?"));
            if (!engine.ended())
                engine.CheckChoice(int(random.generator()() % 4));
        }
        if (prompter.errorShown)
            return 3;
    }
    return 0;
}

int addInBulk(const ProgramFolder& folder, int learners, int lessonsPerLearner, int files)
{
    TTrainingRecord record;
    if (!record.OpenTrainingRecord(folder.ProgramDir()).ok())
        return 2;
    std::mt19937 random(42);
    constexpr int LearnersPerTransaction = 2000;
    for (int first = 0; first < learners; first += LearnersPerTransaction) {
        const RecordStatus written = record.runInTransaction([&]() -> RecordStatus {
            for (int n = first; n < std::min(learners, first + LearnersPerTransaction); ++n) {
                const auto learner = record.FindOrAddLearner(
                    QStringLiteral("File%1.tve").arg(n % files),
                    QStringLiteral("Learner %1").arg(n, 6, 10, QLatin1Char('0')));
                if (!learner.ok())
                    return learner.status();
                for (int lesson = 0; lesson < lessonsPerLearner; ++lesson) {
                    const auto started = record.StartLesson(learner->NameNr);
                    if (!started.ok())
                        return started.status();
                    const int solved = 20;
                    const int mistakes = int(random() % 21);
                    const int seconds = 30 + int(random() % 1200);
                    const RecordStatus saved =
                        record.SaveLessonProgress(*started, {solved, mistakes, seconds});
                    if (!saved.ok())
                        return saved;
                    const RecordStatus finished = record.FinishLesson(*started, mistakes < solved);
                    if (!finished.ok())
                        return finished;
                }
            }
            return {};
        });
        if (!written.ok()) {
            std::fprintf(stderr, "%s\n",
                         qPrintable(RecordProblems::describe(written.error(), InterfaceTexts())));
            return 3;
        }
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const auto number = [&](int index) {
        return arguments.value(index).toInt();
    };
    if (arguments.size() < 5) {
        std::fprintf(stderr, "usage: fill_record <program folder> taken <questionnaire> <lessons> "
                             "[seed]\n       fill_record <program folder> bulk <learners> "
                             "<lessons per learner> <files>\n");
        return 1;
    }
    const ProgramFolder folder(arguments[1]);
    QElapsedTimer timer;
    timer.start();
    int failed = 1;
    if (arguments[2] == QLatin1String("taken"))
        failed = takeLessons(folder, QFileInfo(arguments[3]).absoluteFilePath(), number(4),
                             std::uint32_t(arguments.value(5, QStringLiteral("1")).toUInt()));
    else if (arguments[2] == QLatin1String("bulk") && arguments.size() == 6)
        failed = addInBulk(folder, number(3), number(4), number(5));
    std::printf("%s in %.1f s\n", failed ? "failed" : "filled", double(timer.elapsed()) / 1000);
    return failed;
}
