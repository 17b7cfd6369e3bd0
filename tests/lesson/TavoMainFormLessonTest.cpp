// One lesson taken through the test window as a learner would: with the mouse, the keyboard and
// a typed answer, a wrong answer and a hint, to the results table; and the record afterwards.

#include "Fixtures.h"
#include "WindowFixture.h"
#include "lesson/GaugeColours.h"
#include "lesson/TestSession.h"
#include "record/TrainingRecord.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>

namespace {

// France has two answers and code "0", so A is right. Its sixth field is the text the hint button
// shows.
const Record France{"Capital of France?", {"Paris", "Lyon"}, "0", {}, {}, "In the north"};
// Italy offers all four answer buttons, and code "1" makes B the right one.
const Record Italy{"Capital of Italy?", {"Milan", "Rome", "Turin", "Naples"}, "1"};
// Spain has one answer and code "4". The window then shows the typed-answer edit instead of the
// buttons, as the third case of the lesson checks.
const Record Spain{"Capital of Spain?", {"Madrid"}, "4"};

// Opens windows through WindowFixture and reads their child widgets by object name. Each test
// stores its window in form so that lessonOf and the helpers can reach it.
class TavoMainFormLessonTest : public WindowFixture {
protected:
    QPushButton* answerButton(int answer) const
    {
        // The answer buttons are named BitBtn1 to BitBtn4, so answer 0 (A) maps to BitBtn1 and
        // answer 3 (D) to BitBtn4.
        return child<QPushButton>(form, QStringLiteral("BitBtn") + QString::number(answer + 1));
    }
    // The order in which questions are drawn is not fixed, so the tests branch on this index and
    // not on how many questions have been asked.
    int current() const { return form->session()->engine()->currentQuestion(); }
    QString shownQuestion() const
    {
        return child<QTextBrowser>(form, QStringLiteral("FMemo"))->toPlainText();
    }
    // Opens the training record in the program folder and always looks under Capitals.tve. The
    // lesson found is the one for that questionnaire, even after the window has moved on to
    // another file.
    LessonRow lessonOf(const QString& learner) const
    {
        TTrainingRecord record;
        EXPECT_TRUE(record.OpenTrainingRecord(programFolder.ProgramDir()).ok());
        // FindOrAddLearner adds the learner if they are missing. Asking for an unknown name then
        // gives an empty list, and the failed expectation below is reported.
        const int NameNr = record.FindOrAddLearner(QStringLiteral("Capitals.tve"), learner)->NameNr;
        const QList<LessonRow> lessons = record.ListLessons(NameNr).value();
        EXPECT_EQ(lessons.size(), 1);
        // value(0) returns a default LessonRow when the list is empty, so the checks that follow
        // still run instead of crashing.
        return lessons.value(0);
    }

