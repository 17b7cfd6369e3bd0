#pragma once

// The parts of a test taken without a window: a learner who answers every box at once, a lesson
// choice that always starts every question, the options of a plain test, a view that shows
// nothing and a seeded random source. Programs that take lessons on a training record as a
// learner would (the crash test's child, the record filler of the benchmarks) are made of them.

#include "lesson/LessonSetUp.h"
#include "lesson/RandomSource.h"
#include "lesson/TestEngine.h"
#include "platform/Prompter.h"

#include <random>

// Every box answered as a hurried learner would: OK, Yes, and `learnerName` for the name.
class HurriedLearner final : public Prompter {
public:
    bool errorShown = false;
    // The text of the last error box, for a test to say why a test could not start.
    QString lastError;
    // The name the learner types into the name box.
    QString learnerName = QStringLiteral("Kim");

protected:
    Button showMessage(Kind kind, const QString&, const QString& text, Buttons buttons,
                       Button) override
    {
        if (kind == Kind::Error) {
            errorShown = true;
            lastError = text;
        }
        return buttons.testFlag(Button::Yes) ? Button::Yes : Button::Ok;
    }
    std::optional<QString> askInput(const QString&, const QString&, const QString&, Echo) override
    {
        return learnerName;
    }

public:
    QString openFileName(const FileDialog&) override { return {}; }
    QString saveFileName(const FileDialog&) override { return {}; }
    void errorBeep() override {}
    void questionBeep() override {}
};

class EveryQuestionAgain final : public LessonChoicePort {
public:
    Choice chooseLesson(const QList<LessonRow>&) override { return {}; }
};

class QuietEnvironment final : public TestEnvironment {
public:
    bool caseSensitive() const override { return true; }
    bool mixAnswers() const override { return true; }
    bool noExplanations() const override { return true; }
    bool timeLimit() const override { return false; }
    bool allowSkipping() const override { return true; }
    int timeLimitMinutes() const override { return 45; }
    void play(Sound) override {}
};

class NoWindow final : public TestView {
public:
    void showQuestionnaire(const QuestionnaireHeading&) override {}
    void showConditions(const TestConditions&) override {}
    void runClock(bool) override {}
    void showHeading(int) override {}
    void showQuestion(const PreparedQuestion&) override {}
    void showProgress(int, int, Score::GaugeColour) override {}
    void showTime(const Clock::Elapsed&, int) override {}
    void markAnswer(int, Mark) override {}
    void selectTypedAnswer() override {}
    void clearTypedAnswer() override {}
    void showResultsTable(const QString&) override {}
    void openExplanation(const QString&, bool) override {}
    void closeTest() override {}
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : m_generator(seed) {}
    double real() override { return std::uniform_real_distribution<double>(0, 1)(m_generator); }
    int integer(int n) override
    {
        return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_generator);
    }
    void reseed() override {}
    std::mt19937& generator() { return m_generator; }

private:
    std::mt19937 m_generator;
};
