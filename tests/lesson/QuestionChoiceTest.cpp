/*
 * Checks QuestionChoice::ChooseNextQuestion on hand-built situations of five questions. Each read
 * of a question's state goes through a callback, and each draw comes from a ScriptedRandom that
 * returns the numbers it is given. The cases cover the order mark, which makes a marked question
 * follow the one before it. They also cover the finished and broken lessons, and reads that fail.
 */
#include "lesson/QuestionChoice.h"

#include "ScriptedRandom.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

using QuestionChoice::Outcome;

// Five questions; `open` are the questions with an open state, `marked` those with the order mark.
QuestionChoice::Situation situation(QSet<int> open, QSet<int> marked, int current = -1)
{
    // Every question not in `open` counts as solved, so open {0, 3, 4} gives 2 solved of 5.
    QuestionChoice::Situation s;
    s.solved = 5 - int(open.size());
    s.lessonSize = 5;
    s.questionCount = 5;
    s.current = current;
    // With current at -1 no question is current, so this flag stays false.
    s.currentMarked = marked.contains(current);
    // This read always answers; only TheFirstReadThatFailsEndsTheChoice puts in a read that can
    // fail.
    s.hasOpenState = [open](int question) -> std::optional<bool> {
        return open.contains(question);
    };
    s.isMarked = [marked](int question) {
        return marked.contains(question);
    };
    return s;
}

TEST(QuestionChoice, MarkedQuestionsFollowTheirPredecessor)
{
    // Questions 2 and 3 (counted from 0) carry the order mark.
    const QSet<int> marked = {2, 3};
    const struct {
        const char* name;
        QSet<int> open;
        int current;
        double draw; // the real number drawn, times 5 is the first probe
        int asked;
    } cases[] = {
        {"3 follows 2", {0, 3, 4}, 2, 0.0, 3},
        {"4 follows 3", {0, 4}, 3, 0.0, 4},
        {"drawing 3 asks 2 while 2 is open", {0, 2, 3}, -1, 0.6, 2},
        {"drawing 3 asks 3 once 2 is solved", {0, 3}, -1, 0.6, 3},
        {"the run does not reach the unmarked question 1", {1, 2, 3}, -1, 0.6, 2},
        {"a solved 4 lets 3's successor be drawn", {0}, 3, 0.2, 0},
        {"after a skip the draw decides", {0, 3}, -1, 0.0, 0},
        {"a probe past the end wraps", {0}, -1, 0.8, 0},
    };
    // Example: in "drawing 3 asks 2 while 2 is open", the draw 0.6 times 5 gives the probe 3.
    // Question 3 is marked and its predecessor 2 is still open, so 2 is asked.
    for (const auto& c : cases) {
        ScriptedRandom random({c.draw});
        const QuestionChoice::Choice choice =
            QuestionChoice::ChooseNextQuestion(situation(c.open, marked, c.current), random);
        EXPECT_EQ(choice.outcome, Outcome::Ask) << c.name;
        EXPECT_EQ(choice.question, c.asked) << c.name;
    }
}

TEST(QuestionChoice, ACompleteLessonFinishes)
{
    ScriptedRandom random;
    // With nothing open, solved is 5 and equal to lessonSize, so the lesson is complete.
    EXPECT_EQ(QuestionChoice::ChooseNextQuestion(situation({}, {}), random).outcome,
              Outcome::Finish);
    EXPECT_TRUE(random.asked.isEmpty()) << "nothing is drawn";
}

TEST(QuestionChoice, NoOpenQuestionInAnIncompleteLessonIsARecordError)
{
    QuestionChoice::Situation broken = situation({}, {});
    // Three solved of five with no open state cannot both hold, so the record is taken for broken.
    broken.solved = 3;
    ScriptedRandom random({0.4});
    EXPECT_EQ(QuestionChoice::ChooseNextQuestion(broken, random).outcome, Outcome::BrokenRecord);

    QuestionChoice::Situation empty = situation({0}, {});
    // One state is still open here, but the questionnaire has no question left to ask.
    empty.questionCount = 0;
    EXPECT_EQ(QuestionChoice::ChooseNextQuestion(empty, random).outcome, Outcome::BrokenRecord)
        << "a questionnaire that lost every question";
}

TEST(QuestionChoice, TheFirstReadThatFailsEndsTheChoice)
{
    // A locked record makes every read wait for the busy timeout: the choice must not go on
    // probing question after question.
    const struct {
        const char* name;
        QSet<int> marked;
        int current;
        int unreadable; // the question whose read fails
        double draw;
    } cases[] = {
        {"the first probe", {}, -1, 2, 0.4},
        {"a later probe", {}, -1, 3, 0.4},
        {"the successor of a marked question", {2, 3}, 2, 3, 0.0},
        {"a question of a marked run", {2, 3}, -1, 2, 0.6},
    };
    for (const auto& c : cases) {
        QuestionChoice::Situation s = situation({}, c.marked, c.current);
        // Solved is forced to 0, so the lesson is never complete and the choice has to read
        // states.
        s.solved = 0;
        QList<int> reads;
        s.hasOpenState = [&](int question) -> std::optional<bool> {
            reads.append(question);
            if (question == c.unreadable)
                return std::nullopt;
            return question == 3; // only 3 is open
        };
        ScriptedRandom random({c.draw});
        EXPECT_EQ(QuestionChoice::ChooseNextQuestion(s, random).outcome, Outcome::Unreadable)
            << c.name;
        // Example: in "a later probe", the draw 0.4 gives the probe 2, which reads as solved, and
        // then the read of 3 fails; no read may follow it.
        EXPECT_EQ(reads.last(), c.unreadable) << c.name << ": no read after the failed one";
        EXPECT_EQ(reads.count(c.unreadable), 1) << c.name;
    }
}

} // namespace