    // A QPointer becomes null when the window is deleted, and the tests poll it to see when the
    // window has really closed.
    QPointer<TTavoMainForm> form;
};

TEST_F(TavoMainFormLessonTest, AFullLessonWithMouseKeyboardAndTypedAnswers)
{
    // The second argument of openTest is left at its default here, and the title shows that the
    // learner is Anna, whom lessonOf looks up afterwards.
    form = openTest(writeQuestionnaire(questionnaireOf({France, Italy, Spain})));
    ASSERT_NE(form->session()->engine(), nullptr);
    EXPECT_EQ(form->windowTitle(), "Capitals.tve - Anna - Tavo");
    EXPECT_EQ(child<QLabel>(form, "ThemaLabel")->text(), "Capitals");
    EXPECT_EQ(child<QLabel>(form, "AutorLabel")->text(), "Anna Berger");
    EXPECT_EQ(child<QLabel>(form, "Label1")->text(),
              "Please solve the following problems! There are:  3");

    QStringList asked;
    // The window deletes itself once the lesson ends, so the pointer and the session are checked
    // before the engine is reached.
    while (form && form->session() && !form->session()->engine()->ended()) {
        asked.append(shownQuestion());
        // Marks of the question before are gone.
        for (int answer = 0; answer < 4; ++answer)
            EXPECT_EQ(answerButton(answer)->text(), QString(u'&') + QChar(u'A' + answer));
        switch (current()) {
        case 0:
            // France has a hint and Italy has none. The hint button's enabled state therefore
            // tells the two questions apart.
            ASSERT_TRUE(child<QPushButton>(form, "BitBtn5")->isEnabled());
            QTest::mouseClick(child<QPushButton>(form, "BitBtn5"), Qt::LeftButton);
            EXPECT_EQ(host.scriptedPrompter.messageTexts().last(), "In the north");
            // Answers C and D are empty: their buttons cannot be chosen.
            EXPECT_FALSE(answerButton(2)->isEnabled());
            EXPECT_FALSE(answerButton(3)->isEnabled());
            // B is wrong for France (code "0"). It plays the Wrong sound once, which is the single
            // Wrong counted at the end.
            QTest::mouseClick(answerButton(1), Qt::LeftButton);
            EXPECT_EQ(answerButton(1)->text(), "X");
            EXPECT_EQ(answerButton(1)->palette().color(QPalette::Active, QPalette::ButtonText),
                      QColor(Qt::red));
            // A marked button does not answer again.
            QTest::mouseClick(answerButton(1), Qt::LeftButton);
            // A correct answer after a mistake solves France, and this accounts for F = 1 in the
            // record.
            QTest::mouseClick(answerButton(0), Qt::LeftButton);
            break;
        case 1:
            EXPECT_FALSE(child<QPushButton>(form, "BitBtn5")->isEnabled());
            EXPECT_TRUE(answerButton(3)->isEnabled());
            // The key B chooses answer B without a click, and that matches Italy's code "1".
            QTest::keyClick(form, Qt::Key_B);
            break;
        case 2:
            // Because of code "4", the edit is shown and the answer buttons are hidden.
            ASSERT_TRUE(child<QLineEdit>(form, "AntwortEdit")->isVisible());
            EXPECT_FALSE(answerButton(0)->isVisible());
            QTest::keyClicks(child<QLineEdit>(form, "AntwortEdit"), "Madrid");
            // Return submits the typed text, and it matches Spain's only answer.
            QTest::keyClick(child<QLineEdit>(form, "AntwortEdit"), Qt::Key_Return);
            break;
        default:
            FAIL() << current();
        }
        // The last answer ends the lesson and may already have deleted the window. The counter is
        // read only while the lesson still runs.
        if (form && form->session() && !form->session()->engine()->ended()) {
            EXPECT_EQ(child<QLabel>(form, "Anzahl")->text(),
                      QString::number(form->session()->engine()->progress().solved));
        }
    }
    // Three entries mean each question came up once. France's wrong and right clicks happen within
    // the same pass of the loop.
    EXPECT_EQ(asked.size(), 3);
    EXPECT_EQ(host.resultsTables, QStringList{"Capitals.tve"});
    // Closing is deferred, so the test waits for the deletion and does not check it at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }));
    EXPECT_TRUE(area.subWindowList().isEmpty());
    // Any prompt the scripted prompter had no script for would show up here, joined with "|".
    EXPECT_TRUE(host.scriptedPrompter.unscripted().isEmpty())
        << host.scriptedPrompter.unscripted().join('|').toStdString();

    const LessonRow lesson = lessonOf(QStringLiteral("Anna"));
    EXPECT_TRUE(lesson.fertig);
    EXPECT_EQ(lesson.A, 3);
    EXPECT_EQ(lesson.F, 1);
    // 66 fits two of the three questions solved without a mistake, cut down to a whole number: 2 ×
    // 100 / 3 = 66.
    EXPECT_EQ(lesson.Score, 66);
    EXPECT_EQ(host.environment.sounds.count(TestEnvironment::Sound::Wrong), 1);
    // The Finished sound comes last, after the Wrong from France and any other sounds.
    EXPECT_EQ(host.environment.sounds.last(), TestEnvironment::Sound::Finished);
}

// The score gauge takes the colour of the score, and its percentage stays readable on each.
TEST_F(TavoMainFormLessonTest, TheScoreGaugeIsReadableInEachColour)
{
    form = openTest(writeQuestionnaire(questionnaireOf({France, Italy, Spain})));
    // Each call to showProgress must set the gauge's value, its Highlight fill and a text colour
    // that can be read on that fill.
    auto* gauge = child<QProgressBar>(form, "Gauge1");
    const struct {
        int score;
        Score::GaugeColour colour;
        QColor fill;
    } cases[] = {
        {100, Score::GaugeColour::Green, Qt::green},
        {66, Score::GaugeColour::Yellow, Qt::yellow},
        {33, Score::GaugeColour::Red, Qt::red},
    };
    for (const auto& c : cases) {
        form->showProgress(3, c.score, c.colour);
        const QPalette& palette = gauge->palette();
        EXPECT_EQ(gauge->value(), c.score);
        EXPECT_EQ(palette.color(QPalette::Highlight), c.fill) << c.score;
        // The percentage is drawn in HighlightedText over the Highlight fill. A contrast ratio of
        // at least 4.5 keeps it readable on green, yellow and red alike.
        EXPECT_GE(GaugeColours::Contrast(palette.color(QPalette::Highlight),
                                         palette.color(QPalette::HighlightedText)),
                  4.5)
            << c.score;
    }
}

TEST_F(TavoMainFormLessonTest, ClosingHalfWayKeepsTheLessonForTheNextWindow)
{
    // This is set before the window opens because the engine reads the setting when the test
    // starts. The engine tests show that changing it later has no effect.
    host.environment.allowSkippingOn = true;
    form = openTest(writeQuestionnaire(questionnaireOf({France, Italy, Spain})));
    ASSERT_TRUE(child<QPushButton>(form, "SkipButton")->isEnabled());
    QTest::mouseClick(child<QPushButton>(form, "SkipButton"), Qt::LeftButton);
    // A wrong answer to the question asked next.
    if (current() == 2) {
        QTest::keyClicks(child<QLineEdit>(form, "AntwortEdit"), "Rome");
        QTest::keyClick(child<QLineEdit>(form, "AntwortEdit"), Qt::Key_Return);
    } else {
        QTest::mouseClick(answerButton(1 - current()), Qt::LeftButton);
    }
    EXPECT_EQ(host.environment.sounds, QList{TestEnvironment::Sound::Wrong});
    // Ticks of the clock, as time passes.
    form->session()->engine()->Tick();
    form->session()->engine()->Tick();
    EXPECT_EQ(child<QLabel>(form, "tSecLabel")->text(), "2");
    // The exit button closes the window with its frame.
    child<QToolButton>(form, "ToolButton6")->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }));
    EXPECT_TRUE(area.subWindowList().isEmpty());

    const LessonRow kept = lessonOf(QStringLiteral("Anna"));
    EXPECT_FALSE(kept.fertig);
    // The two ticks are stored with the unfinished lesson.
    EXPECT_EQ(kept.Zeit, 2);

    // Opening the same file again for Anna finds the kept lesson. The next three checks show that
    // it goes on with the stored time and with nothing solved, since only a wrong answer was
    // given.
    form = openTest(programFolder.filePath("Tavo Files/Capitals.tve"));
    EXPECT_TRUE(host.scriptedPrompter.messageTexts().last().startsWith(
        "Welcome for continuation of your lesson of the "));
    EXPECT_EQ(child<QLabel>(form, "tSecLabel")->text(), "2");
    EXPECT_EQ(form->session()->engine()->progress().solved, 0);
}

