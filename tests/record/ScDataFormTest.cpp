/*
 * Drives the exercise database window in an MDI area with real clicks and keys, while
 * ScriptedPrompter answers and records every box. shown() renders both grids by label, with the
 * current selected row in brackets, and usable() turns each navigator's enabled buttons into
 * letters, so one string per step checks the whole window. Label maps connect the record's keys to
 * readable names. The tests cover navigation, sorting, deleting with confirmation and lesson
 * locks, re-reading changes made through other record connections on activation, read failures
 * shown in a label, language changes, and window size and closing.
 */
#include "record/forms/ScDataForm.h"

#include "Fixtures.h"
#include "RecordFixture.h"
#include "ScriptedPrompter.h"
#include "languages/InterfaceLanguage.h"
#include "record/LearnerEntriesModel.h"
#include "record/LessonsModel.h"

#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The exercise database window in an MDI area over a record of three learner entries:
// Anna (lessons a1 with two question states, a2 with one), Bert (b1 with one) and Carl (c1).
class ScDataFormTest : public RecordFixture {
protected:
    // The area must be exposed before the tests send mouse clicks and key presses to its widgets.
    void SetUp() override
    {
        RecordFixture::SetUp();
        area.resize(900, 700);
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    }

    // Three entries, with the third on another file; the lesson c1 has no question states.
    void fill()
    {
        const int anna = entry(QStringLiteral("Anna"));
        const int bert = entry(QStringLiteral("Bert"));
        const int carl = entry(QStringLiteral("Carl"), QStringLiteral("Math.tve"));
        lessonOf(QStringLiteral("a1"), anna, {0, 1});
        lessonOf(QStringLiteral("a2"), anna, {2});
        lessonOf(QStringLiteral("b1"), bert, {0});
        lessonOf(QStringLiteral("c1"), carl, {});
    }

    // A learner entry that the grids show as `label`.
    int entry(const QString& name, const QString& file = QStringLiteral("Geography.tve"),
              QString label = {})
    {
        // Without a label the name is used, so two entries with the same name can get distinct
        // labels.
        const int NameNr = learner(name, file);
        learnerLabels.insert(NameNr, label.isEmpty() ? name : label);
        return NameNr;
    }
    int lessonOf(const QString& label, int NameNr, const QList<int>& states)
    {
        const int DatNr = lessonWithStates(NameNr, states);
        lessonLabels.insert(DatNr, label);
        return DatNr;
    }
    // Reverse lookup by label; QHash::key gives 0 for an unknown label.
    int lessonKey(const QString& label) const { return lessonLabels.key(label); }

    // Opens in the fixture's program folder unless a folder is given.
    TScDataForm* openWindow(const QString& folder = {})
    {
        return TScDataForm::open(area, folder.isEmpty() ? programDir() : folder, language,
                                 prompter);
    }

    // Grids are found by object name; a missing one gives nullptr.
    static QTableView* grid(TScDataForm* form, const char* name)
    {
        return form->findChild<QTableView*>(QLatin1String(name));
    }
    static QTableView* learnerGrid(TScDataForm* form) { return grid(form, "LearnerGrid"); }
    static QTableView* lessonGrid(TScDataForm* form) { return grid(form, "LessonGrid"); }
    static QToolButton* button(TScDataForm* form, const QString& name)
    {
        return form->findChild<QToolButton*>(name);
    }

    // What the window shows, by label: the learner entries and the lessons of the selected one,
    // the selected row of each in brackets, e.g. "Anna [Bert] Carl | [b1]".
    QString shown(TScDataForm* form) const
    {
        // A row is bracketed only if it is both selected and current; a row without a key, or with
        // a key missing from the labels, shows "?".
        const auto rows = [](QTableView* view, const std::function<std::optional<int>(int)>& keyAt,
                             const QHash<int, QString>& labels) {
            QStringList texts;
            for (int row = 0; row < view->model()->rowCount(); ++row) {
                const QString label = labels.value(keyAt(row).value_or(-1), QStringLiteral("?"));
                texts << (view->selectionModel()->isRowSelected(row) &&
                                  view->currentIndex().row() == row
                              ? QLatin1Char('[') + label + QLatin1Char(']')
                              : label);
            }
            return texts.join(QLatin1Char(' '));
        };
        // The casts rely on the grids holding these two model types.
        const auto* learners = static_cast<LearnerEntriesModel*>(learnerGrid(form)->model());
        const auto* lessons = static_cast<LessonsModel*>(lessonGrid(form)->model());
        return rows(
                   learnerGrid(form), [&](int row) { return learners->NameNrAt(row); },
                   learnerLabels) +
               QStringLiteral(" | ") +
               rows(
                   lessonGrid(form), [&](int row) { return lessons->DatNrAt(row); }, lessonLabels);
    }

