/*
 * Drives TestEngine through the EngineFixture's doubles. The view records what it is asked to
 * show, the marks, the clock and whether it closes. The prompter scripts and collects the boxes.
 * The environment holds the settings and the sounds played. The random source hands out scripted
 * draws, and a MemoryLesson stands in for the stored lesson. start() builds a questionnaire from
 * Records, while startLesson() takes a lesson and progress prepared by the test. The tests cover
 * choices and answer codes, typed answers and showing the answer, the clock and the time limit,
 * boxes that stay open, skipping, explanations and sounds.
 */
#include "EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Mark = TestView::Mark;
using Sound = TestEnvironment::Sound;
using Button = Prompter::Button;

// Paris has an empty D and a fifth field with the text that follows "Correct! ". Bern's C is its
// third answer.
const Record Paris{"Capital of France?", {"Paris", "Lyon", "Nice", ""}, "0", {}, "Well done."};
const Record Rome{"Capital of Italy?", {"Milan", "Rome"}, "1", {}, "Yes."};
const Record Bern{"Capital of Switzerland?", {"Zurich", "Geneva", "Bern"}, "2"};

TEST_F(EngineTest, AWholeLessonAtFirstAttempt)
{
    start({Paris, Rome, Bern});
    ASSERT_EQ(view.shown.size(), 1);
    EXPECT_EQ(view.headings, QList<int>{3});
    for (int round = 0; round < 3; ++round) {
        const int question = engine->currentQuestion();
        // Questionnaire fields count from 1, so question index n is field n + 1. The first digit
        // of the answer code is the index of the right button.
        engine->CheckChoice(questionnaire.GetField(question + 1, TQuestionnaire::AnswerCode)[0] -
                            '0');
    }
    EXPECT_EQ(lesson.progress().solved, 3);
    EXPECT_EQ(lesson.progress().solvedAfterMistake, 0);
    EXPECT_TRUE(lesson.finished());
    EXPECT_EQ(lesson.score(), 100);
    EXPECT_TRUE(lesson.states().isEmpty());
    EXPECT_EQ(view.resultsTable, QStringList{QStringLiteral("Capitals.tve")});
    EXPECT_EQ(view.closed, 1);
    EXPECT_EQ(environment.sounds.last(), Sound::Finished);
    // The correct-answer message is "Correct! " followed by the record's message field.
    EXPECT_EQ(messages().first().left(9), QStringLiteral("Correct! "));
    EXPECT_EQ(view.lastScore, 100);
}

TEST_F(EngineTest, AnswersCAndDAreOfferedWhenTheyShowAText)
{
    // A and B are offered even when empty, as in the second question's empty B. C and D are
    // offered only when they have text.
    start({{"Q", {"a", "b", "", ""}, "0"}, {"Q", {"a", "", "c", "d"}, "0"}});
    const PreparedQuestion& first = view.shown.first();
    EXPECT_EQ(first.offered, (std::array<bool, 4>{true, true, false, false}));
    engine->CheckChoice(0);
    EXPECT_EQ(view.shown.last().offered, (std::array<bool, 4>{true, true, true, true}));
}

TEST_F(EngineTest, SeveralCorrectAnswersAndAWrongOne)
{
    // Code "02" needs both A and C, so finding one of them leaves the question open.
    start({{"Which are even?", {"2", "3", "4", "5"}, "02"}, Paris});
    ASSERT_EQ(engine->currentQuestion(), 0);
    engine->CheckChoice(0);
    EXPECT_EQ(lesson.progress().solved, 0) << "one of two found";
    engine->CheckChoice(1);
    EXPECT_EQ(environment.sounds, QList<Sound>{Sound::Wrong});
    EXPECT_EQ(lesson.states().first().mistake, 0);
    // A button that is already marked, wrong or correct, does not answer again.
    engine->CheckChoice(1);
    engine->CheckChoice(0);
    EXPECT_EQ(environment.sounds.size(), 1) << "a marked button does not react";
    // The mistake made earlier counts the question as solved after a mistake.
    engine->CheckChoice(2);
    EXPECT_EQ(engine->progress().solved, 1);
    EXPECT_EQ(engine->progress().solvedAfterMistake, 1);
    EXPECT_EQ(environment.sounds.last(), Sound::Ok);
    EXPECT_EQ(lesson.states().first().open, MemoryLesson::NoOpenQuestion)
        << "a mistake record stays";
    EXPECT_TRUE(view.marks.contains({1, Mark::Wrong}));
    EXPECT_TRUE(view.marks.contains({2, Mark::Correct}));
}

