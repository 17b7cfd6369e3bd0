#pragma once

#include "lesson/Clock.h"
#include "lesson/QuestionnaireHeading.h"
#include "lesson/Score.h"
#include "lesson/SlotContent.h"

#include <QByteArray>
#include <QString>

#include <array>

// What the test engine asks of the program around it: the options as they are at the moment they
// are read, the sounds, and the test window that shows what the engine prepares.

class TestEnvironment {
public:
    enum class Sound { Wrong, Ok, Fine, Great, Finished };

    virtual ~TestEnvironment() = default;
    virtual bool caseSensitive() const = 0;
    virtual bool mixAnswers() const = 0;
    virtual bool noExplanations() const = 0;
    // Read once, when a test starts: switching them during a test changes nothing for it.
    virtual bool timeLimit() const = 0;
    virtual bool allowSkipping() const = 0;
    virtual int timeLimitMinutes() const = 0;
    // Plays the sound when the Sound option is on.
    virtual void play(Sound sound) = 0;
};

// The options a test took at its start.
struct TestConditions {
    bool timeLimit = false;
    int timeLimitMinutes = 0;
    bool allowSkipping = false;
};

// A question ready to be shown.
struct PreparedQuestion {
    int question = -1;
    bool freeAnswer = false;
    // The question (0) and the answers A to D (1 to 4).
    std::array<SlotContent, 5> contents;
    // Answer buttons A to D that can be chosen: A and B always, C and D when they show a text.
    std::array<bool, 4> offered{};
    bool hintAvailable = false;
};

class TestView {
public:
    enum class Mark { Normal, Correct, Wrong };

    virtual ~TestView() = default;
    virtual void showQuestionnaire(const QuestionnaireHeading& heading) = 0;
    virtual void showConditions(const TestConditions& conditions) = 0;
    virtual void showHeading(int lessonSize) = 0;
    virtual void showQuestion(const PreparedQuestion& question) = 0;
    virtual void showProgress(int solved, int score, Score::GaugeColour colour) = 0;
    virtual void showTime(const Clock::Elapsed& elapsed, int progress) = 0;
    // The one-second clock runs while a question waits for its answer; each of its ticks is a
    // call of TestEngine::Tick.
    virtual void runClock(bool running) = 0;
    virtual void markAnswer(int answer, Mark mark) = 0;
    virtual void selectTypedAnswer() = 0;
    virtual void clearTypedAnswer() = 0;
    // The results table of the questionnaire, modal, after a full lesson.
    virtual void showResultsTable(const QString& questionnaireFileName) = 0;
    // A rich text explanation in the rich text editor (modal); any other with its program.
    virtual void openExplanation(const QString& path, bool richText) = 0;
    // The test has ended: the window closes. The engine asks for it only when no box of the test
    // is open, but often deep inside one of its own calls, which goes on after this one returns:
    // the window closes later (QObject::deleteLater), never while this call runs.
    virtual void closeTest() = 0;
};
