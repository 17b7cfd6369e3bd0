/*
 * Tests SetUpLesson against a real training record in a temporary folder, with a scripted prompter
 * for the learner's name and a scripted lesson choice. The fixture builds questionnaires of plain
 * questions and reads back which questions a lesson still has open. It also plays answers into the
 * record through RecordLesson, so each test can set up a first lesson, answer it, and check how
 * the next set-up continues or repeats it. The last test runs the whole path through a TestEngine
 * into the results table.
 */
#include "lesson/LessonSetUp.h"

#include "EngineFixture.h"
#include "Fixtures.h"
#include "ScriptedPrompter.h"
#include "languages/InterfaceTexts.h"
#include "lesson/RecordLesson.h"
#include "record/TrainingRecord.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ScriptedLessonChoice final : public LessonChoicePort {
public:
    // Records the DatNr of each lesson offered, then returns the preset choice whatever was
    // offered. An empty askedFor shows the choice was never shown.
    Choice chooseLesson(const QList<LessonRow>& repeatable) override
    {
        QList<int> offered;
        for (const LessonRow& lesson : repeatable)
            offered << lesson.DatNr;
        askedFor.append(offered);
        return next;
    }
    // Tests set {DatNr, false} to repeat one lesson and {std::nullopt, true} to take every
    // question plus all earlier mistakes.
    Choice next;
    // The DatNr of the lessons offered, for each time the choice was shown.
    QList<QList<int>> askedFor;
};

class LessonSetUpTest : public testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT in SetUp skips the test body when the record cannot be opened.
        ASSERT_TRUE(record.OpenTrainingRecord(folder.path() + QLatin1Char('/')).ok());
    }

    RecordResult<LearnerLesson> setUp(const QString& learner, int questions = 10)
    {
        QList<Record> records;
        for (int question = 1; question <= questions; ++question)
            records.append({"Question " + QByteArray::number(question), {"a", "b"}, "0"});
        return setUp(learner, questionnaireOf(records));
    }
    RecordResult<LearnerLesson> setUp(const QString& learner, const TQuestionnaire& questionnaire)
    {
        // The name is queued before SetUpLesson runs, because SetUpLesson asks for it as its first
        // prompt.
        prompter.thenInput(learner);
        return SetUpLesson(record, prompter, choice, texts, QStringLiteral("Geography.tve"),
                           questionnaire);
    }
    // The open questions and the mistakes of a lesson, in creation order.
    QList<int> openQuestions(int DatNr)
    {
        QList<int> open;
        const RecordResult<QList<QuestionState>> states = record.ListQuestionStates(DatNr);
        for (const QuestionState& state : states.value())
            if (state.ungeloest && *state.ungeloest >= 0)
                open.append(*state.ungeloest);
        return open;
    }
    // Answers the questions of a lesson as a learner would: `wrong` first wrongly, every one of
    // `solved` in the end, then saves the counters.
    void answer(int DatNr, const QList<int>& solved, const QList<int>& wrong, int seconds = 0)
    {
        // RecordLesson writes straight to the record, so a later set-up reads these answers back.
        RecordLesson lesson(record, DatNr);
        LessonStore::Progress progress{0, 0, seconds};
        // Wrong marks go first, because a later solve counts as after a mistake only when its
        // outcome is Mistake.
        for (const int question : wrong)
            ASSERT_TRUE(lesson.MarkQuestionWrong(*lesson.FindQuestionState(question), question));
        for (const int question : solved) {
            const auto outcome =
                lesson.SolveQuestionState(*lesson.FindQuestionState(question), question);
            ASSERT_TRUE(outcome.has_value());
            ++progress.solved;
            // For example, solved {0, 1, 2, 3}, wrong {3} and seconds 77 save 4 solved, 1 after a
            // mistake and 77 seconds.
            progress.solvedAfterMistake += *outcome == SolveOutcome::Mistake;
        }
        ASSERT_TRUE(lesson.SaveLessonProgress(progress));
    }

    QTemporaryDir folder;
    TTrainingRecord record;
    ScriptedPrompter prompter;
    ScriptedLessonChoice choice;
    InterfaceTexts texts;
};