TEST_F(EngineTest, UnusualCodes)
{
    const struct {
        QByteArray code;
        int click;
        int solved;
        int afterMistake;
    } cases[] = {
        {"00", 0, 1, 0}, // one click finds both
        {"", 2, 1, 1},   // wrong and solved at once
        {"5", 0, 0, 0},  // never solved by a click
    };
    for (const auto& c : cases) {
        // A fresh start for each case resets the lesson and the view, so the counts belong to that
        // case alone.
        start({{"Q", {"a", "b", "c", "d"}, c.code}, Paris});
        ASSERT_EQ(engine->currentQuestion(), 0);
        engine->CheckChoice(c.click);
        EXPECT_EQ(engine->progress().solved, c.solved) << c.code.data();
        EXPECT_EQ(engine->progress().solvedAfterMistake, c.afterMistake) << c.code.data();
    }
}

// Everest has code "4", so it is typed. Any of its non-empty answers is accepted, and the message
// names them all, joined by " or ".
const Record Everest{"Highest mountain?", {"Mount Everest", "Everest", "", ""}, "4", {}, "8849 m."};
const Record Ottawa{"Capital of Canada?", {"Ottawa"}, "4", {}, "Right."};

TEST_F(EngineTest, TypedAnswers)
{
    const struct {
        Record record;
        bool caseSensitive;
        QByteArray typed;
        bool accepted;
        QStringList messages;
    } cases[] = {
        {Ottawa, false, "OTTAWA", true, {QStringLiteral("Correct! Right.")}},
        {Ottawa, true, "OTTAWA", false, {}},
        {Ottawa, false, "", false, {}},
        {Everest,
         true,
         "Everest",
         true,
         {QStringLiteral("Yes, \"Mount Everest\" or \"Everest\" is correct!"),
          QStringLiteral("8849 m.")}},
    };
    for (const auto& c : cases) {
        // The prompter is reset so that messages() holds only this case's boxes.
        prompter = ScriptedPrompter();
        environment.caseSensitiveOn = c.caseSensitive;
        start({c.record, Paris});
        ASSERT_TRUE(view.shown.last().freeAnswer);
        engine->CheckTypedAnswer(c.typed);
        EXPECT_EQ(engine->progress().solved, c.accepted ? 1 : 0) << c.typed.data();
        EXPECT_EQ(messages(), c.messages) << c.typed.data();
        // A rejected answer leaves a mistake on the question's state, and an accepted one does
        // not.
        EXPECT_EQ(lesson.states().first().mistake.has_value(), !c.accepted) << c.typed.data();
    }
}

TEST_F(EngineTest, ShowAnswerCountsTheQuestionAsWrong)
{
    start({Everest, Paris});
    // The solution text quotes every non-empty answer and joins them with " or ".
    EXPECT_EQ(engine->solutionText(), QStringLiteral("\"Mount Everest\" or \"Everest\""));
    engine->ShowAnswer();
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral("\"Mount Everest\" or \"Everest\" is correct!")});
    // Showing the answer already counts as a mistake, so the correct answer typed afterwards is
    // solved after a mistake.
    engine->CheckTypedAnswer("Everest");
    EXPECT_EQ(engine->progress().solvedAfterMistake, 1);
    EXPECT_EQ(environment.sounds.last(), Sound::Ok);
}

