/*
 * Drives the zoom window, which edits one field's text. Each test passes zoom a callback that acts
 * as the author while the window is open, then checks the returned text and the prompts the
 * scripted prompter recorded. The cases cover how line breaks and each way out end the edit, the
 * warning when the font cannot store a character, conversions to and from references with undo and
 * redo, the HTML preview file, spell checking in a modeless dialog, and texts that follow the
 * interface language.
 */
#include "composer/forms/ZoomForm.h"

#include "Fixtures.h"
#include "InstalledDictionaries.h"
#include "ScriptedPrompter.h"
#include "languages/InterfaceLanguage.h"
#include "platform/ProgramFolder.h"
#include "spelling/SpellLanguageChoice.h"
#include "spelling/forms/SpellChecker.h"
#include "spelling/forms/SpellerDialog2.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Compared exactly, CRLF breaks included.
const QString UnicodeWarning = QStringLiteral(
    "This file contains characters in Unicode format, which will be lost, if you continue.\r\n"
    "Choose the function\r\n\"Unicode --> Numeric\"\r\n  and then\r\n\"HTML formatting\"\r\n"
    "  to maintain the Unicode information.\r\nDo you want to continue anyway?");

class ZoomFormTest : public testing::Test {
protected:
    // Creates the runtime folders inside the temporary directory and sets the English texts the
    // string comparisons expect.
    void SetUp() override
    {
        ASSERT_TRUE(programFolder.ensureRuntimeFolders().ok());
        language.ApplyEnglishTexts();
    }

    // Zooms `text` and, while the window is open, does what the author does; an author who
    // leaves the window open fails the test.
    QString zoom(const QString& text, const std::function<void()>& author,
                 const QString& fontName = QStringLiteral("MS Sans Serif"), bool htmlPage = false)
    {
        // Queued before the call, the author's steps run once form.zoom has shown the window and
        // is handling events.
        QTimer::singleShot(0, &form, [this, author] {
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(pages()->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
            EXPECT_EQ(form.focusWidget(), memo()) << "the text has the focus";
            author();
            // Hiding the window lets zoom return, so a forgotten close fails this test instead of
            // stalling the run.
            if (form.isVisible()) {
                ADD_FAILURE() << "the zoom window is still open";
                form.hide();
            }
        });
        return form.zoom(text, fontName, htmlPage);
    }

    QPlainTextEdit* memo() { return form.findChild<QPlainTextEdit*>(QStringLiteral("RxRichMemo")); }
    QTabWidget* pages() { return form.findChild<QTabWidget*>(QStringLiteral("ZoomPageControl")); }
    QToolButton* button(const char* name)
    {
        return form.findChild<QToolButton*>(QLatin1String(name));
    }
    void type(const QString& text)
    {
        // insertPlainText works at the cursor, so moving it first makes this append.
        memo()->moveCursor(QTextCursor::End);
        memo()->insertPlainText(text);
    }
    void enter() { QTest::keyClick(memo(), Qt::Key_Return); }

    // Members are built in declaration order: the folder, the program folder inside it, the
    // prompter, the language that needs both, the dictionary choice, and last the form, which
    // takes all of them.
    QTemporaryDir folder;
    ProgramFolder programFolder{folder.path()};
    ScriptedPrompter prompter;
    InterfaceLanguage language{programFolder.ProgramDir(), prompter};
    SpellLanguageChoice spellLanguages{
        {InstalledDictionaries::language(QStringLiteral("en_US"), sptMSOffice)}};
    TZoomForm form{language, prompter, programFolder, spellLanguages};
};

TEST_F(ZoomFormTest, GivesTheEditedTextBackWithBlanksForLineBreaks)
{
    const QString result = zoom(QStringLiteral("first"), [this] {
        EXPECT_EQ(memo()->toPlainText(), QStringLiteral("first"));
        // Typing goes on behind the field's text.
        QTest::keyClicks(memo(), QStringLiteral(" line"));
        // LF, CRLF and the Unicode line separator each become one blank, as "second third fourth"
        // shows.
        type(QStringLiteral("\nsecond\r\nthird\u2028fourth"));
        enter();
    });
    EXPECT_EQ(result, QStringLiteral("first line second third fourth"));
    // The editor is left empty, so the next zoom starts from its own text.
    EXPECT_TRUE(memo()->toPlainText().isEmpty()) << "the editor is cleared after use";
    EXPECT_TRUE(prompter.prompts().isEmpty());
}

TEST_F(ZoomFormTest, EachWayOutClosesWithoutBreakingTheLine)
{
    const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_F2, Qt::Key_Escape};
    for (const Qt::Key key : keys) {
        const QString result = zoom(QStringLiteral("one"), [this, key] {
            memo()->moveCursor(QTextCursor::End);
            QTest::keyClick(memo(), key);
        });
        // The result equals the input, so none of these keys put a line break into the text.
        EXPECT_EQ(result, QStringLiteral("one")) << key;
    }
    const QString closedByFrame = zoom(QStringLiteral("two"), [this] { form.close(); });
    EXPECT_EQ(closedByFrame, QStringLiteral("two"));
}

