/*
 * Runs one test of a lesson: StartTest picks the first question, ShowQuestion prepares and shows
 * it, and the learner's actions and the clock's Tick lead to QuestionSolved, markWrong or TimeUp.
 * Each solved question is written to the store and followed by ChooseNextQuestion and ShowQuestion
 * until the lesson is complete, the time runs out, the record proves broken or a store call fails.
 * m_ended is the shared stop flag: steps after a box or a store call check it, since the test may
 * have ended meanwhile. Every box goes through box(), which counts open boxes so the window closes
 * only after all have returned.
 */
#include "lesson/TestEngine.h"

#include "languages/InterfaceTexts.h"
#include "lesson/AnswerMixing.h"
#include "lesson/AnswerTexts.h"
#include "lesson/QuestionChoice.h"
#include "lesson/RandomSource.h"
#include "platform/Ansi.h"
#include "platform/Prompter.h"
#include "questionnaire/Questionnaire.h"

#include <QFileInfo>

namespace {

// Text slots of the interface text table.
constexpr int NoQuestionSlot = 110;
constexpr int RecordErrorSlot = 88;
constexpr int EmptyQuestionSlot = 89;
constexpr int CorrectSlot = 90;
constexpr int KnowMoreSlot = 91;
constexpr int CongratulationSlot = 92;
constexpr int YesSlot = 93;
constexpr int IsCorrectSlot = 94;

using Q = TQuestionnaire;

} // namespace

// Members initialise in declaration order, so m_folders must come before m_slotPlaces in the
// class; the heading is read from the questionnaire once, here.
TestEngine::TestEngine(TQuestionnaire& questionnaire, const QString& questionnairePath,
                       const QString& pagesFolder, Ports ports)
    : m_questionnaire(questionnaire)
    , m_questionnairePath(questionnairePath)
    , m_folders(questionnairePath)
    , m_slotPlaces{m_folders.rtfQuestions, pagesFolder}
    , m_heading(QuestionnaireHeading::Of(questionnaire))
    , m_ports(std::move(ports))
{
}

QString TestEngine::slot(int number) const
{
    return m_ports.texts.slot(number);
}

// Every box of the test goes through here: the clock may end the test while a box is open, and
// the window may close only after the box has returned.
template <typename Box> auto TestEngine::box(Box&& show)
{
    // Counting lets boxes nest: only the outermost return closes the window, and std::exchange
    // clears the pending close so it happens once.
    ++m_openBoxes;
    auto answer = show();
    --m_openBoxes;
    if (m_openBoxes == 0 && std::exchange(m_closeWhenBoxesReturn, false))
        m_ports.view.closeTest();
    return answer;
}

void TestEngine::information(const QString& text)
{
    box([&] {
        return m_ports.prompter.message(Prompter::Kind::Information, Prompter::ProgramCaption(),
                                        text);
    });
}

void TestEngine::setClockRunning(bool running)
{
    // The view hears only changes: a stop after the clock was already stopped sends nothing.
    if (std::exchange(m_clockRunning, running) != running)
        m_ports.view.runClock(running);
}

void TestEngine::end()
{
    // Set before closing, so callers further up the stack see it and stop; with a box open the
    // close waits for box().
    m_ended = true;
    setClockRunning(false);
    if (m_openBoxes == 0)
        m_ports.view.closeTest();
    else
        m_closeWhenBoxesReturn = true;
}

void TestEngine::StartTest(const LessonPlan& plan)
{
    m_progress = plan.progress;
    m_size = plan.size;
    m_partial = plan.partial;
    m_conditions = {m_ports.environment.timeLimit(), m_ports.environment.timeLimitMinutes(),
                    m_ports.environment.allowSkipping()};
    m_questionCount = m_questionnaire.QuestionCount();
    // A new seed each test, so two tests of the same lesson draw differently.
    m_ports.random.reseed();

    m_ports.view.showConditions(m_conditions);
    m_ports.view.showHeading(m_size);
    // Gauge and time show the plan's progress before the first question.
    UpdateScoreGauge();
    showTime();
    // An empty lesson gets the no-question error and the test closes.
    if (m_size == 0) {
        EndWithoutQuestion();
        return;
    }
    // Record 1 holds question 0: records are one-based while question numbers start at 0.
    const bool firstIsMarked = m_questionnaire.GetField(1, Q::OrderMark) == Q::KeepOrderMark;
    // The store is read only when the first question carries the order mark; a marked open first
    // question is asked before any draw.
    const bool firstIsOpen = firstIsMarked && m_ports.store.FindQuestionState(0).has_value();
    // A failed read ends the test with the store error before anything is shown.
    if (m_ports.store.failed()) {
        StoreFailed();
        return;
    }
    if (firstIsOpen) {
        m_current = 0;
    } else {
        // -1 tells QuestionChoice there is no previous question to follow.
        m_current = -1;
        ChooseNextQuestion();
    }
    // ChooseNextQuestion may have ended the test by finishing, a broken record or a store failure.
    if (!m_ended)
        ShowQuestion();
}