// In a questionnaire whose answers are in the Symbol font, the answers read as Greek in the
// displays, and so in the messages that name them; the rest of each message keeps its letters.
TEST_F(EngineTest, MessagesNameTheAnswersAsTheDisplaysShowThem)
{
    const Record greek{"Alpha, beta, gamma? Or pi?", {"abg", "p"}, "4", {}, "The beginning."};
    for (const bool showAnswer : {true, false}) {
        SCOPED_TRACE(showAnswer);
        prompter = ScriptedPrompter();
        questionnaire = questionnaireOf({greek});
        questionnaire.setLine(1, "-Greek letters");
        questionnaire.setLine(3, "Symbol");
        // The lesson is built for one question by hand, so startLesson is used and not start().
        lesson = MemoryLesson::ForQuestions(1);
        startLesson({{}, 1, false});
        ASSERT_EQ(view.shown.last().contents[1].displayText, QStringLiteral("\u03B1\u03B2\u03B3"));
        if (showAnswer) {
            engine->ShowAnswer();
            EXPECT_EQ(messages(), QStringList{QStringLiteral(
                                      "\"\u03B1\u03B2\u03B3\" or \"\u03C0\" is correct!")});
        } else {
            // A typed "p" is checked against the stored answer, while the message names it as it
            // is displayed.
            engine->CheckTypedAnswer("p");
            EXPECT_EQ(messages(),
                      (QStringList{
                          QStringLiteral("Yes, \"\u03B1\u03B2\u03B3\" or \"\u03C0\" is correct!"),
                          QStringLiteral("The beginning.")}));
        }
    }
}

TEST_F(EngineTest, ALessonOfOneEndsWhenItIsSolved)
{
    start({Paris});
    engine->CheckChoice(0);
    EXPECT_EQ(view.shown.size(), 1);
    EXPECT_TRUE(engine->ended());
    EXPECT_EQ(view.closed, 1);
}

TEST_F(EngineTest, APartialLessonScoresNothingAndCongratulates)
{
    questionnaire = questionnaireOf({Paris, Rome, Bern});
    lesson = MemoryLesson();
    lesson.addState(1);
    // The lesson holds a state only for question 1, so the engine asks that one alone. Ending it
    // gives no score and no results table, only the congratulation.
    startLesson({{}, 1, true});
    ASSERT_EQ(engine->currentQuestion(), 1);
    engine->CheckChoice(1);
    EXPECT_EQ(lesson.score(), 0);
    EXPECT_TRUE(
        messages().contains(QStringLiteral("Congratulation, you have answered all questions!")));
    EXPECT_TRUE(view.resultsTable.isEmpty());
}

TEST_F(EngineTest, TheTimeLimitEndsTheTestAndCountsOpenQuestionsAsWrong)
{
    environment.minutes = 1;
    // The second argument of start turns the time limit on.
    start({Paris, Rome, Bern}, true);
    engine->CheckChoice(0); // question 0 solved
    for (int second = 0; second < 60 && !engine->ended(); ++second)
        engine->Tick();
    EXPECT_TRUE(engine->ended());
    // After the first entry, the progress values reported to the view through the end of the
    // lesson.
    EXPECT_EQ(view.progresses.mid(1, 5), (QList<int>{1, 3, 5, 6, 8}));
    EXPECT_EQ(lesson.progress().solved, 3);
    // When time is up, the two open questions count as solved after a mistake, and the score falls
    // to 33, one of three without a mistake.
    EXPECT_EQ(lesson.progress().solvedAfterMistake, 2);
    EXPECT_EQ(lesson.progress().seconds, 60);
    EXPECT_EQ(lesson.score(), 33);
    EXPECT_EQ(lesson.openStates(), 0);
    EXPECT_EQ(view.closed, 1);
}

TEST_F(EngineTest, WithoutTheLimitTheClockOnlyCounts)
{
    environment.minutes = 1;
    start({Paris, Rome});
    // 200 ticks are 3 × 60 + 20 seconds. Without the limit they only move the elapsed time shown.
    for (int second = 0; second < 200; ++second)
        engine->Tick();
    EXPECT_FALSE(engine->ended());
    EXPECT_EQ(view.lastElapsed.minutes, 3);
    EXPECT_EQ(view.lastElapsed.seconds, 20);
}

