// Lessons that never end: the crash test runs this program and kills it at a random moment. It
// takes a test as a learner would, through a test session on the training record: sets up or
// continues a lesson, clicks right and wrong answers at random, skips now and then, and starts a
// new lesson when one is finished. After every action it prints "<DatNr> <A> <F>", what the
// engine has committed by then, so that the test knows what must survive the kill.
//
//     lesson_crash_child <program folder> <questions> <seed> [--hold]
//
// With --hold it sets up one lesson, reports it and then waits without answering, as a learner
// who has left the window open.

#include "HeadlessTest.h"
#include "languages/InterfaceTexts.h"
#include "lesson/RandomSource.h"
#include "lesson/TestSession.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "questionnaire/Questionnaire.h"

#include <QCoreApplication>

#include <cstdio>
#include <random>

namespace {

TQuestionnaire questionnaireOf(int questions)
{
    TQuestionnaire questionnaire(
        {TQuestionnaire::VersionLine1, "Crash", "Kim", TQuestionnaire::NormalFontName});
    questionnaire.EnsureQuestion(questions);
    for (int n = 1; n <= questions; ++n) {
        questionnaire.SetField(n, TQuestionnaire::Question, "Question " + QByteArray::number(n));
        questionnaire.SetField(n, TQuestionnaire::AnswerA, "right");
        questionnaire.SetField(n, TQuestionnaire::AnswerB, "wrong");
        questionnaire.SetField(n, TQuestionnaire::AnswerC, "also wrong");
        questionnaire.SetField(n, TQuestionnaire::AnswerCode, "0");
    }
    return questionnaire;
}

void committed(int datNr, const LessonStore::Progress& progress)
{
    std::printf("%d %d %d\n", datNr, progress.solved, progress.solvedAfterMistake);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 4 && !(argc == 5 && qstrcmp(argv[4], "--hold") == 0))
        return 1;
    const bool hold = argc == 5;
    const ProgramFolder programFolder(QString::fromLocal8Bit(argv[1]));
    const int questions = std::atoi(argv[2]);
    SeededRandom random(std::uint32_t(std::strtoul(argv[3], nullptr, 10)));

    HurriedLearner prompter;
    EveryQuestionAgain lessonChoice;
    QuietEnvironment environment;
    NoWindow view;
    const InterfaceTexts texts;
    const QString path = programFolder.filePath(QStringLiteral("Crash.tve"));
    if (const FileResult saved = questionnaireOf(questions).SaveToFile(path); !saved.ok()) {
        std::fprintf(stderr, "questionnaire not written: %s\n", qPrintable(saved.error()));
        return 2;
    }

    for (;;) {
        TestSession session(programFolder,
                            {prompter, environment, view, random, lessonChoice, texts});
        if (const auto outcome = session.Start(path); outcome != TestSession::Outcome::Started) {
            std::fprintf(stderr, "no test started (%d): %s\n", int(outcome),
                         qPrintable(prompter.lastError));
            return 2;
        }
        TestEngine& engine = *session.engine();
        const int datNr = session.DatNr();
        committed(datNr, engine.progress());
        if (hold)
            return QCoreApplication::exec();
        while (!engine.ended()) {
            const std::uint32_t action = random.generator()() % 8;
            if (action == 0)
                engine.Skip();
            else
                engine.CheckChoice(action < 6 ? 0 : int(action - 5)); // mostly right, else B or C
            committed(datNr, engine.progress());
        }
        if (prompter.errorShown)
            return 3;
    }
}
