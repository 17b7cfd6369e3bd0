#pragma once

#include "record/RecordTypes.h"

#include <functional>
#include <optional>

// The lesson a test runs, as the test engine sees it: the question states still to be asked or
// answered wrongly, and the counters. The training record keeps it; a lesson in memory serves
// where there is none. Every call writes at once; a call that fails returns false or nothing.
class LessonStore {
public:
    struct Progress {
        int solved = 0;             // A
        int solvedAfterMistake = 0; // F
        int seconds = 0;            // Zeit
    };
    virtual ~LessonStore() = default;

    // The first state whose open question is `question`.
    virtual std::optional<int> FindQuestionState(int question) = 0;
    virtual bool MarkQuestionWrong(int state, int question) = 0;
    // A state answered wrongly for `question` becomes a mistake record, any other is removed.
    virtual std::optional<SolveOutcome> SolveQuestionState(int state, int question) = 0;
    virtual bool SaveLessonProgress(const Progress& progress) = 0;
    virtual bool SaveLessonTime(int seconds) = 0;
    // Removes a state without counting its question: the question turned out to be empty.
    virtual bool DropQuestionState(int state) = 0;
    // Turns every open state into a mistake record; their number.
    virtual std::optional<int> ExpireUnsolvedStates() = 0;
    // Marks the lesson finished; a scored lesson gets (A - F) * 100 div A, any other 0.
    virtual bool FinishLesson(bool scored) = 0;
    virtual bool DeleteLesson() = 0;
    // Runs `work` as one transaction: all of its writes happen, or none.
    virtual bool runAsOne(const std::function<bool()>& work) = 0;
    // Whether a call has failed, so that "no state found" is not taken for a broken lesson when
    // the lesson could not be read at all.
    virtual bool failed() const = 0;
};
