/*
 * Adapts the training record to the LessonStore interface for the one lesson given by DatNr,
 * passing that number to each record call that takes a lesson. The first failing status is kept,
 * its kind as failure() and its error as lastError(), and later failures leave both unchanged.
 * runAsOne wraps work in a record transaction.
 */
#pragma once

#include "lesson/LessonStore.h"
#include "record/RecordResult.h"

#include <optional>

class TTrainingRecord;

// A lesson of the training record, as the test engine sees it.
class RecordLesson final : public LessonStore {
public:
    RecordLesson(TTrainingRecord& record, int DatNr);

    int DatNr() const { return m_DatNr; }
    // What went wrong in the first call that failed.
    const std::optional<RecordError>& lastError() const { return m_lastError; }

    std::optional<int> FindQuestionState(int question) override;
    bool MarkQuestionWrong(int state, int question) override;
    std::optional<SolveOutcome> SolveQuestionState(int state, int question) override;
    bool SaveLessonProgress(const Progress& progress) override;
    bool SaveLessonTime(int seconds) override;
    bool DropQuestionState(int state) override;
    std::optional<int> ExpireUnsolvedStates() override;
    bool FinishLesson(bool scored) override;
    bool DiscardLesson() override;
    bool runAsOne(const std::function<bool()>& work) override;
    Failure failure() const override { return m_failure; }

private:
    // Notes the first failure under the given kind, Write unless a caller names another, and
    // returns whether the status is ok.
    bool succeeded(const RecordStatus& status, Failure kind = Failure::Write);
    template <typename T>
    std::optional<T> valueOf(const RecordResult<T>& result, Failure kind = Failure::Write);

    TTrainingRecord& m_record;
    int m_DatNr = 0;
    Failure m_failure = Failure::None;
    // Set only while runAsOne's work runs, so a failed FindQuestionState inside a transaction
    // counts as a failed write.
    bool m_inWork = false;
    std::optional<RecordError> m_lastError;
};