    // The navigator's buttons that can be used, as letters (First, Prior, Next, Last, Delete).
    static QString usable(TScDataForm* form, int navigator)
    {
        // Button names are built as name + "Button" + navigator; 1 moves through the entries and 2
        // through the lessons. A missing or disabled button gives '-', so "--NLD" means First and
        // Prior are off.
        QString letters;
        for (const char* name : {"First", "Prior", "Next", "Last", "Delete"}) {
            const QToolButton* found =
                button(form, QStringLiteral("%1Button%2").arg(QLatin1String(name)).arg(navigator));
            letters += found && found->isEnabled() ? QLatin1Char(name[0]) : QLatin1Char('-');
        }
        return letters;
    }

    // The lessons that have question states, with their number: "a1:2 b1:1".
    QString statesLeft()
    {
        // Lessons without question states are left out, so c1 never shows.
        QStringList counts;
        for (const char* label : {"a1", "a2", "b1", "c1"}) {
            // A deleted lesson's list is either an error or empty, and both are left out.
            const auto listed = record->ListQuestionStates(lessonKey(QLatin1String(label)));
            if (listed.ok() && !listed->isEmpty())
                counts << QStringLiteral("%1:%2").arg(QLatin1String(label)).arg(listed->size());
        }
        return counts.join(QLatin1Char(' '));
    }

    static void clickTitle(QTableView* view, int column)
    {
        // Clicks 10 pixels into the column's title, at half the header height.
        QHeaderView* titles = view->horizontalHeader();
        QTest::mouseClick(
            titles->viewport(), Qt::LeftButton, {},
            QPoint(titles->sectionViewportPosition(column) + 10, titles->height() / 2));
    }

    // Another window becomes active and then this one again, as when the user comes back.
    void comeBackTo(TScDataForm* form)
    {
        // The other sub-window is made once and reused by later calls.
        if (!otherWindow) {
            otherWindow = area.addSubWindow(new QWidget);
            otherWindow->show();
        }
        area.setActiveSubWindow(otherWindow);
        // Activating another window and then this one triggers the form's re-read on activation.
        area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
    }

    // Answers boxes with scripted buttons and records every prompt and message.
    ScriptedPrompter prompter;
    InterfaceLanguage language{programDir(), prompter};
    QHash<int, QString> learnerLabels;
    QHash<int, QString> lessonLabels;
    QMdiArea area;
    QMdiSubWindow* otherWindow = nullptr;
};

// Steps run one after another, each starting where the previous one left off; for each step the
// grids and both navigators are checked.
TEST_F(ScDataFormTest, ShowsTheFirstEntryWithItsLessonsAndFollowsTheSelection)
{
    fill();
    TScDataForm* form = openWindow();
    // Clicks the centre of the first cell of the given entry row.
    const auto clickRow = [form](int row) {
        QTableView* view = learnerGrid(form);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          view->visualRect(view->model()->index(row, 0)).center());
    };
    const struct {
        const char* step;
        std::function<void()> act;
        const char* shown;
        const char* upper;
        const char* lower;
    } steps[] = {
        {"opened", [] {}, "[Anna] Bert Carl | [a1] a2", "--NLD", "--NLD"},
        {"next lesson", [form] { button(form, "NextButton2")->click(); },
         "[Anna] Bert Carl | a1 [a2]", "--NLD", "FP--D"},
        {"next entry", [form] { button(form, "NextButton1")->click(); }, "Anna [Bert] Carl | [b1]",
         "FPNLD", "----D"},
        {"last entry", [form] { button(form, "LastButton1")->click(); }, "Anna Bert [Carl] | [c1]",
         "FP--D", "----D"},
        {"prior entry", [form] { button(form, "PriorButton1")->click(); },
         "Anna [Bert] Carl | [b1]", "FPNLD", "----D"},
        {"first entry", [form] { button(form, "FirstButton1")->click(); },
         "[Anna] Bert Carl | [a1] a2", "--NLD", "--NLD"},
        {"last lesson", [form] { button(form, "LastButton2")->click(); },
         "[Anna] Bert Carl | a1 [a2]", "--NLD", "FP--D"},
        {"click on a row", [&] { clickRow(2); }, "Anna Bert [Carl] | [c1]", "FP--D", "----D"},
        {"arrow key", [form] { QTest::keyClick(learnerGrid(form), Qt::Key_Up); },
         "Anna [Bert] Carl | [b1]", "FPNLD", "----D"},
    };
    // From "next entry" on, each entry has one lesson, so the lower navigator offers only Delete.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        EXPECT_EQ(shown(form), QLatin1String(step.shown));
        EXPECT_EQ(usable(form, 1), QLatin1String(step.upper));
        EXPECT_EQ(usable(form, 2), QLatin1String(step.lower));
    }
    // Moving around never opens a box.
    EXPECT_TRUE(prompter.prompts().isEmpty());
}

