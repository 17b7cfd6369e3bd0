// Fills the training record of a program folder with made-up learners and lessons through the
// store's own operations, so that the exercise database and results windows can be looked at and
// timed over a record of some size.
//   fill-record <program folder> [learner entries, 50 by default]
// Lessons are dated a few days apart going back from now; every learner's last lesson is left
// unfinished, with open question states, as a learner who stopped half-way leaves it.

#include "record/TrainingRecord.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

const char* const FirstNames[] = {"Anna",  "Bert", "Carla", "David", "Eva",   "Felix",
                                  "Greta", "Hans", "Ines",  "Jonas", "Klara", "Lukas",
                                  "Mia",   "Noah", "Olga",  "Paul",  "Rosa",  "Simon"};
const char* const LastNames[] = {"Meier", "Keller", "Huber", "Brunner", "Frei", "Weber", "Moser"};
const char* const Files[] = {"Geography.tve", "Vocabulary 1.tve", "Fractions.tve",
                             "Capitals of Europe.tve"};

template <typename T, size_t N> const T& pick(const T (&from)[N], int index)
{
    return from[size_t(index) % N];
}

bool ok(const RecordStatus& status)
{
    if (!status.ok())
        std::fprintf(stderr, "fill-record: %s\n", qPrintable(status.error().text));
    return status.ok();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: fill-record <program folder> [learner entries]\n");
        return 2;
    }
    const int entries = arguments.size() > 2 ? arguments[2].toInt() : 50;
    int daysBack = 0;
    TTrainingRecord::Options options;
    options.now = [&daysBack] {
        return QDateTime::currentDateTime().addDays(-daysBack);
    };
    TTrainingRecord record(options);
    if (!ok(record.OpenTrainingRecord(QDir(arguments[1]).absolutePath() + QLatin1Char('/'))))
        return 1;

    const RecordStatus filled = record.runInTransaction([&]() -> RecordStatus {
        for (int i = 0; i < entries; ++i) {
            const QString name = QLatin1String(pick(FirstNames, i * 7)) + QLatin1Char(' ') +
                                 QLatin1String(pick(LastNames, i));
            const auto learner = record.FindOrAddLearner(QLatin1String(pick(Files, i / 3)), name);
            if (!learner.ok())
                return learner.error();
            const int lessons = i % 5;
            for (int lesson = 0; lesson < lessons; ++lesson) {
                daysBack = (lessons - lesson) * 3 + i % 3;
                const auto DatNr = record.StartLesson(learner->NameNr);
                if (!DatNr.ok())
                    return DatNr.error();
                const int solved = 10 + (i * 3 + lesson) % 15;
                const int mistakes = (i + lesson * 2) % (solved / 2);
                const LessonProgress progress{solved, mistakes, 40 + (i * 37 + lesson * 11) % 600};
                const RecordStatus saved = record.SaveLessonProgress(*DatNr, progress);
                if (!saved.ok())
                    return saved;
                if (lesson == lessons - 1) {
                    for (int question = 0; question < 3; ++question) {
                        const auto state = record.AddQuestionState(*DatNr, question);
                        if (!state.ok())
                            return state.error();
                    }
                    continue;
                }
                const RecordStatus finished = record.FinishLesson(*DatNr, true);
                if (!finished.ok())
                    return finished;
            }
        }
        return {};
    });
    return ok(filled) ? 0 : 1;
}