// Another questionnaire opened in a window that runs a test leaves that test as closing does; a
// cancelled open dialog leaves it running.
TEST_F(TavoMainFormLessonTest, OpeningAnotherQuestionnaireLeavesTheRunningTest)
{
    form = openTest(writeQuestionnaire(questionnaireOf({France, Italy})));
    // These three seconds are what the left lesson keeps.
    for (int second = 0; second < 3; ++second)
        form->session()->engine()->Tick();
    // No file is scripted, so this open dialog is cancelled and the running test must carry on
    // untouched.
    child<QToolButton>(form, "ToolButton1")->click();
    ASSERT_NE(form->session(), nullptr);
    EXPECT_FALSE(form->session()->engine()->ended());

    // The second click is scripted with a new file and the learner's name, and the window switches
    // to Spain.tve.
    host.scriptedPrompter.thenChooseFile(
        writeQuestionnaire(questionnaireOf({Spain}), QStringLiteral("Spain.tve")));
    host.scriptedPrompter.thenInput(QStringLiteral("Anna"));
    child<QToolButton>(form, "ToolButton1")->click();
    ASSERT_NE(form->session(), nullptr);
    EXPECT_EQ(form->windowTitle(), "Spain.tve - Anna - Tavo");

    // lessonOf still reads Capitals.tve, so this row is the test that was left, not the new one.
    const LessonRow left = lessonOf(QStringLiteral("Anna"));
    EXPECT_FALSE(left.fertig);
    EXPECT_EQ(left.Zeit, 3);
}

