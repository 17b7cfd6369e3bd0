/*
 * Decides who takes a test and which lesson it runs. SetUpLesson asks for the learner's name and
 * finds or adds the learner entry. It then either continues the learner's unfinished lesson,
 * locked for this window, or asks for a lesson choice and creates a new lesson in a single
 * transaction. Every record failure is shown through the Prompter before it is returned; a lesson
 * in use gets its own message.
 */
#include "lesson/LessonSetUp.h"

#include "languages/InterfaceTexts.h"
#include "platform/Prompter.h"
#include "questionnaire/Questionnaire.h"
#include "record/RecordProblems.h"
#include "record/TrainingRecord.h"

#include <QLocale>

namespace {

constexpr int PlayerSlot = 85;
constexpr int NameSlot = 86;
constexpr int WelcomeSlot = 87;
// Offered as the default in the name prompt, and taken as the name when the prompt gives none.
const QString AnonymousLearner = QStringLiteral("XXX");

// The states of a new lesson, all written in one transaction so that a lesson never exists
// without the states it asks.
RecordResult<LessonPlan> createLesson(TTrainingRecord& record, int NameNr,
                                      const LessonChoicePort::Choice& choice, int questionCount,
                                      LearnerLesson& setUp)
{
    // Fills `plan` and also writes DatNr and the lock into `setUp` while the transaction runs.
    LessonPlan plan;
    const RecordStatus written = record.runInTransaction([&]() -> RecordStatus {
        const RecordResult<int> started = record.StartLesson(NameNr);
        if (!started.ok())
            return started.status();
        const int DatNr = started.value();
        setUp.DatNr = DatNr;
        // Locked before it is committed, so that no other window can take it up first.
        const RecordResult<std::shared_ptr<LessonLock>> locked = record.LockLesson(DatNr);
        if (!locked.ok())
            return locked.status();
        setUp.lock = locked.value();
        // A repeated lesson holds only the copied mistakes of that lesson, so its size is the
        // number copied. Otherwise there is one state for each question, 0 to questionCount - 1.
        if (choice.repeated) {
            plan.partial = true;
            const RecordResult<int> copied = record.CopyMistakes(*choice.repeated, DatNr);
            if (!copied.ok())
                return copied.status();
            plan.size = copied.value();
        } else {
            for (int question = 0; question < questionCount; ++question) {
                const RecordResult<int> added = record.AddQuestionState(DatNr, question);
                if (!added.ok())
                    return added.status();
            }
            plan.size = questionCount;
        }
        // With `all` set, the mistakes of every repeatable lesson are copied in as well.
        if (!choice.all)
            return {};
        plan.partial = true;
        const RecordResult<QList<LessonRow>> earlier = record.ListRepeatableLessons(NameNr);
        if (!earlier.ok())
            return earlier.status();
        for (const LessonRow& repeated : earlier.value()) {
            // The lesson just started is skipped if it is listed, so it does not copy its own
            // states.
            if (repeated.DatNr == DatNr)
                continue;
            const RecordResult<int> copied = record.CopyMistakes(repeated.DatNr, DatNr);
            if (!copied.ok())
                return copied.status();
        }
        // Recounted because the copied mistakes come on top of the states already added.
        const RecordResult<int> count = record.CountQuestionStates(DatNr);
        if (!count.ok())
            return count.status();
        plan.size = count.value();
        return {};
    });
    // No lock is held for a lesson whose transaction failed.
    if (!written.ok()) {
        setUp.lock.reset();
        return written.error();
    }
    return plan;
}

// A lesson row together with the lock taken on it for this window.
struct LockedLesson {
    LessonRow row;
    std::shared_ptr<LessonLock> lock;
};

// The unfinished lesson of the learner entry, locked for this window, or none. Another window may
// finish the lesson between the look-up and the lock: then it is looked up again.
RecordResult<std::optional<LockedLesson>> lockUnfinishedLesson(TTrainingRecord& record, int NameNr)
{
    // After three look-ups that lost the race, the lesson counts as in use, with the message that
    // lessons are changing.
    constexpr int Attempts = 3;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const RecordResult<std::optional<LessonRow>> unfinished =
            record.FindUnfinishedLesson(NameNr);
        if (!unfinished.ok())
            return unfinished.error();
        if (!unfinished.value())
            return std::optional<LockedLesson>();
        const int DatNr = unfinished.value()->DatNr;
        const RecordResult<std::shared_ptr<LessonLock>> locked = record.LockLesson(DatNr);
        if (!locked.ok())
            return locked.error();
        // Looked up again after the lock, to confirm that the locked lesson is still the learner's
        // unfinished one. If it is not, the lock just taken is not kept and the loop tries again.
        const RecordResult<std::optional<LessonRow>> again = record.FindUnfinishedLesson(NameNr);
        if (!again.ok())
            return again.error();
        if (again.value() && again.value()->DatNr == DatNr)
            return std::optional<LockedLesson>(LockedLesson{*again.value(), locked.value()});
    }
    return RecordError::described(RecordError::Kind::InUse,
                                  QStringLiteral("TTrainingRecord.LessonsChanging.message"));
}

