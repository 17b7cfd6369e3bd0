/*
 * Drives the lesson and question-state operations of TTrainingRecord through the fixture's open
 * record and checks the stored rows after each step. A lesson made by lessonWithStates gets one
 * open state per listed question index. states() reads each state back, in creation order, as a
 * pair: its open question index (-1 once it is closed as a mistake) and the index of its recorded
 * wrong answer. Further tests cover the score, the progress counters, continuation, the choice of
 * repeatable lessons and deletions that take dependent rows along.
 */
#include "RecordFixture.h"

#include <gtest/gtest.h>

namespace {

using States = QList<std::pair<int, int>>;
// Second value of a pair for a state that has no wrong answer recorded; a lesson made with {3, 5}
// reads back as {{3, Empty}, {5, Empty}}.
constexpr int Empty = -2;

class LessonOperationsTest : public RecordFixture {};

// The life of one question state (index 3) through the answers given to it.
struct StateCase {
    const char* name;
    int wrongAnswers;
    int solvedAs; // the index SolveQuestionState is told
    SolveOutcome outcome;
    // The states the case expects before the untouched state of question 5, which every case
    // appends to this list.
    States left;
};

TEST_F(LessonOperationsTest, QuestionStateFollowsTheAnswers)
{
    // A wrong answer marks the state with its index as (3, 3), and solving it then closes it as a
    // mistake (-1, 3); a second wrong answer adds nothing. Solved at once, or solved as 4 while
    // the wrong answer named 3, the state is removed instead.
    const StateCase cases[] = {
        {"solved at once", 0, 3, SolveOutcome::Removed, {}},
        {"wrong once, then solved", 1, 3, SolveOutcome::Mistake, {{-1, 3}}},
        {"wrong twice, then solved", 2, 3, SolveOutcome::Mistake, {{-1, 3}}},
        {"Fehler of another index", 1, 4, SolveOutcome::Removed, {}},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case takes a learner of its own, named after the case, so the lessons of the cases
        // never meet.
        const int datNr = lessonWithStates(learner(QString::fromLatin1(c.name)), {3, 5});
        const auto state = record->FindQuestionState(datNr, 3);
        ASSERT_TRUE(state.ok() && state->has_value());
        for (int i = 0; i < c.wrongAnswers; ++i)
            ASSERT_TRUE(record->MarkQuestionWrong(**state, 3).ok());
        // However often it was marked, the state carries the wrong index 3 once, in its second
        // place.
        if (c.wrongAnswers > 0) {
            EXPECT_EQ(states(datNr), (States{{3, 3}, {5, Empty}}));
        }

        const auto solved = record->SolveQuestionState(**state, c.solvedAs);
        ASSERT_TRUE(solved.ok());
        EXPECT_EQ(*solved, c.outcome);
        EXPECT_EQ(states(datNr), c.left + States({{5, Empty}}));
        // Neither a removed state nor one closed as a mistake is open, so the search finds
        // nothing.
        const auto again = record->FindQuestionState(datNr, 3);
        ASSERT_TRUE(again.ok());
        EXPECT_FALSE(again->has_value());
    }
}

TEST_F(LessonOperationsTest, FindsTheFirstOpenStateOfAnIndexInCreationOrder)
{
    const int nameNr = learner();
    // Two open states share index 4: the search must give the earlier one first and, once that is
    // solved, the later one, never the state of the other lesson.
    const int datNr = lessonWithStates(nameNr, {4, 7, 4});
    const int other = lessonWithStates(nameNr, {4});
    const auto listed = record->ListQuestionStates(datNr);
    ASSERT_TRUE(listed.ok());

    EXPECT_EQ(*record->FindQuestionState(datNr, 4), listed->at(0).SpielStandNr);
    ASSERT_TRUE(record->SolveQuestionState(listed->at(0).SpielStandNr, 4).ok());
    EXPECT_EQ(*record->FindQuestionState(datNr, 4), listed->at(2).SpielStandNr);
    EXPECT_FALSE(record->FindQuestionState(datNr, 5)->has_value());
    // After the first 4 is removed, the 7 and the second 4 remain: 2 states, while the other
    // lesson keeps its 1.
    EXPECT_EQ(*record->CountQuestionStates(datNr), 2);
    EXPECT_EQ(*record->CountQuestionStates(other), 1);
}

TEST_F(LessonOperationsTest, ExpiryTurnsEveryOpenStateIntoAMistakeRecord)
{
    const int nameNr = learner();
    const int datNr = lessonWithStates(nameNr, {0, 1, 2, 3});
    const int other = lessonWithStates(nameNr, {1});
    // The first state goes the whole mistake path and is closed before expiry; the second is
    // marked wrong but stays open.
    const int first = **record->FindQuestionState(datNr, 0);
    ASSERT_TRUE(record->MarkQuestionWrong(first, 0).ok());
    ASSERT_EQ(*record->SolveQuestionState(first, 0), SolveOutcome::Mistake);
    const int second = **record->FindQuestionState(datNr, 1);
    ASSERT_TRUE(record->MarkQuestionWrong(second, 1).ok());

    const auto expired = record->ExpireUnsolvedStates(datNr);
    ASSERT_TRUE(expired.ok());
    // Only the three open states count: state 1 keeps its Fehler 1, and states 2 and 3, which had
    // none, take their own index, giving (-1, 2) and (-1, 3).
    EXPECT_EQ(*expired, 3);
    EXPECT_EQ(states(datNr), (States{{-1, 0}, {-1, 1}, {-1, 2}, {-1, 3}}));
    EXPECT_EQ(states(other), (States{{1, Empty}}));
    // A second expiry finds no open state and changes nothing.
    EXPECT_EQ(*record->ExpireUnsolvedStates(datNr), 0);
}

TEST_F(LessonOperationsTest, CopyMistakesAppendsTheMistakesInTheirOrder)
{
    const int nameNr = learner();
    const int source = lessonWithStates(nameNr, {4, 9, 4, 7});
    // Each pass finds the earliest open state of its index, so the two passes for 4 close the
    // first and then the third state.
    for (int index : {4, 4, 7}) {
        const int state = **record->FindQuestionState(source, index);
        ASSERT_TRUE(record->MarkQuestionWrong(state, index).ok());
        ASSERT_TRUE(record->SolveQuestionState(state, index).ok());
    }
    // The state of question 9 stays open without a Fehler: it has nothing to copy.
    const int target = lessonWithStates(nameNr, {1});

    // The three closed mistakes are appended in source order, as open states without a Fehler,
    // after the target's own state; the source keeps its rows as they were.
    const auto copied = record->CopyMistakes(source, target);
    ASSERT_TRUE(copied.ok());
    EXPECT_EQ(*copied, 3);
    EXPECT_EQ(states(target), (States{{1, Empty}, {4, Empty}, {4, Empty}, {7, Empty}}));
    EXPECT_EQ(states(source), (States{{-1, 4}, {9, Empty}, {-1, 4}, {-1, 7}}));
}

TEST_F(LessonOperationsTest, FinishingStoresTheScore)
{
    struct Case {
        int A, F;
        bool scored;
        int score;
    };
    // The expected scores match the truncated percentage (A - F) * 100 / A: 10 and 3 give 70, 3
    // and 1 give 66, 7 and 2 give 71. No answers give 0, and an unscored finish stores 0 while
    // still keeping A and F.
    const Case cases[] = {
        {10, 3, true, 70}, {3, 1, true, 66}, {7, 2, true, 71},  {5, 0, true, 100},
        {3, 3, true, 0},   {0, 0, true, 0},  {10, 3, false, 0},
    };
    const int nameNr = learner();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "A " << c.A << " F " << c.F << " scored " << c.scored);
        const int datNr = *record->StartLesson(nameNr);
        ASSERT_TRUE(record->SaveLessonProgress(datNr, {c.A, c.F, 42}).ok());
        ASSERT_TRUE(record->FinishLesson(datNr, c.scored).ok());
        const LessonRow finished = lesson(nameNr, datNr);
        EXPECT_TRUE(finished.fertig);
        EXPECT_EQ(finished.Score, c.score);
        EXPECT_EQ(finished.A, c.A);
        EXPECT_EQ(finished.F, c.F);
    }
}

