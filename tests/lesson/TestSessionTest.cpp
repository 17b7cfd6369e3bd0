// A test from the questionnaire file to its first question and on to its end, through the one
// entry point a test window has, with scripted ports.

#include "lesson/TestSession.h"

#include "EngineFixture.h"
#include "Fixtures.h"
#include "HeldToFilePermissions.h"
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Outcome = TestSession::Outcome;

// Answers any lesson list with a default-constructed Choice, so each session built here gets a
// lesson choice without any interaction.
class ScriptedLessonChoice final : public LessonChoicePort {
public:
    Choice chooseLesson(const QList<LessonRow>&) override { return {}; }
};

// Each test gets its own temporary program folder and one set of scripted ports. Every session()
// call builds its ports from these same members, so sessions in one test share the training record
// on disk and, unless a test reassigns prompter or view first, the same scripts and recordings.
class TestSessionTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Stops the test before any session is built if the temporary folder could not be made or
        // the runtime folders could not be created in it.
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(programFolder.ensureRuntimeFolders().ok());
    }

    QString writeQuestionnaire(const TQuestionnaire& questionnaire,
                               const QString& name = QStringLiteral("Capitals.tve"))
    {
        // Writes into the temporary program folder, so every Start in this fixture reads a
        // questionnaire from inside the folder the session was given.
        return writeQuestionnaireIn(programFolder, questionnaire, name);
    }
    std::unique_ptr<TestSession> session()
    {
        // A new session on each call: a test that calls this twice gets two independent windows
        // working on one record, as the one-window-per-lesson tests need.
        return std::make_unique<TestSession>(
            programFolder,
            TestSession::Ports{prompter, environment, view, random, lessonChoice, texts});
    }
    // Answers every question with its first correct answer.
    static void answerAll(TestEngine& engine, const TQuestionnaire& questionnaire)
    {
        // Loops until the engine ends, so a question asked again is simply answered again. The
        // field is read for currentQuestion() + 1, and only the first character of the answer code
        // counts: Rome's code "1" gives '1' - '0' = 1, its second answer.
        while (!engine.ended()) {
            const QByteArray code =
                questionnaire.GetField(engine.currentQuestion() + 1, TQuestionnaire::AnswerCode);
            engine.CheckChoice(code.at(0) - '0');
        }
    }
    QList<LessonRow> lessonsOf(const QString& learner, const QString& file)
    {
        // A failed open is only an EXPECT here, so the caller's own checks still run and report
        // what they see.
        TTrainingRecord record;
        EXPECT_TRUE(record.OpenTrainingRecord(programFolder.ProgramDir()).ok());
        // FindOrAddLearner adds the learner when absent, so asking for an unknown learner writes a
        // new entry rather than failing.
        const int nameNr = record.FindOrAddLearner(file, learner)->NameNr;
        return record.ListLessons(nameNr).value();
    }

    QTemporaryDir folder;
    // Declared after folder, so folder.path() already exists when this initialiser runs; the
    // trailing slash makes it a directory prefix.
    ProgramFolder programFolder{folder.path() + QLatin1Char('/')};
    FakeEnvironment environment;
    RecordingView view;
    ScriptedPrompter prompter;
    ScriptedRandom random;
    ScriptedLessonChoice lessonChoice;
    InterfaceTexts texts;
};

// The correct answer is the first for Paris and the second for Rome, so one fixed choice is right
// for one question and wrong for the other; the one-window test uses this to answer wrong on
// purpose.
const Record Paris{"Capital of France?", {"Paris", "Lyon"}, "0"};
const Record Rome{"Capital of Italy?", {"Milan", "Rome"}, "1"};