// Question records count from 1.
bool isEmptyQuestion(const TQuestionnaire& questionnaire, int question)
{
    return questionnaire.GetField(question + 1, TQuestionnaire::Question).isEmpty();
}

// A continued lesson asks every question when its size is the number of questions. An empty
// question is dropped from a lesson when it is drawn, so a full lesson counts the empty questions
// it has not drawn yet, and none that it has.
bool isFullLesson(const TQuestionnaire& questionnaire, const QList<QuestionState>& states,
                  int lessonSize)
{
    // Example: 10 questions, 2 of them empty, give 8. A lesson of size 10 whose open states still
    // include both empty questions also counts 8, so it is full.
    int questions = questionnaire.QuestionCount();
    for (int question = 0; question < questionnaire.QuestionCount(); ++question)
        questions -= isEmptyQuestion(questionnaire, question);
    for (const QuestionState& state : states) {
        // A negative or absent open question means the state asks nothing.
        if (state.ungeloest && *state.ungeloest >= 0 &&
            isEmptyQuestion(questionnaire, *state.ungeloest))
            --lessonSize;
    }
    return lessonSize == questions;
}

} // namespace

QString RecordErrorMessage(const RecordError& error, const InterfaceTexts& texts)
{
    return texts.text(QStringLiteral("TTavoMainForm.RecordUnusable.message")) +
           RecordProblems::describe(error, texts);
}

// Shows the failure itself; the caller only learns whether the record opened.
bool OpenRecordForTest(TTrainingRecord& record, const QString& programDir, Prompter& prompter,
                       const InterfaceTexts& texts)
{
    const RecordStatus opened = record.OpenTrainingRecord(programDir);
    if (!opened.ok())
        prompter.showError(Prompter::ProgramCaption(), RecordErrorMessage(opened.error(), texts));
    return opened.ok();
}

RecordResult<LearnerLesson> SetUpLesson(TTrainingRecord& record, Prompter& prompter,
                                        LessonChoicePort& lessonChoice, const InterfaceTexts& texts,
                                        const QString& Datei, const TQuestionnaire& questionnaire)
{
    const int questionCount = questionnaire.QuestionCount();
    // Shows the message and passes the error on, so every failure path returns through it.
    const auto failed = [&](const RecordError& error) {
        prompter.showError(Prompter::ProgramCaption(),
                           error.kind == RecordError::Kind::InUse
                               ? texts.text(QStringLiteral("TTavoMainForm.LessonInUse.message"))
                               : RecordErrorMessage(error, texts));
        return error;
    };

    LearnerLesson setUp;
    setUp.learner = prompter.input(texts.slot(PlayerSlot), texts.slot(NameSlot), AnonymousLearner)
                        .value_or(AnonymousLearner);
    const RecordResult<LearnerLookup> learner = record.FindOrAddLearner(Datei, setUp.learner);
    if (!learner.ok())
        return failed(learner.error());
    setUp.NameNr = learner->NameNr;

    const RecordResult<std::optional<LockedLesson>> unfinished =
        lockUnfinishedLesson(record, setUp.NameNr);
    if (!unfinished.ok())
        return failed(unfinished.error());
    // Continuing: the lesson keeps its counters and its remaining states, and no lesson choice is
    // asked.
    if (unfinished.value()) {
        const LessonRow& row = unfinished.value()->row;
        setUp.lock = unfinished.value()->lock;
        prompter.message(Prompter::Kind::Information, Prompter::ProgramCaption(),
                         texts.slot(WelcomeSlot) +
                             QLocale().toString(row.Datum, QLocale::ShortFormat));
        const RecordResult<LessonCounters> counters = record.ResumeLesson(row.DatNr);
        if (!counters.ok())
            return failed(counters.error());
        const RecordResult<QList<QuestionState>> states = record.ListQuestionStates(row.DatNr);
        if (!states.ok())
            return failed(states.error());
        setUp.DatNr = row.DatNr;
        setUp.continued = true;
        setUp.plan.progress = {counters->A, counters->F, counters->Zeit};
        // Example: 7 states left, A = 5, F = 2 give 10. A question solved without a mistake loses
        // its state, while one solved after a mistake keeps its state, so only A - F states are
        // missing from the list.
        setUp.plan.size = int(states->size()) + counters->A - counters->F;
        setUp.plan.partial = !isFullLesson(questionnaire, *states, setUp.plan.size);
        return setUp;
    }

    LessonChoicePort::Choice choice;
    // A new learner entry has no earlier lessons and keeps the default choice: every question.
    if (!learner->isNew) {
        const RecordResult<QList<LessonRow>> repeatable =
            record.ListRepeatableLessons(setUp.NameNr);
        if (!repeatable.ok())
            return failed(repeatable.error());
        // Beeps before the modal choice appears.
        prompter.questionBeep();
        choice = lessonChoice.chooseLesson(*repeatable);
    }
    const RecordResult<LessonPlan> plan =
        createLesson(record, setUp.NameNr, choice, questionCount, setUp);
    if (!plan.ok())
        return failed(plan.error());
    // A new lesson keeps the default progress: nothing solved and no time used.
    setUp.plan = plan.value();
    return setUp;
}
