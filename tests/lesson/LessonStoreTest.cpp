// The test engine on each kind of lesson store: the training record and the lesson in memory
// answer the same cases the same way.

#include "EngineFixture.h"
#include "lesson/MemoryLesson.h"
#include "lesson/RecordLesson.h"
#include "record/TrainingRecord.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Button = Prompter::Button;

const QString BrokenRecord = QStringLiteral(
    "There is an error in the training record. The corresponding data set will be deleted!");
const QString NotWritten = QStringLiteral("The training record could not be written, so this "
                                          "test cannot go on. The answers given so far are kept.");
const QString NotRead = QStringLiteral("The training record could not be read, so this test "
                                       "cannot go on. The answers given so far are kept.");

class InMemory {
public:
    LessonStore& create(int questions)
    {
        m_lesson = MemoryLesson::ForQuestions(questions);
        return m_lesson;
    }
    // Another window took the state away.
    void removeState(int question)
    {
        m_lesson.DropQuestionState(*m_lesson.FindQuestionState(question));
    }
    void breakStore() { m_lesson.failFromNowOn(); }
    bool discarded() { return m_lesson.discarded(); }

private:
    MemoryLesson m_lesson;
};

class OnRecord {
public:
    LessonStore& create(int questions)
    {
        EXPECT_TRUE(m_folder.isValid());
        EXPECT_TRUE(m_record.OpenTrainingRecord(m_folder.path() + QLatin1Char('/')).ok());
        const int nameNr =
            m_record.FindOrAddLearner(QStringLiteral("Capitals.tve"), QStringLiteral("Anna"))
                ->NameNr;
        m_DatNr = m_record.StartLesson(nameNr).value();
        for (int question = 0; question < questions; ++question)
            EXPECT_TRUE(m_record.AddQuestionState(m_DatNr, question).ok());
        m_lesson = std::make_unique<RecordLesson>(m_record, m_DatNr);
        return *m_lesson;
    }
    void removeState(int question)
    {
        TTrainingRecord other;
        ASSERT_TRUE(other.OpenTrainingRecord(m_folder.path() + QLatin1Char('/')).ok());
        ASSERT_TRUE(
            other.DeleteQuestionState(*other.FindQuestionState(m_DatNr, question).value()).ok());
    }
    void breakStore() { m_record.CloseTrainingRecord(); }
    bool discarded()
    {
        TTrainingRecord other;
        EXPECT_TRUE(other.OpenTrainingRecord(m_folder.path() + QLatin1Char('/')).ok());
        return other.CountQuestionStates(m_DatNr).value() == 0 &&
               other.ListLessons(1).value().isEmpty();
    }

private:
    QTemporaryDir m_folder;
    TTrainingRecord m_record;
    int m_DatNr = 0;
    std::unique_ptr<RecordLesson> m_lesson;
};

template <typename Store> class LessonStoreTest : public testing::Test, protected EngineHarness {
protected:
    // A test of Paris and Rome on a fresh store; the first question is Paris (code "0").
    void start()
    {
        questionnaire = questionnaireOf({{"Capital of France?", {"Paris", "Lyon"}, "0"},
                                         {"Capital of Italy?", {"Milan", "Rome"}, "1"}});
        random.thenDraw(0.0);
        startEngine(store.create(2), {{}, 2, false});
        ASSERT_EQ(engine->currentQuestion(), 0);
    }

    Store store;
};

using Stores = testing::Types<InMemory, OnRecord>;
TYPED_TEST_SUITE(LessonStoreTest, Stores);

// A state that another window took away is a broken record: OK deletes the lesson, Cancel keeps
// it, and the test ends either way.
TYPED_TEST(LessonStoreTest, AStateThatIsGoneIsABrokenRecord)
{
    for (const Button answer : {Button::Ok, Button::Cancel}) {
        SCOPED_TRACE(answer == Button::Ok ? "OK" : "Cancel");
        this->prompter = ScriptedPrompter();
        this->prompter.thenAnswer(answer);
        this->start();
        this->store.removeState(0);
        this->engine->CheckChoice(0);
        EXPECT_TRUE(this->engine->ended());
        EXPECT_EQ(this->prompter.messageTexts(), QStringList{BrokenRecord});
        EXPECT_EQ(this->store.discarded(), answer == Button::Ok);
    }
}

// A store that fails is no broken record: the test ends with the message that says what could
// not be done, and the lesson is kept.
TYPED_TEST(LessonStoreTest, AStoreThatFailsEndsTheTestAndKeepsTheLesson)
{
    const struct {
        const char* name;
        std::function<void(TestEngine&)> act;
        QString message;
    } cases[] = {
        {"solving", [](TestEngine& engine) { engine.CheckChoice(0); }, NotWritten},
        {"a wrong answer", [](TestEngine& engine) { engine.CheckChoice(1); }, NotRead},
        {"skipping", [](TestEngine& engine) { engine.Skip(); }, NotWritten},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        this->prompter = ScriptedPrompter();
        this->start();
        this->store.breakStore();
        c.act(*this->engine);
        EXPECT_TRUE(this->engine->ended());
        EXPECT_EQ(this->prompter.messageTexts(), QStringList{c.message});
        EXPECT_EQ(this->view.closed, 1);
        this->view = RecordingView();
    }
}

// A locked record makes every read wait: the draw of the next question stops at the first read
// that fails instead of taking the lesson for broken after probing every question.
TYPED_TEST(LessonStoreTest, TheDrawStopsAtTheFirstReadThatFails)
{
    this->start();
    this->prompter.whileNextBoxOpen = [this] {
        this->store.breakStore();
    }; // "Correct!"
    this->engine->CheckChoice(0);
    EXPECT_TRUE(this->engine->ended());
    ASSERT_EQ(this->prompter.messageTexts().size(), 2);
    EXPECT_EQ(this->prompter.messageTexts().last(), NotRead);
    EXPECT_FALSE(this->store.discarded());
}

TYPED_TEST(LessonStoreTest, ALessonThatCannotBeDeletedAfterOkIsReported)
{
    this->start();
    this->store.removeState(0);
    this->prompter.thenAnswer(Button::Ok);
    this->prompter.whileNextBoxOpen = [this] {
        this->store.breakStore();
    };
    this->engine->CheckChoice(0);
    EXPECT_EQ(this->prompter.messageTexts(), (QStringList{BrokenRecord, NotWritten}));
    EXPECT_EQ(this->view.closed, 1);
}

TYPED_TEST(LessonStoreTest, ATimeThatCannotBeStoredAtCloseIsReported)
{
    this->start();
    this->engine->Tick();
    this->store.breakStore();
    EXPECT_FALSE(this->engine->Leave());
    EXPECT_EQ(this->prompter.messageTexts(), QStringList{NotWritten});
    EXPECT_EQ(this->view.closed, 0) << "the window is closing already";
}

} // namespace