void TestEngine::EndWithoutQuestion()
{
    // The lambda returns a value only because box() passes on what its box gives.
    box([&] {
        m_ports.prompter.showError(Prompter::ProgramCaption(), slot(NoQuestionSlot));
        return true;
    });
    end();
}

void TestEngine::showTime()
{
    // The limit part is 0 when the test has no time limit.
    m_ports.view.showTime(
        Clock::Split(m_progress.seconds),
        m_conditions.timeLimit
            ? Clock::Progress(m_progress.seconds, m_ports.environment.timeLimitMinutes())
            : 0);
}

void TestEngine::ChooseNextQuestion()
{
    QuestionChoice::Situation situation;
    situation.solved = m_progress.solved;
    situation.lessonSize = m_size;
    situation.questionCount = m_questionCount;
    situation.current = m_current;
    situation.currentMarked = m_markedQuestion;
    // Each probe reads the store; a failed read becomes nullopt, which QuestionChoice reports as
    // Unreadable.
    situation.hasOpenState = [this](int question) {
        return hasOpenState(question);
    };
    situation.isMarked = [this](int question) {
        // question + 1 because records are one-based.
        return m_questionnaire.GetField(question + 1, Q::OrderMark) == Q::KeepOrderMark;
    };
    const QuestionChoice::Choice choice =
        QuestionChoice::ChooseNextQuestion(situation, m_ports.random);
    switch (choice.outcome) {
    case QuestionChoice::Outcome::Finish:
        FinishTest();
        break;
    case QuestionChoice::Outcome::BrokenRecord:
        ReportBrokenRecord();
        break;
    case QuestionChoice::Outcome::Unreadable:
        StoreFailed();
        break;
    case QuestionChoice::Outcome::Ask:
        // Only Ask leaves the test running; each other outcome ends it through FinishTest,
        // ReportBrokenRecord or StoreFailed.
        m_current = choice.question;
        break;
    }
}

std::optional<bool> TestEngine::hasOpenState(int question)
{
    // An existing state means the question is still open; the answer counts only if the read did
    // not fail.
    const bool open = m_ports.store.FindQuestionState(question).has_value();
    if (m_ports.store.failed())
        return std::nullopt;
    return open;
}

void TestEngine::ShowQuestion()
{
    const int record = m_current + 1;
    // Mixing comes before the record's fields are read below, so the code and the slots see the
    // mixed answers.
    if (m_ports.environment.mixAnswers())
        AnswerMixing::MixAnswers(m_questionnaire, m_current, m_ports.random);
    // Per-question state is reset here, so no found count, mark or solution text carries over.
    m_solutionText.clear();
    m_code = m_questionnaire.GetField(record, Q::AnswerCode);
    m_found = 0;
    m_answerMarks.fill(TestView::Mark::Normal);
    // Read by the next ChooseNextQuestion to follow a marked question with the one after it.
    m_markedQuestion = m_questionnaire.GetField(record, Q::OrderMark) == Q::KeepOrderMark;
    m_answerText = m_questionnaire.GetField(record, Q::AnswerText);
    m_hint = m_questionnaire.GetField(record, Q::Hint);
    m_explanationFile = m_questionnaire.GetField(record, Q::ExplanationFile);

    // A question with an empty question field is removed from the lesson instead of shown.
    if (m_questionnaire.GetField(record, Q::Question).isEmpty()) {
        RemoveEmptyQuestion();
        return;
    }

    PreparedQuestion prepared;
    prepared.question = m_current;
    // Answer code "4" marks a question answered by typing, not by choosing.
    prepared.freeAnswer = m_code == "4";
    // Slot 0 is the question field, slots 1 to 4 the answers A to D in the fields after
    // Q::Question.
    for (int slot = 0; slot < 5; ++slot) {
        const bool symbolFont =
            slot == 0 ? m_heading.questionInSymbolFont() : m_heading.answersInSymbolFont();
        prepared.contents[slot] = PrepareSlot(m_questionnaire.GetField(record, Q::Question + slot),
                                              slot, m_slotPlaces, symbolFont);
        // Kept in the questionnaire's bytes for the typed-answer check.
        m_shownTexts[slot] = prepared.contents[slot].text;
    }
    for (int answer = 0; answer < 4; ++answer)
        prepared.offered[answer] = answer < 2 || !m_shownTexts[answer + 1].isEmpty();
    // Each answer as its display shows it: in the Symbol font, "abg" is alpha, beta, gamma.
    if (prepared.freeAnswer)
        m_solutionText = AnswerTexts::SolutionText(
            {prepared.contents[1].displayText, prepared.contents[2].displayText,
             prepared.contents[3].displayText, prepared.contents[4].displayText});
    prepared.hintAvailable = !m_hint.isEmpty();

    m_ports.view.showQuestion(prepared);
    // The clock starts only once the question is on screen; answers are ignored while it is
    // stopped.
    setClockRunning(true);
}

