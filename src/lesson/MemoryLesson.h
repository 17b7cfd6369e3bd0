#pragma once

#include "lesson/LessonStore.h"

#include <QList>

// A lesson kept in memory only: for a test without a training record, and for the tests.
class MemoryLesson final : public LessonStore {
public:
    static constexpr int NoOpenQuestion = -1; // ungeloest of a mistake record

    struct State {
        int id = 0;                 // stays the same while other states come and go
        int open = 0;               // ungeloest
        std::optional<int> mistake; // Fehler
    };

    // A lesson with open states for the questions 0 to count - 1.
    static MemoryLesson ForQuestions(int count);
    void addState(int question) { m_states.append({m_nextId++, question, std::nullopt}); }

    const QList<State>& states() const { return m_states; }
    const Progress& progress() const { return m_progress; }
    bool finished() const { return m_finished; }
    int score() const { return m_score; }
    bool discarded() const { return m_discarded; }
    int openStates() const;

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
    // Every call fails from now on, as a lesson whose store has gone away.
    void failFromNowOn() { m_failing = true; }

private:
    qsizetype indexOf(int state) const;
    // Whether the call is refused, noting the first refusal.
    bool refused(Failure kind);

    QList<State> m_states;
    int m_nextId = 0;
    Progress m_progress;
    bool m_finished = false;
    int m_score = 0;
    bool m_discarded = false;
    bool m_failing = false;
    Failure m_failure = Failure::None;
    bool m_inWork = false;
};
