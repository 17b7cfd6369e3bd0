/*
 * Keeps a lesson in memory as a list of states, each with an id, an open question and a mistake
 * question. Every call first asks refused(): once the store is failing, each call fails, and the
 * kind of the first refused call is kept. runAsOne copies all lesson fields and restores them when
 * its work returns false.
 */
#include "lesson/MemoryLesson.h"

#include "lesson/Score.h"

#include <algorithm>

// One state for each question from 0 to count - 1.
MemoryLesson MemoryLesson::ForQuestions(int count)
{
    MemoryLesson lesson;
    for (int question = 0; question < count; ++question)
        lesson.addState(question);
    return lesson;
}

int MemoryLesson::openStates() const
{
    return int(std::count_if(m_states.cbegin(), m_states.cend(),
                             [](const State& state) { return state.open != NoOpenQuestion; }));
}

qsizetype MemoryLesson::indexOf(int state) const
{
    const auto found = std::find_if(m_states.cbegin(), m_states.cend(),
                                    [state](const State& s) { return s.id == state; });
    return found == m_states.cend() ? -1 : found - m_states.cbegin();
}

// Only the first refused call sets the failure kind; later refusals keep it.
bool MemoryLesson::refused(Failure kind)
{
    if (m_failing && m_failure == Failure::None)
        m_failure = kind;
    return m_failing;
}

std::optional<int> MemoryLesson::FindQuestionState(int question)
{
    // Inside a transaction the read is part of a write.
    if (refused(m_inWork ? Failure::Write : Failure::Read))
        return std::nullopt;
    for (const State& state : m_states) {
        if (state.open == question)
            return state.id;
    }
    return std::nullopt;
}

bool MemoryLesson::MarkQuestionWrong(int state, int question)
{
    if (refused(Failure::Write))
        return false;
    const qsizetype index = indexOf(state);
    if (index < 0)
        return false;
    // Recorded as the mistake question; the question stays open.
    m_states[index].mistake = question;
    return true;
}

// An unknown state id returns nothing without recording a failure, so failed() stays false.
std::optional<SolveOutcome> MemoryLesson::SolveQuestionState(int state, int question)
{
    if (refused(Failure::Write))
        return std::nullopt;
    const qsizetype index = indexOf(state);
    if (index < 0)
        return std::nullopt;
    // A state marked wrong for this same question stays as a mistake record with no open question;
    // any other state, such as one marked wrong for a different question, is removed.
    if (m_states[index].mistake == question) {
        m_states[index].open = NoOpenQuestion;
        return SolveOutcome::Mistake;
    }
    m_states.removeAt(index);
    return SolveOutcome::Removed;
}

bool MemoryLesson::SaveLessonProgress(const Progress& progress)
{
    if (refused(Failure::Write))
        return false;
    m_progress = progress;
    return true;
}

bool MemoryLesson::SaveLessonTime(int seconds)
{
    if (refused(Failure::Write))
        return false;
    m_progress.seconds = seconds;
    return true;
}

bool MemoryLesson::DropQuestionState(int state)
{
    if (refused(Failure::Write))
        return false;
    const qsizetype index = indexOf(state);
    if (index < 0)
        return false;
    m_states.removeAt(index);
    return true;
}

std::optional<int> MemoryLesson::ExpireUnsolvedStates()
{
    if (refused(Failure::Write))
        return std::nullopt;
    int expired = 0;
    // Each open state becomes a mistake for its own open question; closed states are skipped and
    // not counted.
    for (State& state : m_states) {
        if (state.open == NoOpenQuestion)
            continue;
        state.mistake = state.open;
        state.open = NoOpenQuestion;
        ++expired;
    }
    return expired;
}

bool MemoryLesson::FinishLesson(bool scored)
{
    if (refused(Failure::Write))
        return false;
    m_finished = true;
    // An unscored lesson is finished with score 0.
    m_score = scored ? Score::Of(m_progress.solved, m_progress.solvedAfterMistake) : 0;
    return true;
}

bool MemoryLesson::DiscardLesson()
{
    if (refused(Failure::Write))
        return false;
    m_states.clear();
    m_discarded = true;
    return true;
}

// Snapshots every lesson field. While the work runs, m_inWork makes refused reads count as write
// failures.
bool MemoryLesson::runAsOne(const std::function<bool()>& work)
{
    const QList<State> states = m_states;
    const Progress progress = m_progress;
    const bool finished = m_finished;
    const int score = m_score;
    const bool discarded = m_discarded;
    m_inWork = true;
    const bool kept = work();
    m_inWork = false;
    // The failure kind is not restored, so failure() can still tell a failed call from giving up.
    if (kept)
        return true;
    m_states = states;
    m_progress = progress;
    m_finished = finished;
    m_score = score;
    m_discarded = discarded;
    return false;
}
