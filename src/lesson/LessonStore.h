#pragma once

#include "record/RecordTypes.h"

#include <functional>
#include <optional>

// The lesson a test runs, as the test engine sees it: the question states still to be asked or
// answered wrongly, and the counters. The training record keeps it; a lesson in memory serves
// where there is none. Every call writes at once; a call that fails returns false or nothing and
// leaves its failure in failure().
class LessonStore {
public:
    struct Progress {
        int solved = 0;             // A
        int solvedAfterMistake = 0; // F
        int seconds = 0;            // Zeit
    };
    // What kind of call failed first: a test cannot go on after either, but the learner is told
    // whether the record could not be read or could not be written.
    enum class Failure { None, Read, Write };

    virtual ~LessonStore() = default;

    // The first state whose open question is `question`; none when there is no such state, and
    // also when the lesson cannot be read (then failure() says Read).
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
    // Removes the lesson of the test with its question states, as a broken one.
    virtual bool DiscardLesson() = 0;
    // Runs `work` as one transaction: when it returns true all of its writes are kept, when it
    // returns false (a call failed, or the work found nothing to do) none of them. Returns whether
    // the writes were kept. Giving up is no failure of the store: failure() tells them apart.
    virtual bool runAsOne(const std::function<bool()>& work) = 0;
    virtual Failure failure() const = 0;
    bool failed() const { return failure() != Failure::None; }
};
