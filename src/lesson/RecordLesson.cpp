#include "lesson/RecordLesson.h"

#include "record/TrainingRecord.h"

RecordLesson::RecordLesson(TTrainingRecord& record, int DatNr) : m_record(record), m_DatNr(DatNr) {}

bool RecordLesson::succeeded(const RecordStatus& status, Failure kind)
{
    if (!status.ok() && m_failure == Failure::None) {
        m_failure = kind;
        m_lastError = status.error();
    }
    return status.ok();
}

template <typename T>
std::optional<T> RecordLesson::valueOf(const RecordResult<T>& result, Failure kind)
{
    if (!succeeded(result.status(), kind))
        return std::nullopt;
    return result.value();
}

std::optional<int> RecordLesson::FindQuestionState(int question)
{
    // Inside a transaction the read is part of a write.
    return valueOf(m_record.FindQuestionState(m_DatNr, question),
                   m_inWork ? Failure::Write : Failure::Read)
        .value_or(std::nullopt);
}

bool RecordLesson::MarkQuestionWrong(int state, int question)
{
    return succeeded(m_record.MarkQuestionWrong(state, question));
}

std::optional<SolveOutcome> RecordLesson::SolveQuestionState(int state, int question)
{
    return valueOf(m_record.SolveQuestionState(state, question));
}

bool RecordLesson::SaveLessonProgress(const Progress& progress)
{
    return succeeded(m_record.SaveLessonProgress(
        m_DatNr, {progress.solved, progress.solvedAfterMistake, progress.seconds}));
}

bool RecordLesson::SaveLessonTime(int seconds)
{
    return succeeded(m_record.SaveLessonProgress(m_DatNr, {std::nullopt, std::nullopt, seconds}));
}

bool RecordLesson::DropQuestionState(int state)
{
    return succeeded(m_record.DeleteQuestionState(state));
}

std::optional<int> RecordLesson::ExpireUnsolvedStates()
{
    return valueOf(m_record.ExpireUnsolvedStates(m_DatNr));
}

bool RecordLesson::FinishLesson(bool scored)
{
    return succeeded(m_record.FinishLesson(m_DatNr, scored));
}

bool RecordLesson::DiscardLesson()
{
    return succeeded(m_record.DeleteLesson(m_DatNr));
}

bool RecordLesson::runAsOne(const std::function<bool()>& work)
{
    bool ran = false;
    bool kept = false;
    const RecordStatus status = m_record.runInTransaction([&]() -> RecordStatus {
        ran = true;
        m_inWork = true;
        kept = work();
        m_inWork = false;
        if (kept)
            return {};
        // Undoes the work. The reason is that of the call that failed, noted already, or the
        // work's own decision, which is no failure of the store.
        return m_lastError.value_or(RecordError::described(
            RecordError::Kind::Failed, QStringLiteral("TTrainingRecord.NothingKept.message")));
    });
    // A transaction that could not begin, or whose work was done but could not be committed, is
    // a write that failed.
    if (!ran || kept)
        return succeeded(status);
    return false;
}
