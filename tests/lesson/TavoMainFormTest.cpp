/*
 * Checks the Tavo test window on its own, before any lesson runs. It checks its captions and
 * tooltips, how disabled controls look, the score label in each interface language, the prompt for
 * a questionnaire, and where the controls sit as the frame is resized or the question panel is
 * enlarged. The helpers find children by object name and read their geometry in the form's
 * coordinates, the frame that holds the form in the MDI area, and the visible text of a label,
 * button or text browser.
 */
#include "Fixtures.h"
#include "WindowFixture.h"
#include "lesson/TestSession.h"
#include "record/TrainingRecord.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>

namespace {

using Type = ScriptedPrompter::Type;

class TavoMainFormTest : public WindowFixture {
protected:
    static QRect place(QWidget* form, const char* name)
    {
        return child<QWidget>(form, QLatin1String(name))->geometry();
    }
    static QMdiSubWindow* frameOf(QWidget* form)
    {
        return qobject_cast<QMdiSubWindow*>(form->parentWidget());
    }
    // Takes the first cast that succeeds. A widget that is none of the three kinds gives a null
    // text browser, so the helper suits only controls of those kinds.
    static QString caption(QWidget* form, const char* name)
    {
        QWidget* widget = child<QWidget>(form, QLatin1String(name));
        if (auto* label = qobject_cast<QLabel*>(widget))
            return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            return button->text();
        return qobject_cast<QTextBrowser*>(widget)->toPlainText();
    }
};

TEST_F(TavoMainFormTest, ShowsItsTextsBeforeATestStarts)
{
    // No file is scripted, so the open dialog is cancelled and the window keeps the texts it has
    // before a test.
    TTavoMainForm* form = TTavoMainForm::open(area, host);
    QCoreApplication::processEvents();

    const struct {
        const char* control;
        const char* caption;
    } captions[] = {
        {"ThemaLabel", "Title"},
        {"AutorLabel", "Author"},
        {"FMemo", "Question"},
        {"Label1", "Please solve the following problems! There are:  0"},
        {"BitBtn1", "&A"},
        {"BitBtn4", "&D"},
        {"LoesungButton", "&Show answer!"},
        {"OKButton", "&OK"},
        {"SkipButton", "&Skip"},
        {"BitBtn5", "&Hint"},
        {"ScoreLabel", "Score"},
        {"von", "of"},
        {"Fragen", "questions"},
        {"Zeitaufwand", "Time elapsed"},
        {"LimitLabel", "Time limit"},
        {"Min", "Min"},
        {"Sec", "Sec"},
    };
    for (const auto& c : captions)
        EXPECT_EQ(caption(form, c.control), QLatin1String(c.caption)) << c.control;

    const struct {
        const char* control;
        const char* hint;
    } hints[] = {
        {"ToolButton1", "Open file"},
        {"ToolButton4", "Show results table"},
        {"ToolButton6", "Exit"},
        {"SpeedButton1", "Resize question window"},
        {"SpeedButton11", "Zoom: Show in a big window"},
        {"SpeedButton15", "Zoom: Show in a big window"},
        {"LoesungButton", "The question will be counted as wrong of course!"},
        {"SkipButton", "Skip this question!"},
        {"BitBtn5", "Some words, which can be requested as hint."},
        {"ProgressBar1", "Time elapsed"},
    };
    // Nothing to skip or to limit yet: greyed, the colour of an enabled control put aside.
    auto* skip = child<QPushButton>(form, "SkipButton");
    EXPECT_FALSE(skip->isEnabled());
    // The Active colour is still blue. The Disabled colour differs from it, so a disabled Skip
    // button looks greyed out and not merely blue.
    EXPECT_EQ(skip->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::blue));
    EXPECT_NE(skip->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(Qt::blue));
    auto* limit = child<QLabel>(form, "LimValueLabel");
    EXPECT_FALSE(limit->isEnabled());
    // The limit label is checked the same way against its dark blue.
    EXPECT_NE(limit->palette().color(QPalette::Disabled, QPalette::WindowText),
              QColor(Qt::darkBlue));
    for (const auto& h : hints)
        EXPECT_EQ(child<QWidget>(form, QLatin1String(h.control))->toolTip(), QLatin1String(h.hint))
            << h.control;
}

