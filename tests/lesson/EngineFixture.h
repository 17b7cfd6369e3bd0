/*
 * Provides test doubles and a harness for driving a TestEngine without a window. RecordingView
 * logs every view call into public lists, FakeEnvironment answers settings from public flags and
 * logs sounds, and questionnaireOf turns Record values into a questionnaire. EngineHarness owns
 * these ports and builds the engine over them. EngineTest adds an in-memory lesson and sets the
 * questionnaire, lesson and time-limit flag before the engine is made and started. Tests then call
 * engine methods and assert on the recorded lists.
 */
#pragma once

#include "ScriptedPrompter.h"
#include "ScriptedRandom.h"
#include "languages/InterfaceTexts.h"
#include "lesson/MemoryLesson.h"
#include "lesson/TestEngine.h"
#include "platform/ProgramFolder.h"
#include "questionnaire/Questionnaire.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The test window and the program around a test engine, as records of what the engine asked.
class RecordingView : public TestView {
public:
    void showQuestionnaire(const QuestionnaireHeading& heading) override
    {
        headingsShown.append(heading);
    }
    void showConditions(const TestConditions& shown) override { conditions.append(shown); }
    void showHeading(int lessonSize) override { headings.append(lessonSize); }
    void showQuestion(const PreparedQuestion& question) override { shown.append(question); }
    void showProgress(int solved, int score, Score::GaugeColour colour) override
    {
        lastSolved = solved;
        lastScore = score;
        lastColour = colour;
    }
    void showTime(const Clock::Elapsed& elapsed, int progress) override
    {
        lastElapsed = elapsed;
        progresses.append(progress);
    }
    void runClock(bool running) override { clock.append(running); }
    // Each answer index with its mark, in call order, so a test can check a wrong mark followed by
    // a right mark on one question.
    void markAnswer(int answer, Mark mark) override { marks.append({answer, mark}); }
    void selectTypedAnswer() override { ++typedAnswerSelected; }
    void clearTypedAnswer() override { ++typedAnswerCleared; }
    void showResultsTable(const QString& fileName) override { resultsTable.append(fileName); }
    void openExplanation(const QString& path, bool richText) override
    {
        explanations.append({path, richText});
    }
    void closeTest() override { ++closed; }

    QList<QuestionnaireHeading> headingsShown;
    QList<TestConditions> conditions;
    QList<bool> clock; // every start (true) and stop (false) of the clock
    QList<int> headings;
    QList<PreparedQuestion> shown;
    // Starts at -1 so a test can tell that showProgress was never called.
    int lastSolved = -1;
    int lastScore = -1;
    Score::GaugeColour lastColour = Score::GaugeColour::Red;
    Clock::Elapsed lastElapsed;
    QList<int> progresses;
    QList<std::pair<int, Mark>> marks;
    int typedAnswerSelected = 0;
    int typedAnswerCleared = 0;
    QStringList resultsTable;
    QList<std::pair<QString, bool>> explanations;
    int closed = 0;
};

class FakeEnvironment final : public TestEnvironment {
public:
    bool caseSensitive() const override { return caseSensitiveOn; }
    bool mixAnswers() const override { return mixAnswersOn; }
    bool noExplanations() const override { return noExplanationsOn; }
    bool timeLimit() const override { return timeLimitOn; }
    bool allowSkipping() const override { return allowSkippingOn; }
    int timeLimitMinutes() const override { return minutes; }
    void play(Sound sound) override { sounds.append(sound); }

    // The defaults are case-sensitive, answers kept in order, explanations shown, no time limit
    // and skipping allowed. Tests change these before startEngine, because the engine is built
    // over this object.
    bool caseSensitiveOn = true;
    bool mixAnswersOn = false;
    bool noExplanationsOn = false;
    bool timeLimitOn = false;
    bool allowSkippingOn = true;
    int minutes = 45;
    QList<Sound> sounds;
};

