#pragma once

#include <functional>
#include <optional>

class RandomSource;

// Which question a test asks next.
namespace QuestionChoice {

struct Situation {
    int solved = 0; // A
    int lessonSize = 0;
    int questionCount = 0;      // N
    int current = -1;           // the question just asked, -1 after a skip or before the first
    bool currentMarked = false; // the question just asked carries the order mark
    // Whether the lesson has an open state for the question; none when the lesson cannot be read.
    std::function<std::optional<bool>(int question)> hasOpenState;
    std::function<bool(int question)> isMarked; // the question carries the order mark "C"
};

enum class Outcome { Finish, Ask, BrokenRecord, Unreadable };

struct Choice {
    Outcome outcome = Outcome::Finish;
    int question = -1;
};

// The lesson is complete: Finish. A marked question is followed by the next one while that is
// open. Otherwise a random question is drawn and the open questions probed from it on; a drawn
// question in a run of marked open questions gives way to the earliest of that run. When no
// question is open although the lesson is not complete (N + 1 probes failed, or the questionnaire
// has no question left), the training record is broken: BrokenRecord. The first read of the lesson
// that fails ends the choice: Unreadable.
Choice ChooseNextQuestion(const Situation& situation, RandomSource& random);

} // namespace QuestionChoice