// Sorting by a column title keeps the same entry and lesson selected; ties keep key order, and the
// lessons grid does not sort.
TEST_F(ScDataFormTest, ClickingATitleSortsTheEntriesAndKeepsTheSelection)
{
    entry(QStringLiteral("Bert"), QStringLiteral("b.tve"));
    entry(QStringLiteral("Anna"), QStringLiteral("c.tve"), QStringLiteral("Anna/c"));
    const int carl = entry(QStringLiteral("Carl"), QStringLiteral("a.tve"));
    entry(QStringLiteral("Anna"), QStringLiteral("a.tve"), QStringLiteral("Anna/a"));
    entry(QStringLiteral("Dora"), QStringLiteral("b.tve"));
    lessonOf(QStringLiteral("c1"), carl, {});
    lessonOf(QStringLiteral("c2"), carl, {});
    // Two Next clicks select the third entry and one lower Next selects its second lesson.
    TScDataForm* form = openWindow();
    button(form, "NextButton1")->click();
    button(form, "NextButton1")->click();
    button(form, "NextButton2")->click();
    ASSERT_EQ(shown(form), QStringLiteral("Bert Anna/c [Carl] Anna/a Dora | c1 [c2]"));

    const struct {
        int column;
        const char* shown;
    } sorts[] = {
        {LearnerEntriesModel::NameColumn, "Anna/c Anna/a Bert [Carl] Dora | c1 [c2]"},
        {LearnerEntriesModel::DateiColumn, "[Carl] Anna/a Bert Dora Anna/c | c1 [c2]"},
        {LearnerEntriesModel::NameNrColumn, "Bert Anna/c [Carl] Anna/a Dora | c1 [c2]"},
        {LearnerEntriesModel::DateiColumn, "[Carl] Anna/a Bert Dora Anna/c | c1 [c2]"},
        {LearnerEntriesModel::DateiColumn, "[Carl] Anna/a Bert Dora Anna/c | c1 [c2]"},
    };
    // Clicking the file title twice gives the same order, so a click does not switch to
    // descending.
    for (const auto& sort : sorts) {
        SCOPED_TRACE(sort.column);
        clickTitle(learnerGrid(form), sort.column);
        EXPECT_EQ(shown(form), QLatin1String(sort.shown));
    }
    // Clicking a lesson title leaves the lessons in their order.
    clickTitle(lessonGrid(form), LessonsModel::DatumColumn);
    EXPECT_EQ(shown(form), QStringLiteral("[Carl] Anna/a Bert Dora Anna/c | c1 [c2]"))
        << "lessons stay in their order";
}

// One deletion scenario: where it is asked for, the rows selected first, the scripted answer and
// the expected grids and states left.
struct DeleteCase {
    const char* name;
    const char* grid; // where the deletion is asked for
    int learnerRow;
    int lessonRow;
    bool byKey; // the Delete key in the grid, else the navigator's button
    Prompter::Button answer;
    const char* shown;
    const char* statesLeft;
};

class ScDataFormDeleteTest : public ScDataFormTest,
                             public testing::WithParamInterface<DeleteCase> {};