TEST_F(LessonOperationsTest, ProgressWritesOnlyTheGivenCounters)
{
    const int nameNr = learner();
    const int datNr = *record->StartLesson(nameNr);
    LessonRow started = lesson(nameNr, datNr);
    // A new lesson takes the fixture's clock as its date, and every counter starts at zero with
    // the lesson unfinished.
    EXPECT_EQ(started.Datum, clock);
    EXPECT_EQ(std::tuple(started.A, started.F, started.Zeit, started.Score, started.fertig),
              std::tuple(0, 0, 0, 0, false));

    ASSERT_TRUE(record->SaveLessonProgress(datNr, {4, 1, 95}).ok());
    // Beyond the 16 bits of the old storage: kept as it is.
    ASSERT_TRUE(record->SaveLessonProgress(datNr, {std::nullopt, std::nullopt, 40000}).ok());
    // A progress with no counters given changes nothing, so the values of the two earlier calls
    // remain.
    ASSERT_TRUE(record->SaveLessonProgress(datNr, {}).ok());
    const LessonRow saved = lesson(nameNr, datNr);
    EXPECT_EQ(std::tuple(saved.A, saved.F, saved.Zeit), std::tuple(4, 1, 40000));
}

TEST_F(LessonOperationsTest, ContinuationFindsTheFirstUnfinishedLessonAndRenewsItsDate)
{
    const int nameNr = learner();
    // A learner without lessons has no unfinished one.
    EXPECT_FALSE(record->FindUnfinishedLesson(nameNr)->has_value());
    const int done = *record->StartLesson(nameNr);
    ASSERT_TRUE(record->FinishLesson(done, true).ok());
    const int open = *record->StartLesson(nameNr);
    ASSERT_TRUE(record->SaveLessonProgress(open, {4, 1, 300}).ok());
    const QDateTime started = clock;
    // A started lesson of another learner must not be taken for this learner's unfinished one.
    ASSERT_TRUE(record->StartLesson(learner(QStringLiteral("Ben"))).ok());

    // Moving the clock a day shows which call renews the date: finding keeps the start date, and
    // resuming sets the current clock.
    clock = clock.addDays(1);
    const auto unfinished = record->FindUnfinishedLesson(nameNr);
    ASSERT_TRUE(unfinished.ok() && unfinished->has_value());
    EXPECT_EQ((*unfinished)->DatNr, open);
    EXPECT_EQ((*unfinished)->Datum, started);

    const auto resumed = record->ResumeLesson(open);
    ASSERT_TRUE(resumed.ok());
    EXPECT_EQ(std::tuple(resumed->A, resumed->F, resumed->Zeit), std::tuple(4, 1, 300));
    EXPECT_EQ(lesson(nameNr, open).Datum, clock);

    // Once the lesson is deleted, resuming it is reported as Missing.
    ASSERT_TRUE(record->DeleteLesson(open).ok());
    const auto gone = record->ResumeLesson(open);
    ASSERT_FALSE(gone.ok());
    EXPECT_EQ(gone.error().kind, RecordError::Kind::Missing);
}