TEST_F(TestSessionTest, FromTheFileToTheFirstQuestion)
{
    TQuestionnaire questionnaire = questionnaireOf({Paris, Rome});
    // Start must accept a file whose first line is the VersionLine2 header.
    questionnaire.setLine(0, TQuestionnaire::VersionLine2);
    const QString path = writeQuestionnaire(questionnaire);
    // The environment's limit flows to the conditions shown and switches the clock on, as the
    // checks on view.conditions and view.clock show.
    environment.timeLimitOn = true;
    environment.minutes = 20;
    // The only scripted input, taken as the learner's name; it reappears in the caption and in the
    // training record.
    prompter.thenInput(QStringLiteral("Anna"));

    const auto test = session();
    ASSERT_EQ(test->Start(path), Outcome::Started);
    ASSERT_EQ(view.headingsShown.size(), 1);
    EXPECT_EQ(view.headingsShown.first().title, QStringLiteral("Capitals"));
    EXPECT_EQ(view.headingsShown.first().author, QStringLiteral("Anna Berger"));
    EXPECT_TRUE(view.headingsShown.first().fontName.isEmpty());
    ASSERT_EQ(view.conditions.size(), 1);
    EXPECT_TRUE(view.conditions.first().timeLimit);
    EXPECT_EQ(view.conditions.first().timeLimitMinutes, 20);
    EXPECT_EQ(view.headings, QList<int>{2});
    ASSERT_EQ(view.shown.size(), 1);
    EXPECT_EQ(view.clock, QList<bool>{true});
    // The caption joins the file name, the learner and the given program name with " - ".
    EXPECT_EQ(test->caption(QStringLiteral("Tavo")), QStringLiteral("Capitals.tve - Anna - Tavo"));
    EXPECT_EQ(test->folders().rtfQuestions,
              programFolder.filePath(QStringLiteral("Tavo Files/rtfQuestions/")));
    // Every prompt Start raised was matched by the script; an unscripted one would show up here.
    EXPECT_TRUE(prompter.unscripted().isEmpty());

    // Both questions answered correctly in this same session, so the record holds one finished
    // lesson scored 100 and the results table for the file is shown exactly once.
    answerAll(*test->engine(), test->questionnaire());
    const QList<LessonRow> lessons =
        lessonsOf(QStringLiteral("Anna"), QStringLiteral("Capitals.tve"));
    ASSERT_EQ(lessons.size(), 1);
    EXPECT_TRUE(lessons.first().fertig);
    EXPECT_EQ(lessons.first().Score, 100);
    EXPECT_EQ(view.resultsTable, QStringList{QStringLiteral("Capitals.tve")});
}

TEST_F(TestSessionTest, WhatIsRefusedBeforeATestStarts)
{
    const QString valid = writeQuestionnaire(questionnaireOf({Paris}));
    TQuestionnaire wrongVersion = questionnaireOf({Paris});
    wrongVersion.setLine(0, "** Questionnaire for Tavo Version 3.0 **");
    const QString invalid = writeQuestionnaire(wrongVersion, QStringLiteral("Future.tve"));
    const QString text = programFolder.filePath(QStringLiteral("Tavo Files/notes.tve"));
    Fixtures::writeFile(text, "Shopping list\r\nmilk\r\n");
    // Each refusal is checked for the same things: outcome, no engine, exactly one message with an
    // error beep, and a window that shows nothing yet stays open.
    const struct {
        const char* name;
        QString path;
        std::function<void()> prepare;
        Outcome outcome;
        QString message;
    } cases[] = {
        {"a file of another version", invalid, [] {}, Outcome::NotAQuestionnaire,
         QStringLiteral("This is no valid questionnaire!")},
        {"a text file", text, [] {}, Outcome::NotAQuestionnaire,
         QStringLiteral("This is no valid questionnaire!")},
        {"a file that is gone", programFolder.filePath(QStringLiteral("Tavo Files/gone.tve")),
         [] {}, Outcome::NotAQuestionnaire,
         QStringLiteral("Could not find the file:\r\n") +
             programFolder.filePath(QStringLiteral("Tavo Files/gone.tve"))},
        {"a record that is no database", valid,
         [this] {
             // Overwrites the record with plain text and leaves it that way. Only the valid
             // questionnaire's case reaches the record, and it is the last entry, so no earlier
             // case sees the broken file.
             Fixtures::writeFile(programFolder.filePath(QStringLiteral("Score/Namen.DB")),
                                 "not a database, just text");
         },
         Outcome::RecordUnusable,
         QStringLiteral("The training record in the folder Score cannot be used")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh scripts and recordings for each case, so the count of one message per case starts
        // from zero.
        prompter = ScriptedPrompter();
        view = RecordingView();
        c.prepare();
        const auto test = session();
        EXPECT_EQ(test->Start(c.path), c.outcome);
        EXPECT_EQ(test->engine(), nullptr);
        ASSERT_EQ(prompter.messageTexts().size(), 1);
        // startsWith, because the message for the missing file goes on with the full path, built
        // with the same filePath call.
        EXPECT_TRUE(prompter.messageTexts().first().startsWith(c.message))
            << prompter.messageTexts().first().toStdString();
        EXPECT_EQ(prompter.prompts().first().type, ScriptedPrompter::Type::ErrorBeep);
        EXPECT_TRUE(view.shown.isEmpty());
        EXPECT_EQ(view.closed, 0) << "the window stays open and empty";
    }
}

// A questionnaire that cannot be read is reported with the system's reason, not as a file that
// is no questionnaire.
TEST_F(TestSessionTest, AQuestionnaireThatCannotBeReadIsReportedWithTheReason)
{
    const QString path = writeQuestionnaire(questionnaireOf({Paris}));
    // Removes every permission from the file, so reading it fails with the operating system's
    // reason.
    ASSERT_TRUE(QFile::setPermissions(path, {}));
    {
        const HeldToFilePermissions held;
        const auto test = session();
        EXPECT_EQ(test->Start(path), Outcome::NotAQuestionnaire);
        EXPECT_EQ(test->engine(), nullptr);
    }
    // Checked after the inner scope has closed; prompter is a fixture member and keeps its
    // messages.
    ASSERT_EQ(prompter.messageTexts().size(), 1);
    const QString message = prompter.messageTexts().first();
    // The expected text is the read error, then the path, then the system's reason.
    EXPECT_TRUE(message.startsWith(QStringLiteral("The questionnaire could not be read:\r\n") +
                                   path + QStringLiteral("\r\nThe file could not be read: ")))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral("Permission denied"))) << message.toStdString();
    EXPECT_EQ(prompter.prompts().first().type, ScriptedPrompter::Type::ErrorBeep);
    EXPECT_TRUE(view.headingsShown.isEmpty());
}