// One record: question, answers A to D, code, order mark, answer text, hint, explanation file.
struct Record {
    QByteArray question;
    LineFile::Lines answers;
    QByteArray code;
    QByteArray orderMark = {};
    QByteArray answerText = {};
    QByteArray hint = {};
    QByteArray explanation = {};
};

inline TQuestionnaire questionnaireOf(const QList<Record>& records)
{
    // Question numbers are 1-based, hence records[n - 1].
    TQuestionnaire questionnaire(
        {TQuestionnaire::VersionLine1, "Capitals", "Anna Berger", TQuestionnaire::NormalFontName});
    for (int n = 1; n <= records.size(); ++n) {
        const Record& r = records[n - 1];
        questionnaire.SetField(n, TQuestionnaire::Question, r.question);
        // All four answer fields are written. QList::value gives an empty QByteArray past the end,
        // so a record with two answers leaves C and D empty.
        for (int answer = 0; answer < 4; ++answer)
            questionnaire.SetField(n, TQuestionnaire::AnswerA + answer, r.answers.value(answer));
        questionnaire.SetField(n, TQuestionnaire::AnswerCode, r.code);
        questionnaire.SetField(n, TQuestionnaire::OrderMark, r.orderMark);
        questionnaire.SetField(n, TQuestionnaire::AnswerText, r.answerText);
        questionnaire.SetField(n, TQuestionnaire::Hint, r.hint);
        questionnaire.SetField(n, TQuestionnaire::ExplanationFile, r.explanation);
    }
    return questionnaire;
}

// The program around a test engine, as scripted ports, and the engine once it is made.
// Saves `questionnaire` as `name` in the program folder's "Tavo Files", where a learner picks it,
// and returns its path.
inline QString writeQuestionnaireIn(const ProgramFolder& programFolder,
                                    const TQuestionnaire& questionnaire, const QString& name)
{
    const QString path = programFolder.filePath(QStringLiteral("Tavo Files/") + name);
    // mkpath makes the Tavo Files folder when it is missing, which SaveToFile needs on a new
    // program folder. A failed save is recorded with EXPECT_TRUE, but the path is still returned.
    QDir().mkpath(QFileInfo(path).path());
    EXPECT_TRUE(questionnaire.SaveToFile(path).ok());
    return path;
}

struct EngineHarness {
    void startEngine(LessonStore& lesson, const LessonPlan& plan)
    {
        // The assignment destroys any earlier engine before StartTest runs on the new one. The
        // questionnaire must be set before this call, because the constructor takes it here.
        engine = std::make_unique<TestEngine>(
            questionnaire, path, tempDir.path() + QLatin1Char('/'),
            TestEngine::Ports{lesson, environment, view, prompter, random, texts});
        engine->StartTest(plan);
    }

    QString path = QStringLiteral("/tmp/Tavo Files/Capitals.tve");
    QTemporaryDir tempDir;
    TQuestionnaire questionnaire;
    FakeEnvironment environment;
    RecordingView view;
    ScriptedPrompter prompter;
    ScriptedRandom random;
    InterfaceTexts texts;
    std::unique_ptr<TestEngine> engine;
};

class EngineTest : public testing::Test, protected EngineHarness {
protected:
    // A full lesson over the questions of `records`.
    void start(const QList<Record>& records, bool timeLimit = false)
    {
        questionnaire = questionnaireOf(records);
        lesson = MemoryLesson::ForQuestions(int(records.size()));
        startLesson({{}, int(records.size()), false}, timeLimit);
    }
    void startLesson(const LessonPlan& setUp, bool timeLimit = false)
    {
        // Set before startEngine, which both builds the engine and calls StartTest.
        environment.timeLimitOn = timeLimit;
        startEngine(lesson, setUp);
    }
    // Texts of every message the engine showed through the prompter, in order.
    QStringList messages() const { return prompter.messageTexts(); }

    MemoryLesson lesson;
};
