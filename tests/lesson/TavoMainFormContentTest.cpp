// What the test window's displays show for each kind of content, and the fonts a questionnaire's
// font line and title marks give them.

#include "Fixtures.h"
#include "WindowFixture.h"
#include "lesson/TestSession.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

namespace {

// Opens a TTavoMainForm on the fixture's host. Its programFolder holds a Tavo Files/rtfQuestions
// folder with an RTF file, a PDF and an HTML page, and the fixture starts tests on questionnaires
// it writes.
class TavoMainFormContentTest : public WindowFixture {
protected:
    void SetUp() override
    {
        WindowFixture::SetUp();
        const QString rtfQuestions = programFolder.filePath("Tavo Files/rtfQuestions/");
        Fixtures::writeFile(rtfQuestions + "Circuit.RTF", "{\\rtf1\\ansi Ohm's law}");
        Fixtures::writeFile(rtfQuestions + "Manual.pdf", "%PDF-1.4");
        Fixtures::writeFile(rtfQuestions + "Page.htm",
                            "<html><body><p>From a page</p></body></html>");
    }

    // A window showing the one question `question` with the answers "Yes" and "No".
    TTavoMainForm* showQuestion(const QByteArray& question)
    {
        // Queues the name "Anna" for the next input the prompter is asked for, once for each
        // question shown.
        host.scriptedPrompter.thenInput(QStringLiteral("Anna"));
        if (!form) {
            // The window is opened only once. It is held in a QPointer, so a closed window becomes
            // null and a new one opens. The wait lasts until the window has prompted at least
            // once.
            form = TTavoMainForm::open(area, host);
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return !host.scriptedPrompter.prompts().isEmpty(); }));
        }
        // Each questionnaire gets its own file name, Q1.tve, Q2.tve and so on, from the counter
        // `files`.
        form->StartTest(writeQuestionnaire(questionnaireOf({{question, {"Yes", "No"}, "0"}}),
                                           QStringLiteral("Q%1.tve").arg(++files)));
        return form;
    }
    QTextBrowser* display(const char* name) const { return child<QTextBrowser>(form, name); }

    QPointer<TTavoMainForm> form;
    int files = 0;
};

TEST_F(TavoMainFormContentTest, EachKindOfContentInTheQuestionDisplay)
{
    const QString rtfQuestions = programFolder.filePath("Tavo Files/rtfQuestions/");
    const struct {
        QByteArray field;
        QString shown;
        bool htmlView;
        QString zoomTarget; // empty: the zoom button is disabled
    } cases[] = {
        {"Circuit.RTF", "Ohm's law", false, rtfQuestions + "Circuit.RTF"},
        {"circuit.rtf", "Ohm's law", false, rtfQuestions + "Circuit.RTF"},
        {"Manual.pdf", "file:rtfQuestions\\Manual.pdf", false, rtfQuestions + "Manual.pdf"},
        {"Page.htm", "Page.htm", true, rtfQuestions + "Page.htm"},
        {"<!--HTML--><b>Bold</b> words", "<!--HTML--><b>Bold</b> words", true, "Question.html"},
        {" <!--html-->no", " <!--html-->no", false, {}},
        {"Missing.rtf", "Missing.rtf", false, {}},
    };
    QString htmlPage;
    // Example: "circuit.rtf" in lower case finds Circuit.RTF on disk, shows its text and zooms to
    // the file as stored. " <!--html-->no" starts with a space, so it is plain text with no page
    // view and no zoom.
    for (const auto& c : cases) {
        showQuestion(c.field);
        ASSERT_NE(form->session(), nullptr) << c.field.constData();
        EXPECT_EQ(display("FMemo")->toPlainText(), c.shown) << c.field.constData();
        // The HTML view shows for an HTML file and for HTML content; RTF, other files and plain
        // text keep it hidden.
        EXPECT_EQ(display("WebBrowser1")->isVisible(), c.htmlView) << c.field.constData();
        auto* zoom = child<QToolButton>(form, "SpeedButton11");
        EXPECT_EQ(zoom->isEnabled(), !c.zoomTarget.isEmpty()) << c.field.constData();
        if (!c.zoomTarget.isEmpty()) {
            zoom->click();
            // Each opened link is a pair of the target and a base folder; the zoom opens its
            // target with an empty base.
            const QFileInfo opened(host.links.last().first);
            // A page of HTML content lies in a folder of the test's own in the temporary folder.
            if (c.zoomTarget == "Question.html") {
                EXPECT_EQ(opened.fileName(), c.zoomTarget);
                // The page's grandparent is the temp folder, so the page lies in a folder below it
                // and not in TempDir itself.
                EXPECT_EQ(QFileInfo(opened.path()).path() + "/", programFolder.TempDir());
                // Kept so the check below can confirm that starting the next test removes this
                // page.
                htmlPage = opened.filePath();
            } else {
                EXPECT_EQ(opened.filePath(), c.zoomTarget);
            }
            EXPECT_EQ(host.links.last().second, QString());
        }
    }
    // The next test shows its HTML question from a page of its own; the page of the test before
    // is gone with it.
    showQuestion("<!--html-->second");
    EXPECT_TRUE(display("WebBrowser1")->toPlainText().contains("second"));
    child<QToolButton>(form, "SpeedButton11")->click();
    QFile page(host.links.last().first);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_EQ(page.readAll(), "<!--html-->second");
    EXPECT_FALSE(htmlPage.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(htmlPage));
}