TEST_F(ZoomFormTest, WarnsBeforeCharactersTheFieldCannotHoldAreLost)
{
    // Answers are used in order: No to the first warning, Yes to the second.
    prompter.thenAnswer(Prompter::Button::No).thenAnswer(Prompter::Button::Yes);
    const QString result = zoom(QStringLiteral("circle: "), [this] {
        type(QStringLiteral("2πr"));
        enter();
        EXPECT_TRUE(form.isVisible()) << "No keeps the window open";
        // A question beep, then the warning offering Yes and No.
        ASSERT_EQ(prompter.prompts().size(), 2);
        EXPECT_EQ(prompter.prompts()[0].type, ScriptedPrompter::Type::QuestionBeep);
        EXPECT_EQ(prompter.prompts()[1].kind, Prompter::Kind::Warning);
        EXPECT_EQ(prompter.prompts()[1].text, UnicodeWarning);
        EXPECT_EQ(prompter.prompts()[1].buttons, Prompter::Button::Yes | Prompter::Button::No);
        // Escape tries to close again and brings the second warning.
        QTest::keyClick(memo(), Qt::Key_Escape);
    });
    EXPECT_EQ(result, QStringLiteral("circle: 2?r")) << "Yes closes, and the letter is lost";
    EXPECT_EQ(prompter.messageTexts(), QStringList({UnicodeWarning, UnicodeWarning}));
}

TEST_F(ZoomFormTest, WarnsOnlyOfWhatTheFieldsFontCannotStore)
{
    const struct {
        const char* text;
        const char* fontName;
        const char* stored;
    } cases[] = {
        {"5 € – „ok“", "MS Sans Serif", "5 € – „ok“"},
        {"Ωμεγα ≠ ∞", "Symbol", "Ωμεγα ≠ ∞"},
        {"αβ", "", "??"},
    };
    // One Yes, for the only case that warns.
    prompter.thenAnswer(Prompter::Button::Yes);
    for (const auto& c : cases) {
        const QString result = zoom(
            QString::fromUtf8(c.text), [this] { enter(); }, QString::fromUtf8(c.fontName));
        EXPECT_EQ(result, QString::fromUtf8(c.stored)) << c.text;
    }
    EXPECT_EQ(prompter.messageTexts(), QStringList{UnicodeWarning})
        << "only the Greek letters in the normal font are lost";
}

TEST_F(ZoomFormTest, ConvertsToReferencesAndBack)
{
    prompter.thenAnswer(Prompter::Button::Yes);
    const QString kept = zoom(QStringLiteral("Grüße π"), [this] {
        // SpeedButton1 writes π as a reference and keeps ü and ß, which the field can store.
        button("SpeedButton1")->click();
        EXPECT_EQ(memo()->toPlainText(), QStringLiteral("Grüße &#960;"));
        enter();
        EXPECT_FALSE(form.isVisible()) << "references need no warning";
    });
    EXPECT_EQ(kept, QStringLiteral("Grüße &#960;"));
    EXPECT_TRUE(prompter.messageTexts().isEmpty());

    const QString lost = zoom(QStringLiteral("&#x3C0; and &#960"), [this] {
        // SpeedButton2 reads both the hex and the semicolon-less reference as π. The normal font
        // cannot store π, so closing warns.
        button("SpeedButton2")->click();
        EXPECT_EQ(memo()->toPlainText(), QStringLiteral("π and π"));
        enter();
    });
    EXPECT_EQ(lost, QStringLiteral("? and ?"));
    EXPECT_EQ(prompter.messageTexts(), QStringList{UnicodeWarning});
}