TEST_F(LessonSetUpTest, ANewLearnerGetsEveryQuestion)
{
    const auto first = setUp(QStringLiteral("Anna"));
    ASSERT_TRUE(first.ok());
    EXPECT_FALSE(first->continued);
    EXPECT_EQ(first->plan.size, 10);
    EXPECT_FALSE(first->plan.partial);
    EXPECT_EQ(openQuestions(first->DatNr), (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(choice.askedFor.isEmpty()) << "no lesson choice for a new learner";
    ASSERT_EQ(prompter.prompts().size(), 1);
    EXPECT_EQ(prompter.prompts().first().caption, QStringLiteral("Player"));
    EXPECT_EQ(prompter.prompts().first().text, QStringLiteral("What\u00B4s your name?"));
}

TEST_F(LessonSetUpTest, ACancelledNameIsXXX)
{
    prompter.thenInput(std::nullopt);
    const auto lesson =
        SetUpLesson(record, prompter, choice, texts, QStringLiteral("a.tve"),
                    questionnaireOf({{"Q1", {"a", "b"}, "0"}, {"Q2", {"a", "b"}, "0"}}));
    ASSERT_TRUE(lesson.ok());
    EXPECT_EQ(lesson->learner, QStringLiteral("XXX"));
}

TEST_F(LessonSetUpTest, AnUnfinishedLessonIsContinued)
{
    LearnerLesson first = setUp(QStringLiteral("Anna")).value();
    answer(first.DatNr, {0, 1, 2, 3}, {3}, 77);
    // Releasing the lock frees the lesson, as a closed window would, so the next set-up can
    // continue it.
    first.lock.reset(); // its window closes

    const auto again = setUp(QStringLiteral("Anna"));
    ASSERT_TRUE(again.ok());
    EXPECT_TRUE(again->continued);
    EXPECT_EQ(again->DatNr, first.DatNr);
    EXPECT_EQ(again->plan.progress.solved, 4);
    EXPECT_EQ(again->plan.progress.solvedAfterMistake, 1);
    EXPECT_EQ(again->plan.progress.seconds, 77);
    EXPECT_EQ(again->plan.size, 10) << "6 open states + 1 mistake record + 4 - 1";
    EXPECT_FALSE(again->plan.partial);
    EXPECT_TRUE(prompter.messageTexts().last().startsWith(
        QStringLiteral("Welcome for continuation of your lesson of the ")));
    EXPECT_TRUE(choice.askedFor.isEmpty());
}

TEST_F(LessonSetUpTest, TheWrongAnswersOfOneLessonAreRepeated)
{
    const auto first = setUp(QStringLiteral("Anna"));
    // The mistakes on questions 7, 2 and 4 leave three mistake records for the repetition to ask.
    answer(first->DatNr, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {7, 2, 4});
    ASSERT_TRUE(record.FinishLesson(first->DatNr, true).ok());

    choice.next = {first->DatNr, false};
    const auto repetition = setUp(QStringLiteral("Anna"));
    ASSERT_TRUE(repetition.ok());
    EXPECT_EQ(choice.askedFor, QList<QList<int>>{{first->DatNr}});
    EXPECT_EQ(repetition->plan.size, 3);
    EXPECT_TRUE(repetition->plan.partial);
    EXPECT_EQ(openQuestions(repetition->DatNr), (QList<int>{2, 4, 7})) << "in the earlier order";
    EXPECT_EQ(prompter.prompts().at(prompter.prompts().size() - 1).type,
              ScriptedPrompter::Type::QuestionBeep);
}

TEST_F(LessonSetUpTest, AllAsksEveryQuestionAndEveryEarlierMistake)
{
    const auto first = setUp(QStringLiteral("Anna"));
    answer(first->DatNr, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {2, 5});
    ASSERT_TRUE(record.FinishLesson(first->DatNr, true).ok());
    const auto second = setUp(QStringLiteral("Anna"));
    answer(second->DatNr, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {5});
    ASSERT_TRUE(record.FinishLesson(second->DatNr, true).ok());

    choice.next = {std::nullopt, true};
    const auto all = setUp(QStringLiteral("Anna"));
    ASSERT_TRUE(all.ok());
    EXPECT_EQ(choice.askedFor.last(), (QList<int>{first->DatNr, second->DatNr}));
    // 10 questions plus the mistakes of both lessons, 2 and 1, make 13. Question 5 was wrong twice
    // and is also asked once in its own right, so it is open three times; question 2 is open
    // twice.
    EXPECT_EQ(all->plan.size, 13);
    EXPECT_TRUE(all->plan.partial);
    EXPECT_EQ(openQuestions(all->DatNr).count(5), 3);
    EXPECT_EQ(openQuestions(all->DatNr).count(2), 2);
}

TEST(RecordForTest, ARecordThatIsNoDatabaseIsReportedAndLeftAlone)
{
    QTemporaryDir folder;
    const QByteArray notADatabase = "These are my notes, not a training record.\r\n";
    Fixtures::writeFile(folder.filePath(QStringLiteral("Score/Dat.DB")), notADatabase);
    TTrainingRecord record;
    ScriptedPrompter prompter;
    // The file must come back byte for byte, so the failed open must neither repair nor overwrite
    // it.
    EXPECT_FALSE(
        OpenRecordForTest(record, folder.path() + QLatin1Char('/'), prompter, InterfaceTexts()));
    ASSERT_EQ(prompter.messageTexts().size(), 1);
    EXPECT_TRUE(prompter.messageTexts().first().startsWith(
        QStringLiteral("The training record in the folder Score cannot be used")));
    QFile file(folder.filePath(QStringLiteral("Score/Dat.DB")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), notADatabase);
}

TEST_F(LessonSetUpTest, AClosedRecordIsReportedAndGivesNoLesson)
{
    record.CloseTrainingRecord();
    EXPECT_FALSE(setUp(QStringLiteral("Anna")).ok());
    ASSERT_EQ(prompter.messageTexts().size(), 1);
    EXPECT_TRUE(prompter.messageTexts().first().startsWith(
        QStringLiteral("The training record in the folder Score cannot be used")));
    // Prompt 0 is the name question, so the error beep is the second prompt.
    EXPECT_EQ(prompter.prompts().at(1).type, ScriptedPrompter::Type::ErrorBeep);
}

// From the name to the results table: a lesson through the engine, written to the record.
TEST_F(LessonSetUpTest, AWholeLessonIsRecorded)
{
    TQuestionnaire questionnaire =
        questionnaireOf({{"Capital of France?", {"Paris", "Lyon"}, "0"},
                         {"Capital of Italy?", {"Milan", "Rome"}, "1"},
                         {"Highest mountain?", {"Mount Everest", "Everest"}, "4"}});
    const auto setUp = this->setUp(QStringLiteral("Anna"), questionnaire);
    ASSERT_TRUE(setUp.ok());
    RecordLesson lesson(record, setUp->DatNr);
    FakeEnvironment environment;
    RecordingView view;
    ScriptedRandom random;
    TestEngine engine(questionnaire, QStringLiteral("/q/Geography.tve"), folder.path(),
                      {lesson, environment, view, prompter, random, texts});
    engine.StartTest(setUp->plan);
    while (!engine.ended()) {
        const int question = engine.currentQuestion();
        // Question 2 is answered by typing. The other two are first answered with the wrong choice
        // and then the right one, which gives two mistakes.
        if (question == 2) {
            engine.CheckTypedAnswer("Everest");
        } else {
            engine.CheckChoice(question == 0 ? 1 : 0); // wrong first
            engine.CheckChoice(question == 0 ? 0 : 1);
        }
    }
    const QList<LessonRow> lessons = record.ListLessons(setUp->NameNr).value();
    ASSERT_EQ(lessons.size(), 1);
    EXPECT_TRUE(lessons.first().fertig);
    EXPECT_EQ(lessons.first().A, 3);
    EXPECT_EQ(lessons.first().F, 2);
    // The score is (3 - 2) * 100 / 3 = 33.
    EXPECT_EQ(lessons.first().Score, 33);
    EXPECT_EQ(openQuestions(setUp->DatNr), QList<int>{});
    // The two mistakes stay as question states even though no question is left open.
    EXPECT_EQ(record.CountQuestionStates(setUp->DatNr).value(), 2) << "the two mistake records";
    // Only the file name of the questionnaire path reaches the results table and the ranking.
    EXPECT_EQ(view.resultsTable, QStringList{QStringLiteral("Geography.tve")});
    EXPECT_EQ(record.RankedResults(QStringLiteral("Geography.tve")).value().size(), 1);
}

} // namespace