TEST_F(TestSessionTest, AQuestionnaireWithoutQuestionsEndsAtOnce)
{
    // No questions: Start still reports Started, but the engine is already ended, one message says
    // so, and the window is closed once.
    const QString path = writeQuestionnaire(questionnaireOf({}));
    prompter.thenInput(QStringLiteral("Anna"));
    const auto test = session();
    EXPECT_EQ(test->Start(path), Outcome::Started);
    EXPECT_TRUE(test->engine()->ended());
    EXPECT_EQ(prompter.messageTexts(),
              QStringList{QStringLiteral("This file does not contain any question")});
    EXPECT_EQ(view.closed, 1);
}

TEST_F(TestSessionTest, TheSpecialFontFollowsTheTitleMarks)
{
    TQuestionnaire greek = questionnaireOf({Paris});
    greek.SetFontName("Symbol");
    // The title begins with "-"; per the test's name, this is the title mark that decides where
    // the Symbol font applies.
    greek.SetTitle("-Greek letters");
    prompter.thenInput(QStringLiteral("Anna"));
    const auto test = session();
    ASSERT_EQ(test->Start(writeQuestionnaire(greek)), Outcome::Started);
    const QuestionnaireHeading& heading = view.headingsShown.first();
    EXPECT_EQ(heading.fontName, QStringLiteral("Symbol"));
    // Here only the answers use the special font; the question text does not.
    EXPECT_TRUE(heading.answersInSymbolFont());
    EXPECT_FALSE(heading.questionInFont);
    // contents[1] is checked as the Symbol-font rendering of Paris, given in Greek letters.
    EXPECT_EQ(view.shown.first().contents[1].displayText, QStringLiteral("Παρισ"));
}