TEST_F(ZoomFormTest, AReferenceWithoutNumberLeavesNothingThatCutsTheFileShort)
{
    // The empty reference becomes character 0, which the returned text leaves out.
    const QString result = zoom(QStringLiteral("a&#;b"), [this] {
        button("SpeedButton2")->click();
        enter();
    });
    EXPECT_EQ(result, QStringLiteral("ab"));
}

TEST_F(ZoomFormTest, UndoAndRedoAreOfferedOnlyWhenPossible)
{
    // The second use shows that the first use's undo history does not carry over.
    for (int use = 0; use < 2; ++use) {
        zoom(QStringLiteral("π"), [this, use] {
            EXPECT_FALSE(button("ToolButton1")->isEnabled()) << "use " << use;
            EXPECT_FALSE(button("ToolButton3")->isEnabled()) << "use " << use;
            button("SpeedButton1")->click();
            EXPECT_TRUE(button("ToolButton1")->isEnabled());
            EXPECT_FALSE(button("ToolButton3")->isEnabled());
            button("ToolButton1")->click();
            EXPECT_EQ(memo()->toPlainText(), QStringLiteral("π")) << "a conversion is one step";
            EXPECT_FALSE(button("ToolButton1")->isEnabled());
            EXPECT_TRUE(button("ToolButton3")->isEnabled());
            button("ToolButton3")->click();
            EXPECT_EQ(memo()->toPlainText(), QStringLiteral("&#960;"));
            EXPECT_TRUE(button("ToolButton1")->isEnabled());
            EXPECT_FALSE(button("ToolButton3")->isEnabled());
            enter();
        });
    }
}

TEST_F(ZoomFormTest, PreviewsTheTextAsAPageInTheCodePage)
{
    // An older file is put at the preview path first, so the test sees it replaced.
    const QString preview = programFolder.TempDir() + QStringLiteral("temp.html");
    prompter.thenAnswer(Prompter::Button::Yes);
    Fixtures::writeFile(preview, "an older page");
    zoom(
        QStringLiteral("<!--html--><b>Grüße</b> &#960;"),
        [this, &preview] {
            ASSERT_TRUE(pages()->isTabVisible(1));
            type(QStringLiteral("\n<i>π</i>"));
            // Switching to the HTML tab writes the file and loads it into the browser.
            pages()->setCurrentIndex(1);
            QFile file(preview);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // Single bytes with CRLF after each line, the reference kept as written and the typed
            // π stored as "?".
            EXPECT_EQ(file.readAll(), QByteArray("<!--html--><b>Gr\xFC\xDF"
                                                 "e</b> &#960;\r\n<i>?</i>\r\n"));
            const auto* browser = form.findChild<QTextBrowser*>(QStringLiteral("ZoomWebBrowser"));
            EXPECT_EQ(browser->toPlainText().trimmed(), QStringLiteral("Grüße π ?"));
            // Escape brings the warning for π, which the scripted Yes accepts.
            QTest::keyClick(&form, Qt::Key_Escape);
        },
        QStringLiteral("MS Sans Serif"), true);

    zoom(QStringLiteral("plain"), [this] {
        // Without the HTML flag, the HTML tab stays hidden.
        EXPECT_FALSE(pages()->isTabVisible(1));
        enter();
    });
}

TEST_F(ZoomFormTest, SpellChecksInADialogThatTakesInputBesideTheWindow)
{
    const QString result = zoom(QStringLiteral("Thiss is a tesst"), [this] {
        QTest::keyClick(memo(), Qt::Key_F7);
        TSpellerDialog2* dialog =
            form.findChild<TSpellChecker*>(QStringLiteral("SpellChecker1"))->dialog();
        ASSERT_TRUE(dialog && dialog->isVisible());
        // A modal dialog would block the zoom window while it is open.
        EXPECT_FALSE(dialog->isModal());
        // Through the window system, which holds input back from a window that a modal one
        // blocks.
        const auto* change = dialog->findChild<QPushButton*>(QStringLiteral("ChangeButton"));
        // The click goes through the window system, which holds back input from a blocked window,
        // so it reaches Change only while nothing blocks the dialog.
        QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {},
                          change->mapTo(dialog, change->rect().center()));
        enter();
        EXPECT_FALSE(dialog->isVisible()) << "closing the window ends the check";
    });
    // Only the first misspelling was changed; the check ended before the second.
    EXPECT_FALSE(result.contains(QStringLiteral("Thiss"))) << result.toStdString();
    EXPECT_TRUE(result.endsWith(QStringLiteral(" is a tesst"))) << result.toStdString();
    EXPECT_TRUE(prompter.prompts().isEmpty()) << "a check cut short has no finish message";

    zoom(QStringLiteral("This is a test"), [this] {
        QTest::keyClick(memo(), Qt::Key_F7);
        // A text with no misspelling ends the check at once with the finish message.
        EXPECT_EQ(prompter.messageTexts(),
                  QStringList{QStringLiteral("Spell check is completed!")});
        enter();
    });
}