// Two windows show HTML questions at the same time: each shows and opens its own page, and a
// window's pages go when it closes.
TEST_F(TavoMainFormContentTest, EachWindowHasItsOwnTemporaryPages)
{
    // QPointers become null once a window is deleted, and the close waits below rely on this.
    QPointer<TTavoMainForm> windows[2];
    QString pages[2];
    for (int window = 0; window < 2; ++window) {
        const QByteArray question = "<!--html-->Question of window " + QByteArray::number(window);
        const QString path =
            writeQuestionnaire(questionnaireOf({{question, {"<!--html-->Yes", "No"}, "0"}}),
                               QStringLiteral("W%1.tve").arg(window));
        // Each window takes its questionnaire from the chosen file and then the name, so both are
        // queued before it opens.
        host.scriptedPrompter.thenChooseFile(path);
        host.scriptedPrompter.thenInput(QStringLiteral("Anna"));
        windows[window] = TTavoMainForm::open(area, host);
        // The session exists only once the window has started its test.
        ASSERT_TRUE(QTest::qWaitFor([&] { return windows[window]->session() != nullptr; }));
    }
    for (int window = 0; window < 2; ++window) {
        SCOPED_TRACE(window);
        child<QToolButton>(windows[window], "SpeedButton11")->click();
        pages[window] = host.links.last().first;
        QFile page(pages[window]);
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        EXPECT_EQ(page.readAll(), "<!--html-->Question of window " + QByteArray::number(window));
        EXPECT_TRUE(child<QTextBrowser>(windows[window], "WebBrowser1")
                        ->toPlainText()
                        .contains(QStringLiteral("Question of window %1").arg(window)));
        // The answer "<!--html-->Yes" is HTML too; opening it must land in the same folder as that
        // window's question page.
        child<QToolButton>(windows[window], "SpeedButton12")->click();
        EXPECT_EQ(QFileInfo(host.links.last().first).dir(), QFileInfo(pages[window]).dir());
    }
    // Each window has its own folder, so two windows never write over each other's Question.html.
    EXPECT_NE(QFileInfo(pages[0]).dir(), QFileInfo(pages[1]).dir());

    child<QToolButton>(windows[0], "ToolButton6")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return windows[0].isNull(); }));
    // Closing the first window removes its whole folder of pages, while the other window's page
    // stays.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(pages[0]).path()));
    EXPECT_TRUE(QFileInfo::exists(pages[1]));
    child<QToolButton>(windows[1], "ToolButton6")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return windows[1].isNull(); }));
    // After both windows close, nothing is left in the temp folder.
    EXPECT_EQ(QDir(programFolder.TempDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList());
}

TEST_F(TavoMainFormContentTest, AClickedLinkOpensFromRtfQuestions)
{
    showQuestion("Manual.pdf");
    QTextBrowser* shown = display("FMemo");
    // The link is emitted directly, as a click on it in the display would emit it.
    emit shown->anchorClicked(QUrl(QStringLiteral("file:rtfQuestions\\Manual.pdf")));
    ASSERT_FALSE(host.links.isEmpty());
    EXPECT_EQ(host.links.last().first, "file:rtfQuestions\\Manual.pdf");
    // A clicked link is passed on as written, with the rtfQuestions folder as the base to resolve
    // it against.
    EXPECT_EQ(host.links.last().second, programFolder.filePath("Tavo Files/rtfQuestions/"));
}