// A file that is no questionnaire, opened in a window that ran a test, is reported and leaves the
// window empty and ready for another.
TEST_F(TavoMainFormLessonTest, AFileThatCannotBeStartedLeavesTheWindowEmpty)
{
    form = openTest(writeQuestionnaire(questionnaireOf({France, Italy})));
    const QString notAQuestionnaire = programFolder.filePath("Tavo Files/Notes.tve");
    // A plain line of text cannot be read as a questionnaire.
    Fixtures::writeFile(notAQuestionnaire, "Shopping list\r\n");
    host.scriptedPrompter.thenChooseFile(notAQuestionnaire);
    child<QToolButton>(form, "ToolButton1")->click();

    // The old test is gone as well as the new one. The captions below are the window's texts from
    // before any test started.
    EXPECT_EQ(form->session(), nullptr);
    EXPECT_EQ(host.scriptedPrompter.messageTexts().last(), "This is no valid questionnaire!");
    EXPECT_EQ(shownQuestion(), "Question");
    EXPECT_EQ(child<QLabel>(form, "ThemaLabel")->text(), "Title");
    EXPECT_EQ(child<QTextBrowser>(form, "Memo1")->toPlainText(), "");
    EXPECT_EQ(child<QLabel>(form, "Label1")->text(),
              "Please solve the following problems! There are:  0");
    EXPECT_EQ(form->windowTitle(), "Tavo");
    // The Capitals lesson that was running is kept unfinished, in the same way closing keeps it.
    EXPECT_FALSE(lessonOf(QStringLiteral("Anna")).fertig);
}

// A window whose lesson runs in another window is refused: it closes, and the learner is back in
// the window they were in, with the keyboard there.
TEST_F(TavoMainFormLessonTest, AWindowRefusedItsLessonClosesAndGivesTheFocusBack)
{
    // The area has to be the active window for the focus check at the end to mean anything.
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    const QString capitals = writeQuestionnaire(questionnaireOf({France, Italy}));
    form = openTest(capitals);
    QPointer<TTavoMainForm> other =
        openTest(writeQuestionnaire(questionnaireOf({Spain}), QStringLiteral("Spain.tve")));
    QMdiSubWindow* learnerWasIn = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    // This makes the first window the one the learner is in before the refused window appears.
    area.setActiveSubWindow(learnerWasIn);

    host.scriptedPrompter.thenChooseFile(capitals);
    host.scriptedPrompter.thenInput(QStringLiteral("Anna"));
    // The scripted file and learner match the lesson the first window is running, which is why the
    // window is refused.
    QPointer<TTavoMainForm> refused = TTavoMainForm::open(area, host);
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused.isNull(); }));
    EXPECT_EQ(host.scriptedPrompter.messageTexts().last(),
              "This lesson is already being taken in another Tavo window. Go on with it there, or "
              "close that window and start again.");
    // Only the refused window closes, and the Capitals and Spain windows remain.
    EXPECT_EQ(area.subWindowList().size(), 2);
    EXPECT_EQ(area.activeSubWindow(), learnerWasIn);
    QWidget* focus = QApplication::focusWidget();
    // The keyboard focus has to be back on the first form or one of its children, and the failure
    // message names the widget that has it.
    EXPECT_TRUE(focus && (focus == form || form->isAncestorOf(focus)))
        << (focus ? focus->objectName().toStdString() : "no focus");
    ASSERT_NE(form->session(), nullptr);
    EXPECT_FALSE(form->session()->engine()->ended());
    EXPECT_NE(other->session(), nullptr);
}