// The clock runs while the hint box is open: the time runs out before the box returns.
TEST_F(EngineTest, ATestThatEndsWhileABoxIsOpenClosesAfterTheBox)
{
    environment.minutes = 1;
    Record withHint = Paris;
    withHint.hint = "On the Seine.";
    start({withHint, Rome}, true);
    int closedWhileOpen = -1;
    prompter.whileNextBoxOpen = [&] {
        for (int second = 0; second < 60; ++second)
            engine->Tick();
        closedWhileOpen = view.closed;
    };
    // The hook runs while the hint box is open. The test ends inside it, but the view is closed
    // only after the box returns.
    engine->Hint();
    EXPECT_TRUE(engine->ended());
    EXPECT_EQ(closedWhileOpen, 0) << "not while the hint box is open";
    EXPECT_EQ(view.closed, 1);
    // Choices made after the end are ignored, so solved stays at the 2 the time-up gave.
    engine->CheckChoice(0);
    EXPECT_EQ(lesson.progress().solved, 2) << "nothing happens after the end";
}

TEST_F(EngineTest, TheShowAnswerBoxOutlivedByTheTest)
{
    environment.minutes = 1;
    start({Everest, Paris}, true);
    prompter.whileNextBoxOpen = [&] {
        for (int second = 0; second < 60; ++second)
            engine->Tick();
    };
    engine->ShowAnswer();
    EXPECT_TRUE(engine->ended());
    EXPECT_EQ(view.closed, 1);
    EXPECT_EQ(lesson.progress().solved, 2);
    // The test ended while the answer box was open, so the typed-answer edit is never selected
    // again afterwards.
    EXPECT_EQ(view.typedAnswerSelected, 0);
}

TEST_F(EngineTest, AnEmptyQuestionLeavesTheLessonAndTheFileAlone)
{
    // The empty first question is dropped from the lesson only. The file's lines stay as they
    // were, and the heading drops from 3 to 2.
    questionnaire = questionnaireOf({{"", {"a", "b"}, "0"}, Paris, Rome});
    const LineFile::Lines before = questionnaire.lines();
    lesson = MemoryLesson::ForQuestions(3);
    startLesson({{}, 3, false});
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral(
                  "One question in the questionnaire was empty. It has been deleted!")});
    EXPECT_EQ(view.headings, (QList<int>{3, 2}));
    EXPECT_EQ(engine->lessonSize(), 2);
    EXPECT_FALSE(lesson.FindQuestionState(0).has_value());
    EXPECT_EQ(lesson.states().size(), 2);
    EXPECT_EQ(questionnaire.lines(), before);
    ASSERT_EQ(view.shown.size(), 1);
    EXPECT_NE(view.shown.first().question, 0);
}

TEST_F(EngineTest, AnEmptyQuestionAloneEndsTheTest)
{
    // With its only question empty, the questionnaire has nothing left to ask and the test closes.
    start({{"", {"a", "b"}, "0"}});
    EXPECT_EQ(messages(), QStringList{QStringLiteral("This file does not contain any question")});
    EXPECT_EQ(view.closed, 1);
}

TEST_F(EngineTest, ExplanationsAreOfferedUnlessSwitchedOff)
{
    Record explained = Paris;
    explained.explanation = "France.rtf";
    for (const bool noExplanations : {false, true}) {
        prompter = ScriptedPrompter();
        // The scripted Yes answers the offer of an explanation. When explanations are off, no box
        // is shown and the answer stays unused.
        prompter.thenAnswer(Button::Yes);
        environment.noExplanationsOn = noExplanations;
        view.explanations.clear();
        start({explained, Rome});
        engine->CheckChoice(0);
        if (noExplanations) {
            EXPECT_TRUE(view.explanations.isEmpty());
            EXPECT_EQ(prompter.unusedAnswers(), 1);
        } else {
            ASSERT_EQ(view.explanations.size(), 1);
            EXPECT_EQ(view.explanations.first().first,
                      QStringLiteral("/tmp/Tavo Files/Knowledge/France.rtf"));
            EXPECT_TRUE(view.explanations.first().second);
            EXPECT_TRUE(messages().contains(QStringLiteral("Would you like to know more?")));
        }
    }
}