// Each deletion beeps, asks once for confirmation with Ok and Cancel, and then shows the grids and
// the states that remain.
TEST_P(ScDataFormDeleteTest, AsksAndDeletesTheSelectedRowWithWhatBelongsToIt)
{
    const DeleteCase& c = GetParam();
    fill();
    TScDataForm* form = openWindow();
    learnerGrid(form)->selectRow(c.learnerRow);
    lessonGrid(form)->selectRow(c.lessonRow);
    prompter.thenAnswer(c.answer);
    // Decides whether the lesson or the entry navigator's Delete button is used.
    const bool lessons = QLatin1String(c.grid) == QLatin1String("LessonGrid");
    if (c.byKey)
        QTest::keyClick(grid(form, c.grid), Qt::Key_Delete);
    else
        button(form, lessons ? QStringLiteral("DeleteButton2") : QStringLiteral("DeleteButton1"))
            ->click();

    // Every case ends with exactly two prompts: the beep and the confirmation.
    ASSERT_EQ(prompter.prompts().size(), 2);
    EXPECT_EQ(prompter.prompts()[0].type, ScriptedPrompter::Type::QuestionBeep);
    const ScriptedPrompter::Prompt& asked = prompter.prompts()[1];
    EXPECT_EQ(asked.kind, Prompter::Kind::Confirmation);
    EXPECT_EQ(asked.text, QStringLiteral("Delete record?"));
    EXPECT_EQ(asked.buttons, Prompter::Button::Ok | Prompter::Button::Cancel);
    EXPECT_EQ(shown(form), QLatin1String(c.shown));
    EXPECT_EQ(statesLeft(), QLatin1String(c.statesLeft));
    EXPECT_TRUE(prompter.unscripted().isEmpty());
}

// After a deletion the selection moves to the next row, or to the previous one when the last row
// goes; an entry's deletion takes all its lessons' states with it, and Cancel changes nothing.
const DeleteCase deleteCases[] = {
    {"EntryCancelled", "LearnerGrid", 1, 0, false, Prompter::Button::Cancel,
     "Anna [Bert] Carl | [b1]", "a1:2 a2:1 b1:1"},
    {"Entry", "LearnerGrid", 1, 0, false, Prompter::Button::Ok, "Anna [Carl] | [c1]", "a1:2 a2:1"},
    {"EntryWithTwoLessons", "LearnerGrid", 0, 1, false, Prompter::Button::Ok, "[Bert] Carl | [b1]",
     "b1:1"},
    {"LastEntryByKey", "LearnerGrid", 2, 0, true, Prompter::Button::Ok, "Anna [Bert] | [b1]",
     "a1:2 a2:1 b1:1"},
    {"Lesson", "LessonGrid", 0, 0, false, Prompter::Button::Ok, "[Anna] Bert Carl | [a2]",
     "a2:1 b1:1"},
    {"LastLessonByKey", "LessonGrid", 0, 1, true, Prompter::Button::Ok, "[Anna] Bert Carl | [a1]",
     "a1:2 b1:1"},
    {"OnlyLessonOfAnEntry", "LessonGrid", 1, 0, false, Prompter::Button::Ok, "Anna [Bert] Carl | ",
     "a1:2 a2:1"},
    {"LessonCancelledByKey", "LessonGrid", 0, 0, true, Prompter::Button::Cancel,
     "[Anna] Bert Carl | [a1] a2", "a1:2 a2:1 b1:1"},
};

// Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(Cases, ScDataFormDeleteTest, testing::ValuesIn(deleteCases),
                         [](const testing::TestParamInfo<DeleteCase>& info) {
                             return std::string(info.param.name);
                         });