void TestEngine::RemoveEmptyQuestion()
{
    // The only question of a one-question lesson cannot be dropped, so the test ends with the
    // no-question error.
    if (m_size == 1) {
        EndWithoutQuestion();
        return;
    }
    box([&] {
        m_ports.prompter.errorBeep();
        return m_ports.prompter.message(Prompter::Kind::Information, Prompter::ProgramCaption(),
                                        slot(EmptyQuestionSlot));
    });
    // The test may have ended while the box was open.
    if (m_ended)
        return;
    // The record stays in the author's file; this lesson just does without it.
    const bool dropped = m_ports.store.runAsOne([this] {
        const std::optional<int> state = m_ports.store.FindQuestionState(m_current);
        return !m_ports.store.failed() && (!state || m_ports.store.DropQuestionState(*state));
    });
    if (!dropped) {
        StoreFailed();
        return;
    }
    // Lowering the size keeps solved == size reachable for the Finish outcome.
    --m_size;
    m_ports.view.showHeading(m_size);
    // Clearing the mark stops ChooseNextQuestion from following the removed question with its
    // successor.
    m_markedQuestion = false;
    ChooseNextQuestion();
    if (!m_ended)
        ShowQuestion();
}

void TestEngine::markWrong()
{
    const std::optional<int> state = m_ports.store.FindQuestionState(m_current);
    // A state that is no longer there (the time ran out meanwhile) is no error.
    if ((state && !m_ports.store.MarkQuestionWrong(*state, m_current)) || m_ports.store.failed())
        StoreFailed();
}

void TestEngine::CheckChoice(int answer)
{
    // Input is ignored after the end, with the clock stopped, for an answer already marked, and on
    // a typed-answer question.
    if (m_ended || !m_clockRunning || answer < 0 || answer > 3 ||
        m_answerMarks[answer] != TestView::Mark::Normal || m_code == "4")
        return;
    const int before = m_found;
    // The code lists the right answers as digits '0' to '3'; with code "02", choosing A makes
    // m_found 1 and then C makes it 2.
    for (const char c : m_code) {
        if (c == char('0' + answer)) {
            ++m_found;
            m_answerMarks[answer] = TestView::Mark::Correct;
            m_ports.view.markAnswer(answer, TestView::Mark::Correct);
        }
    }
    // No digit matched: the answer is marked wrong in the store and the question stays open.
    if (m_found == before) {
        m_ports.environment.play(TestEnvironment::Sound::Wrong);
        m_answerMarks[answer] = TestView::Mark::Wrong;
        m_ports.view.markAnswer(answer, TestView::Mark::Wrong);
        markWrong();
        if (m_ended)
            return;
    }
    // Solved once every digit is found: code "13" needs both B and D chosen.
    if (m_found == m_code.size())
        QuestionSolved(slot(CorrectSlot) + Ansi::toUnicode(m_answerText));
}

void TestEngine::CheckTypedAnswer(const QByteArray& typed)
{
    if (m_ended || !m_clockRunning || m_code != "4")
        return;
    const AnswerTexts::Answers shown = {m_shownTexts[1], m_shownTexts[2], m_shownTexts[3],
                                        m_shownTexts[4]};
    // Compared with the shown texts, so a rich text answer is checked against its visible text.
    if (!AnswerTexts::IsAccepted(typed, shown, m_ports.environment.caseSensitive())) {
        m_ports.environment.play(TestEnvironment::Sound::Wrong);
        markWrong();
        if (!m_ended)
            m_ports.view.selectTypedAnswer();
        return;
    }
    // With no second answer text the plain correct message follows; otherwise the accepted
    // solutions are listed first.
    if (m_shownTexts[2].isEmpty()) {
        QuestionSolved(slot(CorrectSlot) + Ansi::toUnicode(m_answerText));
        return;
    }
    QuestionSolved(slot(YesSlot) + m_solutionText + slot(IsCorrectSlot),
                   Ansi::toUnicode(m_answerText));
}

