#include "lesson/RecordLesson.h"

#include "record/TrainingRecord.h"

RecordLesson::RecordLesson(TTrainingRecord& record, int DatNr) : m_record(record), m_DatNr(DatNr) {}

bool RecordLesson::succeeded(const RecordStatus& status)
{
    if (!status.ok())
        m_lastError = status.error();
    return status.ok();
}

template <typename T> std::optional<T> RecordLesson::valueOf(const RecordResult<T>& result)
{
    if (!succeeded(result.status()))
        return std::nullopt;
    return result.value();
}

std::optional<int> RecordLesson::FindQuestionState(int question)
{
    return valueOf(m_record.FindQuestionState(m_DatNr, question)).value_or(std::nullopt);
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

bool RecordLesson::DeleteLesson()
{
    return succeeded(m_record.DeleteLesson(m_DatNr));
}

bool RecordLesson::runAsOne(const std::function<bool()>& work)
{
    return succeeded(m_record.runInTransaction([&]() -> RecordStatus {
        if (work())
            return {};
        return m_lastError.value_or(RecordError{RecordError::Kind::Failed, QString()});
    }));
}