// An empty question is dropped from a lesson when it is drawn; a lesson continued later is still
// the full lesson and is scored at its end.
TEST_F(TestSessionTest, ALessonWithAnEmptyQuestionContinuesAsAFullLesson)
{
    // The middle record has empty question text, so there are three records but only two real
    // questions.
    const TQuestionnaire questionnaire = questionnaireOf({Paris, {"", {"a", "b"}, "0"}, Rome});
    const QString path = writeQuestionnaire(questionnaire);
    // Each draw value gets its own learner name, so the two rounds keep separate lessons in the
    // one shared record.
    for (const double firstDraw : {0.4, 0.0}) { // the empty question first, or not yet drawn
        SCOPED_TRACE(firstDraw);
        const QString learner = QStringLiteral("Learner %1").arg(firstDraw);
        {
            prompter.thenInput(learner);
            random.thenDraw(firstDraw);
            random.thenDraw(0.0);
            const auto first = session();
            ASSERT_EQ(first->Start(path), Outcome::Started);
            TestEngine& engine = *first->engine();
            // Both draw orders must put Paris first, so choice 0 is the right answer here.
            ASSERT_EQ(engine.currentQuestion(), 0);
            engine.CheckChoice(0);
        }
        // Same learner, no draws scripted: the second session continues the unfinished lesson
        // rather than starting a new one, so there is still only one lesson row.
        prompter.thenInput(learner);
        const auto second = session();
        ASSERT_EQ(second->Start(path), Outcome::Started);
        answerAll(*second->engine(), questionnaire);
        const QList<LessonRow> lessons = lessonsOf(learner, QStringLiteral("Capitals.tve"));
        ASSERT_EQ(lessons.size(), 1);
        EXPECT_TRUE(lessons.first().fertig);
        EXPECT_EQ(lessons.first().Score, 100) << "a full lesson is scored";
        // The prompter is never reset, so this covers every message from both sessions in all
        // rounds so far.
        EXPECT_FALSE(prompter.messageTexts().contains(
            QStringLiteral("Congratulation, you have answered all questions!")));
    }
}

// The exact refusal text, shared by the two tests that open a lesson already in use.
const QString LessonInUse =
    QStringLiteral("This lesson is already being taken in another Tavo window. Go on with it "
                   "there, or close that window and start again.");

// Two windows never run one lesson: the second is refused, and the first loses no answer.
TEST_F(TestSessionTest, ALessonRunsInOneWindowAtATime)
{
    const TQuestionnaire questionnaire = questionnaireOf({Paris, Rome});
    const QString path = writeQuestionnaire(questionnaire);
    prompter.thenInput(QStringLiteral("Anna"));
    const auto first = session();
    ASSERT_EQ(first->Start(path), Outcome::Started);
    // Always a wrong answer: at question 0 (Paris, correct 0) it picks 1, at the other (Rome,
    // correct 1) it picks 0.
    first->engine()->CheckChoice(first->engine()->currentQuestion() == 0 ? 1 : 0); // wrong

    // Two refusals in a row: the refused window must leave nothing behind that would change the
    // answer the next window gets.
    for (int window = 0; window < 2; ++window) { // the unfinished lesson, then while it is left
        SCOPED_TRACE(window);
        ScriptedPrompter secondPrompter;
        secondPrompter.thenInput(QStringLiteral("Anna"));
        RecordingView secondView;
        // Separate prompter and view, so its messages and shown questions are told apart from the
        // first window's.
        TestSession second(programFolder,
                           {secondPrompter, environment, secondView, random, lessonChoice, texts});
        EXPECT_EQ(second.Start(path), Outcome::LessonInUse);
        EXPECT_EQ(secondPrompter.messageTexts(), QStringList{LessonInUse});
        EXPECT_TRUE(secondView.shown.isEmpty());
    }

    // Another learner works beside Anna, answer for answer.
    prompter.thenInput(QStringLiteral("Ben"));
    const auto other = session();
    ASSERT_EQ(other->Start(path), Outcome::Started);
    // Each pass gives one correct answer to every engine that has not ended, until both have.
    // Anna's earlier wrong answer means her engine may need one more pass than Ben's.
    while (!first->engine()->ended() || !other->engine()->ended()) {
        for (TestSession* test : {first.get(), other.get()}) {
            TestEngine& engine = *test->engine();
            if (!engine.ended())
                engine.CheckChoice(engine.currentQuestion() == 0 ? 0 : 1);
        }
    }
    const LessonRow anna =
        lessonsOf(QStringLiteral("Anna"), QStringLiteral("Capitals.tve")).first();
    EXPECT_TRUE(anna.fertig);
    // Anna's row counts her wrong answer in F as 1; Ben, who never answered wrong, has F 0. Both
    // have A 2.
    EXPECT_EQ(anna.A, 2);
    EXPECT_EQ(anna.F, 1);
    const LessonRow ben = lessonsOf(QStringLiteral("Ben"), QStringLiteral("Capitals.tve")).first();
    EXPECT_TRUE(ben.fertig);
    EXPECT_EQ(ben.A, 2);
    EXPECT_EQ(ben.F, 0);
}