// With a one-minute limit the test ends at the sixtieth second, also while a box is open: the
// engine's hint box, or the results table the window opened itself. The window closes only once
// the box is gone.
TEST_F(TavoMainFormLessonTest, TheTimeLimitEndsTheTestUnderAnOpenBox)
{
    // The first pass opens the engine's hint box, and the second opens the window's own results
    // table. Each pass uses its own learner, so lessonOf finds exactly one lesson per learner.
    for (const bool ownDialog : {false, true}) {
        host.environment.timeLimitOn = true;
        host.environment.minutes = 1;
        // France is used three times and has a hint, which gives the hint box something to show.
        form = openTest(writeQuestionnaire(questionnaireOf({France, France, France})),
                        ownDialog ? QStringLiteral("Bert") : QStringLiteral("Anna"));
        // ProgressBar1 is enabled only when a time limit applies.
        ASSERT_TRUE(child<QProgressBar>(form, "ProgressBar1")->isEnabled());
        bool aliveAfterTimeUp = false;
        // Runs while the box is open. After the sixtieth tick it delivers posted events and any
        // deferred deletes, so a window that closed too early would already be gone when the flag
        // is set.
        const auto minutePasses = [&] {
            for (int second = 0; second < 60; ++second)
                form->session()->engine()->Tick();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            aliveAfterTimeUp = !form.isNull() && form->session()->engine()->ended();
        };
        if (ownDialog) {
            // The host runs the hook while the results table opened by ToolButton4 is showing.
            host.whileResultsTableOpen = minutePasses;
            child<QToolButton>(form, "ToolButton4")->click();
        } else {
            // The prompter runs the hook while the next box is showing, which here is the hint box
            // opened by BitBtn5.
            host.scriptedPrompter.whileNextBoxOpen = minutePasses;
            child<QPushButton>(form, "BitBtn5")->click();
        }
        EXPECT_TRUE(aliveAfterTimeUp) << ownDialog;
        // The window is deleted only after the box has returned.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); })) << ownDialog;

        const LessonRow lesson =
            lessonOf(ownDialog ? QStringLiteral("Bert") : QStringLiteral("Anna"));
        EXPECT_TRUE(lesson.fertig) << ownDialog;
        EXPECT_EQ(lesson.Zeit, 60) << ownDialog;
        EXPECT_EQ(lesson.A, 3) << ownDialog;
        // Nothing was answered before time ran out, so all three questions are counted as
        // mistakes.
        EXPECT_EQ(lesson.F, 3) << ownDialog;
    }
}

TEST_F(TavoMainFormLessonTest, ExplanationFilesAfterACorrectAnswer)
{
    // Explanation files are looked up in the Knowledge folder under the program folder.
    const QString knowledge = programFolder.filePath("Knowledge/");
    Fixtures::writeFile(knowledge + "Atoms.rtf", "{\\rtf1 Atoms}");
    Fixtures::writeFile(knowledge + "Atoms.pdf", "%PDF-1.4");
    Record explained = France;
    // Each file gets its own one-question test. The learner is named after the file, so the two
    // lessons do not meet.
    for (const char* file : {"Atoms.rtf", "Atoms.pdf"}) {
        explained.explanation = file;
        form = openTest(writeQuestionnaire(questionnaireOf({explained})), QString::fromUtf8(file));
        // Yes answers "Would you like to know more?", so the explanation is opened.
        host.scriptedPrompter.thenAnswer(Prompter::Button::Yes);
        // A is correct for France, and the explanation is offered only after a correct answer.
        child<QPushButton>(form, "BitBtn1")->click();
        EXPECT_TRUE(host.scriptedPrompter.messageTexts().contains("Would you like to know more?"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return form.isNull(); }));
    }
    // The two hosts show that the RTF file is shown as a document and the PDF is opened as a link.
    EXPECT_EQ(host.documents, QStringList{knowledge + "Atoms.rtf"});
    ASSERT_EQ(host.links.size(), 1);
    EXPECT_EQ(host.links[0].first, knowledge + "Atoms.pdf");
    // One entry per explanation, in order: the main window was minimised for the RTF and not for
    // the PDF.
    EXPECT_EQ(host.mainWindowMinimised, (QList<bool>{true, false}));
    EXPECT_EQ(host.scriptedPrompter.messageTexts().count("Continue?"), 1);
}

} // namespace
