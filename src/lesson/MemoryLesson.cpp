#include "lesson/MemoryLesson.h"

#include "lesson/Score.h"

#include <algorithm>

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

std::optional<int> MemoryLesson::FindQuestionState(int question)
{
    if (m_failing)
        return std::nullopt;
    for (const State& state : m_states) {
        if (state.open == question)
            return state.id;
    }
    return std::nullopt;
}

bool MemoryLesson::MarkQuestionWrong(int state, int question)
{
    if (m_failing)
        return false;
    const qsizetype index = indexOf(state);
    if (index < 0)
        return false;
    m_states[index].mistake = question;
    return true;
}

std::optional<SolveOutcome> MemoryLesson::SolveQuestionState(int state, int question)
{
    if (m_failing)
        return std::nullopt;
    const qsizetype index = indexOf(state);
    if (index < 0)
        return std::nullopt;
    if (m_states[index].mistake == question) {
        m_states[index].open = NoOpenQuestion;
        return SolveOutcome::Mistake;
    }
    m_states.removeAt(index);
    return SolveOutcome::Removed;
}

bool MemoryLesson::SaveLessonProgress(const Progress& progress)
{
    if (m_failing)
        return false;
    m_progress = progress;
    return true;
}

bool MemoryLesson::SaveLessonTime(int seconds)
{
    if (m_failing)
        return false;
    m_progress.seconds = seconds;
    return true;
}

bool MemoryLesson::DropQuestionState(int state)
{
    if (m_failing)
        return false;
    const qsizetype index = indexOf(state);
    if (index < 0)
        return false;
    m_states.removeAt(index);
    return true;
}

std::optional<int> MemoryLesson::ExpireUnsolvedStates()
{
    if (m_failing)
        return std::nullopt;
    int expired = 0;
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
    if (m_failing)
        return false;
    m_finished = true;
    m_score = scored ? Score::Of(m_progress.solved, m_progress.solvedAfterMistake) : 0;
    return true;
}

bool MemoryLesson::DeleteLesson()
{
    if (m_failing)
        return false;
    m_states.clear();
    m_deleted = true;
    return true;
}

bool MemoryLesson::runAsOne(const std::function<bool()>& work)
{
    // Nothing in memory can fail half-way, so there is nothing to roll back.
    return work();
}