TEST_F(TestSessionTest, ALessonLeftByAWindowIsContinuedByTheNext)
{
    const QString path = writeQuestionnaire(questionnaireOf({Paris, Rome}));
    prompter.thenInput(QStringLiteral("Anna"));
    auto first = session();
    ASSERT_EQ(first->Start(path), Outcome::Started);
    const int lesson = first->DatNr();
    // Destroying the session is how a window leaves the lesson; the record keeps it unfinished
    // under the same DatNr.
    first.reset();

    // A fresh prompter, so the first message read below comes from the second session.
    prompter = ScriptedPrompter();
    prompter.thenInput(QStringLiteral("Anna"));
    const auto second = session();
    ASSERT_EQ(second->Start(path), Outcome::Started);
    EXPECT_EQ(second->DatNr(), lesson);
    EXPECT_TRUE(prompter.messageTexts().first().startsWith(
        QStringLiteral("Welcome for continuation of your lesson of the ")));
}

// A second copy of the program runs Kim's lesson: this one does not take it up until that copy
// has gone, even when it was killed.
TEST_F(TestSessionTest, ALessonRunningInAnotherProcessIsNotContinued)
{
    QProcess child;
    // TAVO_LESSON_CRASH_CHILD names a helper program supplied by the build. It gets the program
    // folder and these arguments, and the test starts no lesson for Kim itself.
    child.start(QStringLiteral(TAVO_LESSON_CRASH_CHILD),
                {programFolder.ProgramDir(), QStringLiteral("4"), QStringLiteral("7"),
                 QStringLiteral("--hold")});
    ASSERT_TRUE(child.waitForStarted(5000));
    // Waits until the child has written output before going on; the standard error output is
    // printed if it never does.
    ASSERT_TRUE(child.waitForReadyRead(5000)) << child.readAllStandardError().toStdString();
    const QString path = programFolder.filePath(QStringLiteral("Crash.tve"));

    prompter.thenInput(QStringLiteral("Kim"));
    // Refused while the child process runs.
    EXPECT_EQ(session()->Start(path), Outcome::LessonInUse);
    EXPECT_EQ(prompter.messageTexts(), QStringList{LessonInUse});

    // Killed rather than asked to end. Once it has finished, Start takes the lesson up as Started.
    child.kill();
    ASSERT_TRUE(child.waitForFinished(5000));
    prompter = ScriptedPrompter();
    prompter.thenInput(QStringLiteral("Kim"));
    const auto test = session();
    ASSERT_EQ(test->Start(path), Outcome::Started);
    const QList<LessonRow> lessons = lessonsOf(QStringLiteral("Kim"), QStringLiteral("Crash.tve"));
    // The continued lesson is the record's last one, and it is still unfinished.
    EXPECT_EQ(test->DatNr(), lessons.last().DatNr);
    EXPECT_FALSE(lessons.last().fertig);
}

// The window closes itself later: the engine goes on returning through its calls after asking
// for it, and the window's session, engine and lesson must still be there until they have.
class ClosingWindow : public QObject, public RecordingView {
public:
    // Records the close, then deletes itself later instead of at once, so the object and the
    // session it owns outlive the engine call that asked for the close.
    void closeTest() override
    {
        RecordingView::closeTest();
        deleteLater();
    }
    std::unique_ptr<TestSession> session;
};

TEST_F(TestSessionTest, AWindowThatClosesLaterOutlivesTheEngineCall)
{
    const QString path = writeQuestionnaire(questionnaireOf({Paris}));
    // A QPointer, so the test can see when the deferred delete has happened.
    QPointer<ClosingWindow> window = new ClosingWindow;
    // The window owns the session, and the session's view port is that same window: destroying the
    // window destroys the session.
    window->session = std::make_unique<TestSession>(
        programFolder,
        TestSession::Ports{prompter, environment, *window, random, lessonChoice, texts});
    prompter.thenInput(QStringLiteral("Anna"));
    ASSERT_EQ(window->session->Start(path), Outcome::Started);

    // closeTest is called from inside this call, yet the call returns normally into a window that
    // still exists.
    window->session->engine()->CheckChoice(0); // solves the only question: the test ends
    ASSERT_FALSE(window.isNull()) << "closing is deferred";
    EXPECT_EQ(window->closed, 1);
    EXPECT_TRUE(window->session->engine()->ended());
    // Processes only the pending deferred deletes, which destroys the window and with it the
    // session and engine.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    // The finished lesson is on disk after the session is gone.
    EXPECT_TRUE(lessonsOf(QStringLiteral("Anna"), QStringLiteral("Capitals.tve")).first().fertig);
}

} // namespace
