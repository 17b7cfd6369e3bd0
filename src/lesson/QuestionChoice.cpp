#include "lesson/QuestionChoice.h"

#include "lesson/RandomSource.h"

namespace QuestionChoice {

namespace {

// The earliest question of the unbroken run of marked open questions that ends at `drawn`.
Choice startOfMarkedRun(const Situation& situation, int drawn)
{
    if (!situation.isMarked(drawn))
        return {Outcome::Ask, drawn};
    int chosen = drawn;
    for (int j = drawn - 1; j >= 0 && situation.isMarked(j); --j) {
        const std::optional<bool> open = situation.hasOpenState(j);
        if (!open)
            return {Outcome::Unreadable, -1};
        if (!*open)
            break;
        chosen = j;
    }
    return {Outcome::Ask, chosen};
}

} // namespace

Choice ChooseNextQuestion(const Situation& situation, RandomSource& random)
{
    if (situation.solved == situation.lessonSize)
        return {Outcome::Finish, -1};
    if (situation.currentMarked && situation.current >= 0) {
        const std::optional<bool> nextOpen = situation.hasOpenState(situation.current + 1);
        if (!nextOpen)
            return {Outcome::Unreadable, -1};
        if (*nextOpen)
            return {Outcome::Ask, situation.current + 1};
    }
    const int count = situation.questionCount;
    if (count <= 0)
        return {Outcome::BrokenRecord, -1};

    // Each probe is a read of the lesson; one that fails ends the search at once, rather than
    // waiting for a locked record once for every question.
    int probe = int(random.real() * count);
    for (int tries = 0; tries <= count; ++tries) {
        const std::optional<bool> open = situation.hasOpenState(probe);
        if (!open)
            return {Outcome::Unreadable, -1};
        if (*open)
            return startOfMarkedRun(situation, probe);
        probe = (probe + 1) % count;
    }
    return {Outcome::BrokenRecord, -1};
}

} // namespace QuestionChoice