TEST_F(LessonOperationsTest, RepeatableLessonsHaveMistakesOrNoSolvedQuestion)
{
    const int nameNr = learner();
    QList<int> expected;
    // Of the pairs (A, F), (5, 2) and (3, 3) have mistakes and (0, 0) has no solved question. Only
    // (5, 0) is left out, and the rest keep their creation order.
    for (auto [a, f] : {std::pair(5, 0), std::pair(5, 2), std::pair(0, 0), std::pair(3, 3)}) {
        const int datNr = *record->StartLesson(nameNr);
        ASSERT_TRUE(record->SaveLessonProgress(datNr, {a, f, 10}).ok());
        if (f > 0 || a == 0)
            expected.append(datNr);
    }
    QList<int> listed;
    const auto repeatable = record->ListRepeatableLessons(nameNr);
    ASSERT_TRUE(repeatable.ok());
    for (const LessonRow& one : *repeatable)
        listed.append(one.DatNr);
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(record->ListLessons(nameNr)->size(), 4);
}

TEST_F(LessonOperationsTest, DeletionsTakeTheDependentRowsAlong)
{
    const int anna = learner();
    const int ben = learner(QStringLiteral("Ben"));
    // Anna's lesson with five states, her lesson with none, Ben's with two, and one more of Anna's
    // that is deleted on its own first.
    const int five = lessonWithStates(anna, {0, 1, 2, 3, 4});
    const int none = lessonWithStates(anna, {});
    const int bens = lessonWithStates(ben, {0, 1});
    const int kept = lessonWithStates(anna, {0});

    ASSERT_TRUE(record->DeleteLesson(kept).ok());
    EXPECT_EQ(*record->CountQuestionStates(kept), 0);
    EXPECT_EQ(record->ListLessons(anna)->size(), 2);

    // Deleting Anna removes her remaining lessons and their states, the lesson without states
    // included, and leaves Ben and his states.
    ASSERT_TRUE(record->DeleteLearner(anna).ok());
    EXPECT_TRUE(record->ListLessons(anna)->isEmpty());
    EXPECT_EQ(*record->CountQuestionStates(five), 0);
    EXPECT_EQ(*record->CountQuestionStates(none), 0);
    EXPECT_EQ(*record->CountQuestionStates(bens), 2);
    const auto learners = record->ListLearners(LearnerOrder::NameNr);
    ASSERT_EQ(learners->size(), 1);
    EXPECT_EQ(learners->first().NameNr, ben);
    // Keys are never used again, so an access that still holds the old number finds nothing.
    EXPECT_GT(learner(QStringLiteral("Clara")), anna);
}

} // namespace