TEST_F(EngineTest, SkippingOnlyWhenItWasAllowedAtTheStart)
{
    for (const bool allowed : {true, false}) {
        environment.allowSkippingOn = allowed;
        start({Paris, Rome});
        environment.allowSkippingOn = !allowed; // switching it now changes nothing
        // The conditions reported at the start keep the setting as it was when the test began.
        EXPECT_EQ(view.conditions.last().allowSkipping, allowed);
        const int asked = engine->currentQuestion();
        random.thenDraw(asked == 0 ? 0.5 : 0.0); // the other question, if it is drawn at all
        engine->Skip();
        EXPECT_EQ(engine->currentQuestion() != asked, allowed);
        // Skipping does not stop the clock, whether or not the skip was allowed.
        EXPECT_EQ(engine->clockRunning(), true);
    }
}

TEST_F(EngineTest, TheEngineRunsTheClockOnlyWhileAQuestionWaits)
{
    start({Paris, Rome});
    // The view records each start and stop of the clock, so this list is the history of the clock.
    EXPECT_EQ(view.clock, QList<bool>{true});
    engine->CheckChoice(1); // wrong: the question still waits
    EXPECT_EQ(view.clock, QList<bool>{true});
    engine->CheckChoice(0);
    // A correct answer stops the clock while its messages show and starts it again for the next
    // question.
    EXPECT_EQ(view.clock, (QList<bool>{true, false, true})) << "stopped for the messages";
    engine->Leave();
    EXPECT_EQ(view.clock, (QList<bool>{true, false, true, false}));
}

TEST_F(EngineTest, SkippingKeepsTheQuestionOpenAndTheTime)
{
    start({Paris, Rome});
    engine->Tick();
    engine->Tick();
    const int skipped = engine->currentQuestion();
    // With two questions, a draw of index / 2.0 picks the skipped question again: 0 for question 0
    // and 0.5 for question 1.
    random.thenDraw(skipped / 2.0); // the same question may come again at once
    engine->Skip();
    // The two seconds are saved to the lesson when the question is skipped, and the question's
    // state stays open.
    EXPECT_EQ(lesson.progress().seconds, 2);
    EXPECT_TRUE(lesson.FindQuestionState(skipped).has_value());
    EXPECT_EQ(engine->currentQuestion(), skipped);
    EXPECT_EQ(view.shown.size(), 2);
}

TEST_F(EngineTest, AWindowClosedDuringALessonKeepsItsTime)
{
    start({Paris, Rome});
    for (int second = 0; second < 5; ++second)
        engine->Tick();
    engine->Leave();
    // Leave writes the elapsed time to the lesson without finishing it.
    EXPECT_EQ(lesson.progress().seconds, 5);
    EXPECT_FALSE(lesson.finished());
    engine->Tick();
    EXPECT_EQ(engine->progress().seconds, 5) << "the clock stops with the window";
}

TEST_F(EngineTest, TheSolvedSoundFollowsTheScore)
{
    const struct {
        int solved;
        int afterMistake;
        Sound sound;
    } cases[] = {{4, 1, Sound::Great}, {3, 1, Sound::Fine}};
    for (const auto& c : cases) {
        questionnaire = questionnaireOf({Paris, Rome, Bern, Paris, Rome, Bern});
        lesson = MemoryLesson();
        lesson.addState(0);
        // Progress starts at the given solved and after-mistake counts, in a lesson of c.solved +
        // 1 questions, with question 0 the only one left open.
        startLesson({{c.solved, c.afterMistake, 0}, c.solved + 1, false});
        engine->CheckChoice(0);
        // The last sound is the one for finishing, so the sound for solving comes second to last.
        // Great follows 5 solved with 1 after a mistake, and Fine follows 4 solved with 1 after a
        // mistake.
        EXPECT_EQ(environment.sounds.at(environment.sounds.size() - 2), c.sound) << c.solved;
    }
}

} // namespace