// The score's label speaks the interface language too, and stays clear of the gauge beside it.
TEST_F(TavoMainFormTest, TheScoreLabelFollowsTheLanguage)
{
    const struct {
        const char* language;
        // Each case changes the host's interface language before a new window opens, and the
        // window takes its texts from that language.
        std::function<void(InterfaceLanguage&)> apply;
        const char* caption;
    } cases[] = {
        {"English", [](InterfaceLanguage& language) { language.ApplyEnglishTexts(); }, "Score"},
        {"German", [](InterfaceLanguage& language) { language.ApplyGermanTexts(); }, "Punkte"},
        {"a language file",
         [](InterfaceLanguage& language) {
             // The language file gives the label a text of its own, "% richtig", which differs
             // from the built-in German "Punkte".
             ASSERT_TRUE(language.LoadLanguageFile(Fixtures::dataPath("Deutsch.lgtv")));
         },
         "% richtig"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        c.apply(host.language());
        TTavoMainForm* form = TTavoMainForm::open(area, host);
        QCoreApplication::processEvents();
        EXPECT_EQ(caption(form, "ScoreLabel"), QString::fromUtf8(c.caption));
        // A longer caption must not run into the gauge: the label's right edge stays left of the
        // gauge's left edge.
        EXPECT_LT(place(form, "ScoreLabel").right(), place(form, "Gauge1").left());
    }
}

TEST_F(TavoMainFormTest, AsksForAQuestionnaireWithTheSoundAndTheFilterOfTheLanguage)
{
    TTavoMainForm* form = TTavoMainForm::open(area, host);
    // The window asks for a file only after open() has returned, so the test waits for the first
    // prompt to arrive.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.scriptedPrompter.prompts().isEmpty(); }));

    EXPECT_EQ(host.played, QStringList{programFolder.ProgramDir() + "three.wav"});
    const ScriptedPrompter::Prompt& dialog = host.scriptedPrompter.prompts().first();
    EXPECT_EQ(dialog.type, Type::OpenFile);
    EXPECT_EQ(dialog.fileDialog.folder, programFolder.ProgramDir() + "Tavo Files");
    EXPECT_TRUE(dialog.fileDialog.filter.startsWith("Tavo File|*.tv?|Tavo File English|*.tve"));
    // Rows count from 1. Row 2 is the second pair in the filter, "Tavo File English|*.tve", which
    // belongs to the English interface.
    EXPECT_EQ(dialog.fileDialog.filterRow, 2);
    // Cancelled: the window stays, empty, and can ask again.
    EXPECT_EQ(form->session(), nullptr);
    // The dialog was cancelled, and the window remains.
    EXPECT_EQ(area.subWindowList().size(), 1);
}

TEST_F(TavoMainFormTest, ResizeRuleAtTheWorkedHeights)
{
    TTavoMainForm* form = TTavoMainForm::open(area, host);
    QMdiSubWindow* frame = frameOf(form);
    // The second window serves as a control: its Panel2 must not move when the first frame is
    // resized.
    TTavoMainForm* other = TTavoMainForm::open(area, host);
    QCoreApplication::processEvents();
    const QRect otherPanel = place(other, "Panel2");

    // These are the positions at the default size, and the resizes below are measured against
    // them.
    EXPECT_EQ(place(form, "Panel2"), QRect(7, 108, 650, 73));
    EXPECT_EQ(place(form, "Memo1"), QRect(68, 190, 576, 55));
    EXPECT_EQ(place(form, "BitBtn4"), QRect(7, 377, 50, 30));

    // A taller frame makes Panel2 taller and moves the controls below it down. Memo2 and the
    // answer buttons shift while the edit and browser take their own places.
    frame->resize(675, 640);
    EXPECT_EQ(place(form, "Panel2").height(), 93);
    EXPECT_EQ(place(form, "Memo2").top(), 289);
    EXPECT_EQ(place(form, "BitBtn2").top(), 311);
    EXPECT_EQ(place(form, "OKButton").top(), 319);
    EXPECT_EQ(place(form, "AntwortEdit").top(), 254);
    EXPECT_EQ(place(form, "WebBrowser5").top(), 448);

    // A shorter frame shrinks Memo1 and moves the answer buttons up.
    frame->resize(675, 500);
    EXPECT_EQ(place(form, "Memo1").height(), 47);
    EXPECT_EQ(place(form, "BitBtn1").top(), 191);

    // A wider frame widens Panel2 and Memo3, while right-anchored controls move with the right
    // edge.
    frame->resize(875, 540);
    EXPECT_EQ(place(form, "Panel2").width(), 850);
    EXPECT_EQ(place(form, "Memo3").width(), 776);
    // Right-anchored: the zoom buttons keep their distance from the right edge.
    EXPECT_EQ(form->width() - place(form, "SpeedButton12").left(), 21);
    EXPECT_EQ(form->width() - place(form, "SpeedButton11").left(), 61);
    // The stretched separator puts the exit button at the tool bar's right end.
    auto* exit = child<QToolButton>(form, "ToolButton6");
    EXPECT_TRUE(exit->isVisible());
    // The exit button's right edge sits within 40 pixels of the form's right edge.
    EXPECT_GT(exit->mapTo(form, QPoint(exit->width(), 0)).x(), form->width() - 40);

    EXPECT_EQ(place(other, "Panel2"), otherPanel);
}

TEST_F(TavoMainFormTest, EnlargeToggleGrowsTheQuestionPanelUntilTheNextResize)
{
    TTavoMainForm* form = TTavoMainForm::open(area, host);
    QCoreApplication::processEvents();
    auto* toggle = child<QToolButton>(form, "SpeedButton1");

    // Enlarged, Panel2 and FMemo are 365 high, while Memo1 keeps its top at 190.
    toggle->click();
    EXPECT_EQ(place(form, "Panel2").height(), 365);
    EXPECT_EQ(place(form, "FMemo").height(), 365);
    EXPECT_EQ(place(form, "Memo1").top(), 190);
    toggle->click();
    EXPECT_EQ(place(form, "Panel2").height(), 73);

    // A resize clears an active enlargement: the toggle unchecks and Panel2 takes the 93 that the
    // resize rule gives at a height of 640.
    toggle->click();
    frameOf(form)->resize(675, 640);
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(place(form, "Panel2").height(), 93);
}

} // namespace