TEST_F(ZoomFormTest, TellsWhenThePreviewCannotBeWritten)
{
    // A file where the temporary folder should be.
    ASSERT_TRUE(QDir(programFolder.TempDir()).removeRecursively());
    // With the temporary folder gone and this file in its place, temp.html cannot be written.
    Fixtures::writeFile(programFolder.ProgramDir() + QStringLiteral("temp"), "in the way");
    zoom(
        QStringLiteral("<b>bold</b>"),
        [this] {
            pages()->setCurrentIndex(1);
            const auto* browser = form.findChild<QTextBrowser*>(QStringLiteral("ZoomWebBrowser"));
            // The browser stays empty when the file cannot be written.
            EXPECT_TRUE(browser->toPlainText().isEmpty());
            enter();
        },
        QStringLiteral("MS Sans Serif"), true);
    ASSERT_EQ(prompter.prompts().size(), 2);
    EXPECT_EQ(prompter.prompts()[0].type, ScriptedPrompter::Type::ErrorBeep);
    EXPECT_EQ(prompter.prompts()[1].kind, Prompter::Kind::Error);
    // The error text starts with the full path of temp.html and a CRLF.
    EXPECT_TRUE(prompter.prompts()[1].text.startsWith(programFolder.TempDir() +
                                                      QStringLiteral("temp.html\r\n")))
        << prompter.prompts()[1].text.toStdString();
}

TEST_F(ZoomFormTest, FollowsTheInterfaceLanguage)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Zoom"));
    EXPECT_EQ(pages()->tabText(0), QStringLiteral("TXT"));
    EXPECT_EQ(pages()->tabText(1), QStringLiteral("HTML"));
    EXPECT_EQ(memo()->toolTip(), QStringLiteral("F2 or ENTER to close"));
    EXPECT_EQ(button("SpeedButton1")->text(), QStringLiteral("Unicode --> Numeric"));
    EXPECT_EQ(button("SpeedButton1")->toolTip(), QStringLiteral("Unicode --> Numeric"));
    EXPECT_EQ(button("ToolButton1")->toolTip(), QStringLiteral("Undo"));
    EXPECT_EQ(button("ToolButton3")->toolTip(), QStringLiteral("Redo"));
    EXPECT_EQ(button("ToolButton4")->toolTip(), QStringLiteral("Spell check"));
    EXPECT_EQ(button("ToolButton4")->statusTip(), QStringLiteral("Spell check, shortcut: F7"));
    EXPECT_EQ(button("ToolButton5")->toolTip(),
              QStringLiteral("Spell checker's HTML recognition disabled"));

    // ToolButton5 toggles the spell checker's HTML recognition, and its tooltip follows the state.
    button("ToolButton5")->click();
    EXPECT_EQ(button("ToolButton5")->toolTip(),
              QStringLiteral("Spell checker's HTML recognition enabled"));
    const auto* checker = form.findChild<TSpellChecker*>(QStringLiteral("SpellChecker1"));
    EXPECT_EQ(checker->Caption, QStringLiteral("Language %s"));
    // German texts reach the open form at once, including the tooltip for the current state.
    language.ApplyGermanTexts();
    EXPECT_EQ(checker->FinishMessage, QStringLiteral("Rechtschreibeprüfung ist beendet!"));
    EXPECT_EQ(button("ToolButton5")->toolTip(),
              QStringLiteral("HTML-Erkennung für Rechtschreibeprüfung eingeschaltet"));
    EXPECT_EQ(memo()->toolTip(), QStringLiteral("Schliessen mit F2 oder ENTER"));
    EXPECT_EQ(button("ToolButton1")->toolTip(), QStringLiteral("Rückgängig"));
    EXPECT_EQ(button("SpeedButton2")->text(), QStringLiteral("Numeric --> Unicode"));
    EXPECT_EQ(form.property("helpContext").toInt(), 18);
}

} // namespace
