#pragma once

#include "lesson/LessonSetUp.h"
#include "lesson/TestEngine.h"
#include "lesson/TestPagesFolder.h"
#include "questionnaire/Content.h"
#include "questionnaire/Questionnaire.h"
#include "record/TrainingRecord.h"

#include <QString>

#include <memory>
#include <optional>

class InterfaceTexts;
class LessonStore;
class ProgramFolder;
class Prompter;
class RandomSource;

// One test of a test window, from the questionnaire file to its end: loads and checks the
// questionnaire, shows its title, author and fonts, opens the training record, identifies the
// learner, continues or sets up the lesson and starts the test engine. The window owns one for
// each test it starts and hands the learner's actions to engine().
class TestSession {
public:
    struct Ports {
        Prompter& prompter;
        TestEnvironment& environment;
        TestView& view;
        RandomSource& random;
        LessonChoicePort& lessonChoice;
        const InterfaceTexts& texts;
    };

    enum class Outcome {
        NotAQuestionnaire, // reported; the window stays open without a test
        RecordUnusable,    // reported; the window stays open without a test
        NoLesson,          // no lesson could be set up (reported); the window stays open
        LessonInUse,       // the lesson runs in another window (reported); the window closes
        Started,           // the engine runs the test (and may have ended it at once)
    };

    TestSession(const ProgramFolder& programFolder, Ports ports,
                TTrainingRecord::Options recordOptions = {});
    // Leaves a running test as closing its window does.
    ~TestSession();
    TestSession(const TestSession&) = delete;
    TestSession& operator=(const TestSession&) = delete;

    Outcome Start(const QString& questionnairePath);

    // The window caption once the learner is known: file name, learner and the program's title.
    QString caption(const QString& programTitle) const;
    // The engine of a started test, else null.
    TestEngine* engine() const { return m_engine.get(); }
    const TQuestionnaire& questionnaire() const { return m_questionnaire; }
    const QString& questionnairePath() const { return m_questionnairePath; }
    // The questionnaire's folders: links clicked in a display are opened from its rtfQuestions.
    Content::Folders folders() const { return Content::Folders(m_questionnairePath); }
    // The lesson of a started test in the training record.
    int DatNr() const { return m_learnerLesson ? m_learnerLesson->DatNr : 0; }
    // Stores the time of a test that has not ended, as when its window closes; a time that
    // cannot be stored is reported. Nothing happens afterwards.
    bool Leave();

private:
    QString m_programDir;
    QString m_tempDir;
    Ports m_ports;
    TTrainingRecord m_record;
    TQuestionnaire m_questionnaire;
    QString m_questionnairePath;
    std::optional<LearnerLesson> m_learnerLesson;
    std::unique_ptr<LessonStore> m_store;
    // The temporary pages of this test's HTML content, apart from those of every other test and
    // removed with the test.
    std::unique_ptr<TestPagesFolder> m_pages;
    std::unique_ptr<TestEngine> m_engine;
};