void TestEngine::ShowAnswer()
{
    if (m_ended || !m_clockRunning || m_code != "4")
        return;
    // Showing the solution counts as a wrong answer for this question.
    information(m_solutionText + slot(IsCorrectSlot));
    if (m_ended)
        return;
    markWrong();
    if (!m_ended)
        m_ports.view.selectTypedAnswer();
}

void TestEngine::Hint()
{
    if (!m_ended && !m_hint.isEmpty())
        information(Ansi::toUnicode(m_hint));
}

void TestEngine::Skip()
{
    // Skipping needs a running clock and the environment's permission.
    if (m_ended || !m_clockRunning || !m_conditions.allowSkipping)
        return;
    setClockRunning(false);
    // The time spent so far is saved before leaving the question.
    if (!m_ports.store.SaveLessonTime(m_progress.seconds)) {
        StoreFailed();
        return;
    }
    resetAnswerButtons();
    // -1 and no mark make ChooseNextQuestion draw at random instead of following the skipped
    // question.
    m_current = -1;
    m_markedQuestion = false;
    ChooseNextQuestion();
    if (!m_ended)
        ShowQuestion();
}

void TestEngine::resetAnswerButtons()
{
    for (int answer = 0; answer < 4; ++answer)
        m_ports.view.markAnswer(answer, TestView::Mark::Normal);
}

void TestEngine::QuestionSolved(const QString& message, const QString& secondMessage)
{
    setClockRunning(false);
    // RecordSolved saves m_progress, so the count is raised first; if the write fails the test
    // ends.
    ++m_progress.solved;
    if (!RecordSolved())
        return;
    UpdateScoreGauge();
    // The sound uses the new score: a question solved after a mistake gives Ok, otherwise 80 or
    // more gives Great.
    const Score::SolvedSound sound = Score::SoundFor(
        m_hadWrongAnswer, Score::Of(m_progress.solved, m_progress.solvedAfterMistake));
    m_ports.environment.play(sound == Score::SolvedSound::Ok     ? TestEnvironment::Sound::Ok
                             : sound == Score::SolvedSound::Fine ? TestEnvironment::Sound::Fine
                                                                 : TestEnvironment::Sound::Great);
    resetAnswerButtons();

    information(message);
    if (m_ended)
        return;
    if (!secondMessage.isEmpty()) {
        information(secondMessage);
        if (m_ended)
            return;
    }
    OfferExplanation();
    if (m_ended)
        return;
    // The typed text is cleared before the next question.
    if (m_code == "4")
        m_ports.view.clearTypedAnswer();
    ChooseNextQuestion();
    if (!m_ended)
        ShowQuestion();
}

bool TestEngine::RecordSolved()
{
    // Tells a missing state, a broken record, apart from a store that failed.
    bool found = true;
    const bool written = m_ports.store.runAsOne([&] {
        const std::optional<int> state = m_ports.store.FindQuestionState(m_current);
        if (!state) {
            found = false;
            return false;
        }
        const std::optional<SolveOutcome> solved =
            m_ports.store.SolveQuestionState(*state, m_current);
        if (!solved)
            return false;
        // The store's outcome decides whether this solve counts after a mistake and which sound
        // QuestionSolved plays.
        m_hadWrongAnswer = *solved == SolveOutcome::Mistake;
        if (m_hadWrongAnswer)
            ++m_progress.solvedAfterMistake;
        return m_ports.store.SaveLessonProgress(m_progress);
    });
    if (written)
        return true;
    // A state not found without a store failure means a broken record; anything else is a store
    // error.
    if (!found && !m_ports.store.failed())
        ReportBrokenRecord();
    else
        StoreFailed();
    return false;
}

void TestEngine::UpdateScoreGauge()
{
    const int score = Score::Of(m_progress.solved, m_progress.solvedAfterMistake);
    m_ports.view.showProgress(m_progress.solved, score, Score::ColourOf(score));
}

void TestEngine::FinishTest()
{
    setClockRunning(false);
    m_ports.environment.play(TestEnvironment::Sound::Finished);
    // A partial lesson is finished unscored.
    if (!m_ports.store.FinishLesson(!m_partial)) {
        StoreFailed();
        return;
    }
    finishMessages();
}

