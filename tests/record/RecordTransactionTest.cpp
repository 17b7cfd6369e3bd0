#include "RecordFixture.h"

#include <gtest/gtest.h>

namespace {

class RecordTransactionTest : public RecordFixture {};

TEST_F(RecordTransactionTest, GroupedOperationsBecomeVisibleTogetherAtTheOutermostCommit)
{
    const int nameNr = learner();
    auto observer = openRecord();
    int datNr = 0;
    {
        RecordTransaction outer(*record);
        ASSERT_TRUE(outer.begun().ok());
        datNr = *record->StartLesson(nameNr);
        {
            RecordTransaction inner(*record);
            for (int k = 0; k < 3; ++k)
                ASSERT_TRUE(record->AddQuestionState(datNr, k).ok());
            ASSERT_TRUE(inner.commit().ok());
        }
        // Neither the operations nor the inner commit have committed anything yet.
        EXPECT_TRUE(observer->ListLessons(nameNr)->isEmpty());
        EXPECT_EQ(*observer->CountQuestionStates(datNr), 0);
        ASSERT_TRUE(outer.commit().ok());
    }
    EXPECT_EQ(observer->ListLessons(nameNr)->size(), 1);
    EXPECT_EQ(*observer->CountQuestionStates(datNr), 3);
}

TEST_F(RecordTransactionTest, AFailureInsideUndoesEveryOperationOfTheGroup)
{
    const int nameNr = learner();
    const int datNr = lessonWithStates(nameNr, {0, 1});
    const int state = **record->FindQuestionState(datNr, 0);

    // An operation that fails inside the group (its state is gone) undoes the ones before it.
    const RecordStatus grouped = record->runInTransaction([&]() -> RecordStatus {
        EXPECT_TRUE(record->SolveQuestionState(state, 0).ok());
        EXPECT_TRUE(record->SaveLessonProgress(datNr, {1, 0, 30}).ok());
        const auto again = record->SolveQuestionState(state, 0);
        return again.status();
    });
    ASSERT_FALSE(grouped.ok());
    EXPECT_EQ(grouped.error().kind, RecordError::Kind::Missing);
    EXPECT_EQ(*record->CountQuestionStates(datNr), 2);
    EXPECT_EQ(lesson(nameNr, datNr).A, 0);

    // A failed operation in a RecordTransaction spoils its commit too, and a scope left without
    // commit undoes everything.
    {
        RecordTransaction group(*record);
        EXPECT_TRUE(record->SaveLessonProgress(datNr, {2, 0, 40}).ok());
        EXPECT_FALSE(record->ResumeLesson(datNr + 100).ok());
        EXPECT_FALSE(group.commit().ok());
    }
    {
        RecordTransaction group(*record);
        EXPECT_TRUE(record->SaveLessonProgress(datNr, {3, 0, 50}).ok());
    }
    EXPECT_EQ(lesson(nameNr, datNr).A, 0);

    // The record is usable afterwards and a group that succeeds commits.
    ASSERT_TRUE(record
                    ->runInTransaction([&]() -> RecordStatus {
                        const auto solved = record->SolveQuestionState(state, 0);
                        if (!solved.ok())
                            return solved.status();
                        return record->SaveLessonProgress(datNr, {1, 0, 30});
                    })
                    .ok());
    EXPECT_EQ(*record->CountQuestionStates(datNr), 1);
    EXPECT_EQ(lesson(nameNr, datNr).A, 1);
}

} // namespace
