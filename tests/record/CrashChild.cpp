// A lesson that never ends: the crash test runs this program and kills it at a random moment.
// It answers the questions of lesson after lesson as the test engine does, each answer one
// transaction, and after each commit prints "<DatNr> <A> <F>" so that the test knows what was
// committed before the kill.
//
//     record_crash_child <program folder> <questions> <seed>

#include "record/TrainingRecord.h"

#include <QCoreApplication>

#include <cstdio>
#include <random>

namespace {

[[noreturn]] void fail(const char* what, const RecordStatus& status)
{
    std::fprintf(stderr, "%s: %s\n", what, status.ok() ? "" : qPrintable(status.error().text));
    std::exit(2);
}

void check(const char* what, const RecordStatus& status)
{
    if (!status.ok())
        fail(what, status);
}

void committed(int datNr, int a, int f)
{
    std::printf("%d %d %d\n", datNr, a, f);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 4)
        return 1;
    const QString programDir = QString::fromLocal8Bit(argv[1]);
    const int questions = std::atoi(argv[2]);
    std::mt19937 random(std::uint32_t(std::atoi(argv[3])));

    TTrainingRecord record;
    check("open", record.OpenTrainingRecord(programDir));
    const auto learner =
        record.FindOrAddLearner(QStringLiteral("Crash.tve"), QStringLiteral("Kim"));
    check("learner", learner.status());

    for (;;) {
        // Continue the unfinished lesson, or set up a new one with all its states at once.
        const auto unfinished = record.FindUnfinishedLesson(learner->NameNr);
        check("find lesson", unfinished.status());
        int datNr = 0;
        LessonCounters counters;
        if (unfinished->has_value()) {
            datNr = (*unfinished)->DatNr;
            const auto resumed = record.ResumeLesson(datNr);
            check("resume", resumed.status());
            counters = *resumed;
        } else {
            check("new lesson", record.runInTransaction([&]() -> RecordStatus {
                const auto started = record.StartLesson(learner->NameNr);
                if (!started.ok())
                    return started.status();
                datNr = *started;
                for (int k = 0; k < questions; ++k) {
                    const auto added = record.AddQuestionState(datNr, k);
                    if (!added.ok())
                        return added.status();
                }
                return {};
            }));
        }
        committed(datNr, counters.A, counters.F);

        while (counters.A < questions) {
            const auto states = record.ListQuestionStates(datNr);
            check("states", states.status());
            QList<int> open;
            for (const QuestionState& state : *states) {
                if (state.ungeloest.value_or(-1) >= 0)
                    open.append(*state.ungeloest);
            }
            if (open.isEmpty())
                fail("no open state", RecordStatus());
            const int k = open[int(random() % std::uint32_t(open.size()))];
            const auto state = record.FindQuestionState(datNr, k);
            check("find state", state.status());
            if (random() % 3 == 0) {
                check("wrong", record.MarkQuestionWrong(**state, k));
                committed(datNr, counters.A, counters.F);
                continue;
            }
            LessonCounters next = counters;
            check("solve", record.runInTransaction([&]() -> RecordStatus {
                const auto solved = record.SolveQuestionState(**state, k);
                if (!solved.ok())
                    return solved.status();
                next.A += 1;
                next.F += *solved == SolveOutcome::Mistake ? 1 : 0;
                next.Zeit += 1;
                return record.SaveLessonProgress(datNr, {next.A, next.F, next.Zeit});
            }));
            counters = next;
            committed(datNr, counters.A, counters.F);
        }
        check("finish", record.FinishLesson(datNr, true));
    }
}