TEST_F(TavoMainFormContentTest, TheFontLineAndTitleMarksChooseTheDisplaysInTheSpecialFont)
{
    const struct {
        QByteArray fontLine;
        QByteArray title;
        QString question; // the question "a" as shown
        QString answer;   // the answer "b" as shown
        int questionSize; // 0: the normal size
        int typedSize;
        bool questionRightToLeft = false;
        // A title with one leading dash puts the special font on the answers only, two dashes put
        // it on both, and no dash on the question only. Symbol maps letters to Greek and HebrewTH
        // sets right-to-left instead. MS Sans Serif changes nothing, and Courier New only sets the
        // size 16.
        bool answersRightToLeft = false;
    } cases[] = {
        {"MS Sans Serif", "-Greek", "a", "b", 0, 0},
        {"Symbol", "-Greek", "a", "\u03B2", 0, 16},
        {"Symbol", "--Greek", "\u03B1", "\u03B2", 16, 16},
        {"Symbol", "Greek", "\u03B1", "b", 16, 0},
        {"HebrewTH", "-Hebrew", "a", "b", 0, 16, false, true},
        {"HebrewTH", "Hebrew", "a", "b", 16, 0, true, false},
        {"Courier New", "--Own", "a", "b", 16, 16},
    };
    // The normal size is read from the answer display when the window first opens, before any
    // special font is set.
    int normalSize = 0;
    for (const auto& c : cases) {
        TQuestionnaire questionnaire = questionnaireOf({{"a", {"b", "c"}, "0"}});
        questionnaire.setLine(1, c.title);
        questionnaire.setLine(3, c.fontLine);
        host.scriptedPrompter.thenInput(QStringLiteral("Anna"));
        if (!form) {
            form = TTavoMainForm::open(area, host);
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return !host.scriptedPrompter.prompts().isEmpty(); }));
            normalSize = display("Memo1")->font().pointSize();
        }
        // Each case starts a new test, F1.tve, F2.tve and so on, in the same window, so the fonts
        // of one case must not carry over to the next.
        form->StartTest(writeQuestionnaire(questionnaire, QStringLiteral("F%1.tve").arg(++files)));
        const char* name = c.fontLine.constData();
        EXPECT_EQ(display("FMemo")->toPlainText(), c.question) << name << c.title.constData();
        EXPECT_EQ(display("Memo1")->toPlainText(), c.answer) << name << c.title.constData();
        EXPECT_EQ(display("FMemo")->font().pointSize(),
                  c.questionSize ? c.questionSize : normalSize)
            << name << c.title.constData();
        // AntwortEdit, where answers are typed, follows the size and direction of the answers.
        EXPECT_EQ(child<QLineEdit>(form, "AntwortEdit")->font().pointSize(),
                  c.typedSize ? c.typedSize : normalSize)
            << name << c.title.constData();
        const auto direction = [](bool rightToLeft) {
            return rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
        };
        EXPECT_EQ(display("FMemo")->document()->firstBlock().textDirection(),
                  direction(c.questionRightToLeft))
            << name << c.title.constData();
        EXPECT_EQ(display("Memo1")->document()->firstBlock().textDirection(),
                  direction(c.answersRightToLeft))
            << name << c.title.constData();
        EXPECT_EQ(child<QLineEdit>(form, "AntwortEdit")->layoutDirection(),
                  direction(c.answersRightToLeft))
            << name << c.title.constData();
    }
}

TEST_F(TavoMainFormContentTest, ATypedAnswerInTheSymbolFontIsCheckedAsTheFileWritesIt)
{
    // The answer "p" to the first question is typed into AntwortEdit below.
    TQuestionnaire questionnaire =
        questionnaireOf({{"Pi?", {"p"}, "4"}, {"Two?", {"Yes", "No"}, "0"}});
    questionnaire.setLine(1, "-Greek");
    questionnaire.setLine(3, "Symbol");
    host.scriptedPrompter.thenInput(QStringLiteral("Anna"));
    form = TTavoMainForm::open(area, host);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.scriptedPrompter.prompts().isEmpty(); }));
    form->StartTest(writeQuestionnaire(questionnaire));
    // The order of the two questions comes from a draw; clicking BitBtn1 moves on when the second
    // question came first.
    if (form->session()->engine()->currentQuestion() == 1)
        child<QPushButton>(form, "BitBtn1")->click();
    ASSERT_EQ(form->session()->engine()->currentQuestion(), 0);

    // The key "p" shows as the Symbol font draws its byte.
    auto* typed = child<QLineEdit>(form, "AntwortEdit");
    QTest::keyClicks(typed, QStringLiteral("p"));
    // The field shows the Symbol font's letter for the key, while the answer is checked against
    // the byte "p" as the file stores it.
    EXPECT_EQ(typed->text(), QStringLiteral("\u03C0"));
    QTest::keyClick(typed, Qt::Key_Return);
    // No Wrong sound and at least one solved question mean the typed answer was accepted.
    EXPECT_FALSE(host.environment.sounds.contains(TestEnvironment::Sound::Wrong));
    EXPECT_GE(form->session()->engine()->progress().solved, 1);
}

} // namespace