void TestEngine::finishMessages()
{
    // Set before the messages, so Tick and input are ignored while they are open.
    m_ended = true;
    // A partial lesson gets congratulations only; a full one the results table, titled with the
    // questionnaire's file name.
    if (m_partial) {
        information(slot(CongratulationSlot));
    } else {
        box([&] {
            m_ports.view.showResultsTable(QFileInfo(m_questionnairePath).fileName());
            return true;
        });
    }
    end();
}

void TestEngine::Tick()
{
    if (m_ended || !m_clockRunning)
        return;
    // One call per second of running clock; the limit is checked after each increment.
    ++m_progress.seconds;
    showTime();
    if (m_conditions.timeLimit &&
        Clock::IsTimeUp(m_progress.seconds, m_ports.environment.timeLimitMinutes()))
        TimeUp();
}

void TestEngine::TimeUp()
{
    setClockRunning(false);
    const int minutes = m_ports.environment.timeLimitMinutes();
    // Works on a copy, so m_progress is unchanged when the transaction fails.
    LessonStore::Progress expired = m_progress;
    const bool written = m_ports.store.runAsOne([&] {
        const std::optional<int> count = m_ports.store.ExpireUnsolvedStates();
        if (!count)
            return false;
        // Each expired state counts as solved after a mistake: 6 solved with 1 mistake plus 4
        // expired gives 10 and 5, score 50.
        expired.solved += *count;
        expired.solvedAfterMistake += *count;
        // The saved time is the limit itself, not the seconds counted.
        expired.seconds = Clock::LimitSeconds(minutes);
        return m_ports.store.SaveLessonProgress(expired) && m_ports.store.FinishLesson(!m_partial);
    });
    if (!written) {
        StoreFailed();
        return;
    }
    m_progress = expired;
    UpdateScoreGauge();
    m_ports.environment.play(TestEnvironment::Sound::Finished);
    finishMessages();
}

void TestEngine::OfferExplanation()
{
    // Skipped when the question has no explanation file or the environment turns explanations off.
    if (m_explanationFile.isEmpty() || m_ports.environment.noExplanations())
        return;
    const bool wanted = box(
        [&] { return m_ports.prompter.confirm(Prompter::ProgramCaption(), slot(KnowMoreSlot)); });
    // The test may have ended while the confirm box was open.
    if (!wanted || m_ended)
        return;
    const QString path = Content::FindExplanationFile(m_explanationFile, m_folders);
    box([&] {
        m_ports.view.openExplanation(path, Content::IsRichTextExplanation(m_explanationFile));
        return true;
    });
}

void TestEngine::ReportBrokenRecord()
{
    setClockRunning(false);
    const Prompter::Button answer = box([&] {
        m_ports.prompter.errorBeep();
        return m_ports.prompter.message(
            Prompter::Kind::Error, Prompter::ProgramCaption(), slot(RecordErrorSlot),
            Prompter::Button::Ok | Prompter::Button::Cancel, Prompter::Button::Ok);
    });
    // Ok discards the broken lesson from the record, Cancel keeps it; both end the test unless
    // discarding fails.
    if (answer == Prompter::Button::Ok && !m_ports.store.DiscardLesson()) {
        StoreFailed();
        return;
    }
    end();
}

void TestEngine::StoreFailed()
{
    // Stopped before the box, so no tick counts while the error shows.
    setClockRunning(false);
    box([&] {
        reportStoreFailure();
        return true;
    });
    end();
}

void TestEngine::reportStoreFailure()
{
    // Only a Read failure gets the not-read text; other kinds get the not-written text.
    const bool reading = m_ports.store.failure() == LessonStore::Failure::Read;
    m_ports.prompter.showError(
        Prompter::ProgramCaption(),
        m_ports.texts.text(reading ? QStringLiteral("TTavoMainForm.RecordNotRead.message")
                                   : QStringLiteral("TTavoMainForm.RecordNotWritten.message")));
}

bool TestEngine::Leave()
{
    // The time is saved only while a question was running; the other paths stop the clock after
    // their own writes.
    const bool store = !m_ended && m_clockRunning;
    m_ended = true;
    setClockRunning(false);
    // False tells the caller the time was not saved, after the error is shown; the test ends
    // either way.
    if (!store || m_ports.store.SaveLessonTime(m_progress.seconds))
        return true;
    reportStoreFailure();
    return false;
}
