#include "lesson/QuestionChoice.h"

#include "lesson/RandomSource.h"

namespace QuestionChoice {

namespace {

// The earliest question of the unbroken run of marked open questions that ends at `drawn`.
int startOfMarkedRun(const Situation& situation, int drawn)
{
    int chosen = drawn;
    for (int j = drawn; j >= 0 && situation.isMarked(j) && situation.isOpen(j); --j)
        chosen = j;
    return chosen;
}

} // namespace

Choice ChooseNextQuestion(const Situation& situation, RandomSource& random)
{
    if (situation.solved == situation.lessonSize)
        return {Outcome::Finish, -1};
    if (situation.currentMarked && situation.current >= 0 &&
        situation.isOpen(situation.current + 1))
        return {Outcome::Ask, situation.current + 1};
    const int count = situation.questionCount;
    if (count <= 0)
        return {Outcome::BrokenRecord, -1};

    int probe = int(random.real() * count);
    for (int tries = 0; tries <= count; ++tries) {
        if (situation.isOpen(probe))
            return {Outcome::Ask, startOfMarkedRun(situation, probe)};
        probe = (probe + 1) % count;
    }
    return {Outcome::BrokenRecord, -1};
}

} // namespace QuestionChoice
