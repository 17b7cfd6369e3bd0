// What the test window's displays show for each kind of content, and the fonts a questionnaire's
// font line and title marks give them.

#include "Fixtures.h"
#include "WindowFixture.h"
#include "lesson/TestSession.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

namespace {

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
        host.scriptedPrompter.thenInput(QStringLiteral("Anna"));
        if (!form) {
            form = TTavoMainForm::open(area, host);
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return !host.scriptedPrompter.prompts().isEmpty(); }));
        }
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
        {"<!--HTML--><b>Bold</b> words", "<!--HTML--><b>Bold</b> words", true,
         programFolder.TempDir() + "Question.html"},
        {" <!--html-->no", " <!--html-->no", false, {}},
        {"Missing.rtf", "Missing.rtf", false, {}},
    };
    for (const auto& c : cases) {
        showQuestion(c.field);
        ASSERT_NE(form->session(), nullptr) << c.field.constData();
        EXPECT_EQ(display("FMemo")->toPlainText(), c.shown) << c.field.constData();
        EXPECT_EQ(display("WebBrowser1")->isVisible(), c.htmlView) << c.field.constData();
        auto* zoom = child<QToolButton>(form, "SpeedButton11");
        EXPECT_EQ(zoom->isEnabled(), !c.zoomTarget.isEmpty()) << c.field.constData();
        if (!c.zoomTarget.isEmpty()) {
            zoom->click();
            EXPECT_EQ(host.links.last(), std::make_pair(c.zoomTarget, QString()));
        }
    }
    // Two HTML questions in turn write the same page.
    showQuestion("<!--html-->second");
    EXPECT_TRUE(display("WebBrowser1")->toPlainText().contains("second"));
    QFile page(programFolder.TempDir() + "Question.html");
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_EQ(page.readAll(), "<!--html-->second");
}

TEST_F(TavoMainFormContentTest, AClickedLinkOpensFromRtfQuestions)
{
    showQuestion("Manual.pdf");
    QTextBrowser* shown = display("FMemo");
    emit shown->anchorClicked(QUrl(QStringLiteral("file:rtfQuestions\\Manual.pdf")));
    ASSERT_FALSE(host.links.isEmpty());
    EXPECT_EQ(host.links.last().first, "file:rtfQuestions\\Manual.pdf");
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
        form->StartTest(writeQuestionnaire(questionnaire, QStringLiteral("F%1.tve").arg(++files)));
        const char* name = c.fontLine.constData();
        EXPECT_EQ(display("FMemo")->toPlainText(), c.question) << name << c.title.constData();
        EXPECT_EQ(display("Memo1")->toPlainText(), c.answer) << name << c.title.constData();
        EXPECT_EQ(display("FMemo")->font().pointSize(),
                  c.questionSize ? c.questionSize : normalSize)
            << name << c.title.constData();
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
    TQuestionnaire questionnaire =
        questionnaireOf({{"Pi?", {"p"}, "4"}, {"Two?", {"Yes", "No"}, "0"}});
    questionnaire.setLine(1, "-Greek");
    questionnaire.setLine(3, "Symbol");
    host.scriptedPrompter.thenInput(QStringLiteral("Anna"));
    form = TTavoMainForm::open(area, host);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host.scriptedPrompter.prompts().isEmpty(); }));
    form->StartTest(writeQuestionnaire(questionnaire));
    if (form->session()->engine()->currentQuestion() == 1)
        child<QPushButton>(form, "BitBtn1")->click();
    ASSERT_EQ(form->session()->engine()->currentQuestion(), 0);

    // The key "p" shows as the Symbol font draws its byte.
    auto* typed = child<QLineEdit>(form, "AntwortEdit");
    QTest::keyClicks(typed, QStringLiteral("p"));
    EXPECT_EQ(typed->text(), QStringLiteral("\u03C0"));
    QTest::keyClick(typed, Qt::Key_Return);
    EXPECT_FALSE(host.environment.sounds.contains(TestEnvironment::Sound::Wrong));
    EXPECT_GE(form->session()->engine()->progress().solved, 1);
}

} // namespace