// A lesson begun while the confirmation is open is not deleted with the entry: only the lessons
// that were shown go, and a message explains this.
TEST_F(ScDataFormTest, ALessonBegunWhileTheUserConfirmsTheEntrysDeletionStaysWithTheEntry)
{
    fill();
    TScDataForm* form = openWindow();
    ASSERT_EQ(shown(form), QStringLiteral("[Anna] Bert Carl | [a1] a2"));
    prompter.thenAnswer(Prompter::Button::Ok);
    // A test window begins a lesson of Anna while the question stands on the screen.
    prompter.whileNextBoxOpen = [this] {
        // Runs while the confirmation box is open; the new lesson goes to the selected entry, as
        // the expected grids show.
        lessonOf(QStringLiteral("a3"), learner(), {4});
    };
    button(form, QStringLiteral("DeleteButton1"))->click();

    // Only a3 remains for the entry; a1 and a2 lost their states, but b1 keeps its own.
    EXPECT_EQ(shown(form), QStringLiteral("[Anna] Bert Carl | [a3]"));
    EXPECT_EQ(statesLeft(), QStringLiteral("b1:1"));
    EXPECT_EQ(record->ListQuestionStates(lessonKey(QStringLiteral("a3")))->size(), 1);
    // The first text is the confirmation, the second the explanation.
    ASSERT_EQ(prompter.messageTexts().size(), 2);
    EXPECT_EQ(prompter.messageTexts()[1],
              QStringLiteral("Lessons of this learner were begun after the list was shown. The "
                             "lessons shown are deleted; the new ones and the learner entry are "
                             "kept."));

    // Confirmed once more with the new lesson in view, the entry goes.
    prompter.thenAnswer(Prompter::Button::Ok);
    // Confirmed again with a3 in view, the entry and a3's states are deleted.
    button(form, QStringLiteral("DeleteButton1"))->click();
    EXPECT_EQ(shown(form), QStringLiteral("[Bert] Carl | [b1]"));
    EXPECT_TRUE(record->ListQuestionStates(lessonKey(QStringLiteral("a3")))->isEmpty());
}

// A lesson locked by another record connection blocks deleting it and its entry, but not the
// entry's other lessons.
TEST_F(ScDataFormTest, ALessonThatATestWindowRunsIsNotDeleted)
{
    fill();
    TScDataForm* form = openWindow();
    auto testWindow = openRecord();
    // The lock lasts as long as this pointer holds it.
    std::shared_ptr<LessonLock> running;
    {
        const auto locked = testWindow->LockLesson(lessonKey(QStringLiteral("a1")));
        ASSERT_TRUE(locked.ok());
        running = *locked;
    }

    const struct {
        const char* what;
        const char* button;
        int lessonRow;
        const char* message; // empty: deleted
        const char* shown;
    } attempts[] = {
        {"its entry", "DeleteButton1", 0,
         "A lesson of this learner is being taken in a Tavo window now, so the entry cannot be "
         "deleted.",
         "[Anna] Bert Carl | [a1] a2"},
        {"the lesson", "DeleteButton2", 0,
         "This lesson is being taken in a Tavo window now and cannot be deleted.",
         "[Anna] Bert Carl | [a1] a2"},
        {"another lesson of the entry", "DeleteButton2", 1, "", "[Anna] Bert Carl | [a1]"},
    };
    for (const auto& attempt : attempts) {
        SCOPED_TRACE(attempt.what);
        lessonGrid(form)->selectRow(attempt.lessonRow);
        prompter.thenAnswer(Prompter::Button::Ok);
        const qsizetype before = prompter.messageTexts().size();
        button(form, QLatin1String(attempt.button))->click();
        const QStringList said = prompter.messageTexts().mid(before);
        // A refused deletion says two things, the confirmation and an error; a deletion that goes
        // through only asks.
        ASSERT_EQ(said.size(), *attempt.message ? 2 : 1);
        if (*attempt.message) {
            EXPECT_EQ(said[1], QLatin1String(attempt.message));
            EXPECT_EQ(prompter.prompts().last().kind, Prompter::Kind::Error);
        }
        EXPECT_EQ(shown(form), QLatin1String(attempt.shown));
    }
    // a2 was deleted; a1 is kept because of its lock.
    EXPECT_EQ(statesLeft(), QStringLiteral("a1:2 b1:1"));

    // Releasing the lock lets the entry be deleted.
    running.reset();
    prompter.thenAnswer(Prompter::Button::Ok);
    button(form, QStringLiteral("DeleteButton1"))->click();
    EXPECT_EQ(shown(form), QStringLiteral("[Bert] Carl | [b1]")) << "once the test window is gone";
}

