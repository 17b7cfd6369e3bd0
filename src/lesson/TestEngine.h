#pragma once

#include "lesson/LessonStore.h"
#include "lesson/TestPorts.h"
#include "questionnaire/Content.h"

#include <QByteArray>
#include <QString>

#include <functional>

class InterfaceTexts;
class Prompter;
class RandomSource;
class TQuestionnaire;

// The lesson a test runs, as its set-up left it: where it stands, how many questions it asks, and
// whether it is a partial lesson (a repetition, or a continued lesson of another size), which
// stores score 0.
struct LessonPlan {
    LessonStore::Progress progress;
    int size = 0;
    bool partial = false;
};

// One test: asks the questions of a lesson one after another, checks the answers, keeps the
// counters and the score in the lesson, runs the clock and ends the test. It prepares what the
// window shows and reacts to what the learner does; everything that reaches the learner goes
// through its ports.
class TestEngine {
public:
    struct Ports {
        LessonStore& store;
        TestEnvironment& environment;
        TestView& view;
        Prompter& prompter;
        RandomSource& random;
        const InterfaceTexts& texts;
    };

    // `pagesFolder` is the test's own folder of temporary pages, where HTML content is written to
    // be shown; empty when the test has none.
    TestEngine(TQuestionnaire& questionnaire, const QString& questionnairePath,
               const QString& pagesFolder, Ports ports);

    // Starts the test of a valid questionnaire: conditions, heading, counters, the first
    // question. The options Time limit and Allow skipping are taken as they are now, for the
    // whole test.
    void StartTest(const LessonPlan& plan);

    void CheckChoice(int answer);
    void CheckTypedAnswer(const QByteArray& typed);
    void ShowAnswer();
    void Skip();
    void Hint();
    // One second of the running clock.
    void Tick();
    // The window closes in the middle of a lesson: the time is kept for the next time. A time
    // that cannot be stored is reported; false then.
    bool Leave();

    const TestConditions& conditions() const { return m_conditions; }
    bool clockRunning() const { return m_clockRunning; }
    bool ended() const { return m_ended; }
    int currentQuestion() const { return m_current; }
    const LessonStore::Progress& progress() const { return m_progress; }
    int lessonSize() const { return m_size; }
    // The answers a free-answer question accepts, as the learner reads them.
    const QString& solutionText() const { return m_solutionText; }

private:
    void ChooseNextQuestion();
    void ShowQuestion();
    void RemoveEmptyQuestion();
    // "This file does not contain any question": the test ends.
    void EndWithoutQuestion();
    void showTime();
    void QuestionSolved(const QString& message, const QString& secondMessage = {});
    bool RecordSolved();
    void UpdateScoreGauge();
    void FinishTest();
    void finishMessages();
    void TimeUp();
    void OfferExplanation();
    void ReportBrokenRecord();
    void StoreFailed();
    void reportStoreFailure();
    void setClockRunning(bool running);
    std::optional<bool> hasOpenState(int question);
    void markWrong();
    void resetAnswerButtons();
    void end();
    void information(const QString& text);
    template <typename Box> auto box(Box&& show);
    QString slot(int number) const;

    TQuestionnaire& m_questionnaire;
    QString m_questionnairePath;
    Content::Folders m_folders;
    SlotPlaces m_slotPlaces;
    QuestionnaireHeading m_heading;
    Ports m_ports;

    LessonStore::Progress m_progress;
    int m_size = 0;
    bool m_partial = false;
    TestConditions m_conditions;
    int m_questionCount = 0;

    int m_current = -1;
    QByteArray m_code;
    int m_found = 0;
    bool m_hadWrongAnswer = false;
    bool m_markedQuestion = false;
    QString m_solutionText;
    QByteArray m_answerText;
    QByteArray m_hint;
    QByteArray m_explanationFile;
    std::array<QByteArray, 5> m_shownTexts;
    std::array<TestView::Mark, 4> m_answerMarks{};

    bool m_clockRunning = false;
    bool m_ended = false;
    int m_openBoxes = 0;
    bool m_closeWhenBoxesReturn = false;
};