// An empty or unusable record leaves both grids empty with every button off, and any message is
// shown once and only after the window appears.
TEST_F(ScDataFormTest, ARecordWithoutEntriesOrOneThatCannotBeUsedShowsEmptyGrids)
{
    const struct {
        const char* what;
        std::function<void(const QString& score)> prepare;
        const char* message; // empty: none
    } cases[] = {
        {"no record yet", [](const QString&) {}, ""},
        {"text in Dat.DB",
         [](const QString& score) {
             Fixtures::writeFile(score + QStringLiteral("Dat.DB"), "not a training record");
         },
         "The training record in the folder Score cannot be used:\r\n"},
        {"Score is a file",
         [](const QString& score) {
             // Dropping the trailing slash puts a file where the Score folder would be.
             Fixtures::writeFile(score.chopped(1), "a file where the folder belongs");
         },
         "The training record in the folder Score cannot be used:\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own folder and prompter so that the cases do not affect one another.
        QTemporaryDir caseFolder(folderTemplate());
        const QString programDir = caseFolder.path() + QStringLiteral("/");
        c.prepare(programDir + QStringLiteral("Score/"));
        ScriptedPrompter casePrompter;
        TScDataForm* form = TScDataForm::open(area, programDir, language, casePrompter);
        EXPECT_TRUE(casePrompter.messageTexts().isEmpty()) << "the window shows first";
        // The message, if any, comes only once pending events run.
        QCoreApplication::processEvents();

        EXPECT_EQ(shown(form), QStringLiteral(" | "));
        EXPECT_EQ(usable(form, 1), QStringLiteral("-----"));
        EXPECT_EQ(usable(form, 2), QStringLiteral("-----"));
        // Sorting, the Delete key and coming back must do nothing on empty grids and must not
        // repeat the message.
        clickTitle(learnerGrid(form), LearnerEntriesModel::NameColumn);
        QTest::keyClick(learnerGrid(form), Qt::Key_Delete);
        comeBackTo(form);
        EXPECT_EQ(shown(form), QStringLiteral(" | "));

        const QStringList said = casePrompter.messageTexts();
        if (*c.message) {
            ASSERT_EQ(said.size(), 1) << "said once";
            EXPECT_TRUE(said[0].startsWith(QLatin1String(c.message))) << said[0].toStdString();
            // The message has more than the fixed start, i.e. the detail of the failure.
            EXPECT_GT(said[0].size(), qsizetype(strlen(c.message))) << "with the detail";
            EXPECT_EQ(casePrompter.prompts().last().kind, Prompter::Kind::Error);
        } else {
            EXPECT_TRUE(said.isEmpty()) << said.join(u'/').toStdString();
        }
        // Closes the window and runs the deferred deletion so that the next case starts without
        // it.
        qobject_cast<QMdiSubWindow*>(form->parentWidget())->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Changes made through another connection appear only when the window becomes active again, and
// the selection stays on the same keys where they still exist.
TEST_F(ScDataFormTest, BecomingActiveReadsWhatOthersChangedAndKeepsTheSelection)
{
    fill();
    TScDataForm* form = openWindow();
    clickTitle(learnerGrid(form), LearnerEntriesModel::NameColumn);
    button(form, "NextButton1")->click();
    ASSERT_EQ(shown(form), QStringLiteral("Anna [Bert] Carl | [b1]"));

    // Changes come through a second record, as from another window.
    auto elsewhere = openRecord();
    const int bert = learnerLabels.key(QStringLiteral("Bert"));
    // Starts a lesson for the second entry elsewhere and labels it.
    const auto startLesson = [&](const QString& label) {
        const auto started = elsewhere->StartLesson(bert);
        ASSERT_TRUE(started.ok());
        lessonLabels.insert(*started, label);
    };
    const struct {
        const char* change;
        int lessonRow; // selected before the change
        std::function<void()> elsewhere;
        const char* shown;
    } changes[] = {
        {"an entry that sorts first, a lesson of the selected entry", 0,
         [&] {
             const auto added = elsewhere->FindOrAddLearner(QStringLiteral("Geography.tve"),
                                                            QStringLiteral("Abel"));
             ASSERT_TRUE(added.ok());
             learnerLabels.insert(added->NameNr, QStringLiteral("Abel"));
             startLesson(QStringLiteral("b2"));
         },
         "Abel Anna [Bert] Carl | [b1] b2"},
        {"another lesson while the second is selected", 1,
         [&] { startLesson(QStringLiteral("b3")); }, "Abel Anna [Bert] Carl | b1 [b2] b3"},
        {"the selected lesson deleted", 1,
         [&] { ASSERT_TRUE(elsewhere->DeleteLesson(lessonKey(QStringLiteral("b2"))).ok()); },
         "Abel Anna [Bert] Carl | b1 [b3]"},
        {"the selected entry deleted", 1, [&] { ASSERT_TRUE(elsewhere->DeleteLearner(bert).ok()); },
         "Abel Anna [Carl] | [c1]"},
    };
    // Each change must be invisible until comeBackTo and then show with the selection kept by key:
    // when the selected lesson goes, the next one is selected, and when the entry goes, the
    // following entry is.
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        // Selects the lesson row that the change assumes.
        lessonGrid(form)->selectRow(c.lessonRow);
        const QString before = shown(form);
        c.elsewhere();
        EXPECT_EQ(shown(form), before) << "read when the window comes back";
        comeBackTo(form);
        EXPECT_EQ(shown(form), QLatin1String(c.shown));
    }
    EXPECT_TRUE(prompter.prompts().isEmpty());
}

// A record that cannot be read just then (a table gone, the files locked too long) is said in the
// window itself: painting, or coming back to the window, cannot wait for a box to be answered.
TEST_F(ScDataFormTest, RowsThatCannotBeReadAreShownInTheWindowNotInABox)
{
    fill();
    // Changes the record behind the window's back through its own SQLite connection; the inner
    // block destroys the handle before removeDatabase, as Qt requires.
    const auto onRecord = [this](const QString& sql) {
        const QString name = QStringLiteral("test-rename");
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            database.setDatabaseName(scoreFile(QStringLiteral("Namen.DB")));
            ASSERT_TRUE(database.open());
            QSqlQuery query(database);
            ASSERT_TRUE(query.exec(sql)) << sql.toStdString();
        }
        QSqlDatabase::removeDatabase(name);
    };
    TScDataForm* form = openWindow();
    const QLabel* problem = form->findChild<QLabel*>(QStringLiteral("ProblemLabel"));
    ASSERT_NE(problem, nullptr);
    const QString notRead = QStringLiteral("The training record could not be read completely: ");

    // With the table renamed, reading rows fails; repainting makes the grid read.
    onRecord(QStringLiteral("ALTER TABLE Namen RENAME TO Gone"));
    learnerGrid(form)->viewport()->repaint();
    QCoreApplication::processEvents();
    EXPECT_TRUE(problem->text().startsWith(notRead)) << problem->text().toStdString();
    EXPECT_GT(problem->text().size(), notRead.size()) << "with the detail";

    comeBackTo(form);
    // Coming back shows empty grids and keeps the problem text, with no box.
    EXPECT_EQ(shown(form), QStringLiteral(" | "));
    EXPECT_TRUE(problem->text().startsWith(notRead)) << problem->text().toStdString();

    // With the table back, coming back shows the first entry again and the next repaint clears the
    // label.
    onRecord(QStringLiteral("ALTER TABLE Gone RENAME TO Namen"));
    comeBackTo(form);
    EXPECT_EQ(shown(form), QStringLiteral("[Anna] Bert Carl | [a1] a2"));
    learnerGrid(form)->viewport()->repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(problem->text(), QString());
    EXPECT_TRUE(prompter.prompts().isEmpty());
}

// Switching the interface language updates the captions, column titles, hints, formatted dates and
// the confirmation text of a window that is already open.
TEST_F(ScDataFormTest, TextsFollowTheInterfaceLanguage)
{
    fill();
    TScDataForm* form = openWindow();
    const auto titles = [form](const char* name) {
        QStringList texts;
        const QAbstractItemModel* model = grid(form, name)->model();
        for (int column = 0; column < model->columnCount(); ++column)
            texts << model->headerData(column, Qt::Horizontal).toString();
        return texts.join(u'|');
    };
    const struct {
        // Member function of InterfaceLanguage that switches to one language.
        void (InterfaceLanguage::*apply)();
        const char* caption;
        const char* learnerTitles;
        const char* lessonTitles;
        const char* firstHint;
        const char* date;
        const char* confirmation;
    } languages[] = {
        {&InterfaceLanguage::ApplyGermanTexts, "\u00DCbungsdaten: Trainigs - Record",
         "Name der \u00DCbungsteilnehmer|Questionnaire: Datei Name|NameNo",
         "NameNo|Datum|Score %|Zeit Sec|Anzahl gel\u00F6st|Anzahl Fehler|fertig",
         "Erster Datensatz", "Sa, 12. Dez. 2026  14:03", "Datensatz l\u00F6schen?"},
        {&InterfaceLanguage::ApplyEnglishTexts, "Memory: trainig record",
         "Name of trainees|Questionnaire file name|NameNo",
         "NameNo|Date|Score %|Time sec|No solved|No of mistakes|finished", "First record",
         "Sat, 12. Dec. 2026  14:03", "Delete record?"},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(l.caption);
        (language.*l.apply)();
        // The caption is set on both the form and its sub-window frame.
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(l.caption));
        EXPECT_EQ(form->parentWidget()->windowTitle(), QString::fromUtf8(l.caption));
        EXPECT_EQ(titles("LearnerGrid"), QString::fromUtf8(l.learnerTitles));
        EXPECT_EQ(titles("LessonGrid"), QString::fromUtf8(l.lessonTitles));
        for (const char* name : {"FirstButton1", "FirstButton2"})
            EXPECT_EQ(button(form, QLatin1String(name))->toolTip(), QString::fromUtf8(l.firstHint));
        const QAbstractItemModel* lessons = lessonGrid(form)->model();
        EXPECT_EQ(lessons->data(lessons->index(0, LessonsModel::DatumColumn)).toString(),
                  QString::fromUtf8(l.date));
        // Cancel keeps lesson row 0, so the next language's date check still has its row.
        prompter.thenAnswer(Prompter::Button::Cancel);
        button(form, QStringLiteral("DeleteButton2"))->click();
        EXPECT_EQ(prompter.messageTexts().last(), QString::fromUtf8(l.confirmation));

        // Every row of the window's texts reaches its control.
        int reached = 0;
        // Every window text must reach its control: an empty control means the form, "hint" goes
        // to the tool tip, "columnN" to header N (mid(6) skips "column"), other properties to
        // "text"; "message" rows are box texts and are skipped.
        for (const InterfaceTexts::WindowText& text :
             language.texts().windowTexts(QStringLiteral("TScDataForm"))) {
            SCOPED_TRACE(QString(text.control + QLatin1Char('.') + text.property).toStdString());
            QObject* target =
                text.control.isEmpty() ? form : form->findChild<QObject*>(text.control);
            if (text.property == QLatin1String("message"))
                continue;
            ASSERT_NE(target, nullptr);
            if (text.property == QLatin1String("hint"))
                EXPECT_EQ(target->property("toolTip").toString(), text.text);
            else if (text.property.startsWith(QLatin1String("column")))
                EXPECT_EQ(qobject_cast<QTableView*>(target)->model()->headerData(
                              text.property.mid(6).toInt(), Qt::Horizontal),
                          text.text);
            else if (target == form)
                EXPECT_EQ(form->windowTitle(), text.text);
            else
                EXPECT_EQ(target->property("text").toString(), text.text);
            ++reached;
        }
        // The count must match exactly, so adding or dropping a window text changes this sum.
        EXPECT_EQ(reached, 1 + 2 + 3 + 7 + 10);
    }
}

// The window opens in a sub-window of fixed size, column widths and help context, holds one
// database connection while open, and releases it and goes away when closed.
TEST_F(ScDataFormTest, IsAChildOfItsSizeThatLetsGoOfTheRecordAndGoesWhenClosed)
{
    fill();
    const QStringList connections = QSqlDatabase::connectionNames();
    QPointer<TScDataForm> form = openWindow();
    auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->size(), QSize(639, 447));
    EXPECT_EQ(form->property("helpContext").toInt(), 9);
    EXPECT_EQ(lessonGrid(form)->height(), 171);
    const QList<int> widths = {250, 200, 65};
    for (int column = 0; column < widths.size(); ++column)
        EXPECT_EQ(learnerGrid(form)->columnWidth(column), widths[column]) << column;
    // Opening the window adds exactly one named database connection.
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), connections.size() + 1);

    frame->close();
    // Closing the frame removes that connection at once, before the deferred deletion.
    EXPECT_EQ(QSqlDatabase::connectionNames(), connections);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // After deferred deletes run, the form is destroyed and the area has no sub-windows left.
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

} // namespace
