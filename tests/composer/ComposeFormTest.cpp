#include "InstalledDictionaries.h"
#include "ScriptedPrompter.h"
#include "composer/ZoomPort.h"
#include "composer/forms/TavoComposeForm.h"
#include "composer/forms/ZoomForm.h"
#include "languages/InterfaceLanguage.h"
#include "platform/AtomicFile.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsList.h"
#include "questionnaire/Questionnaire.h"
#include "spelling/SpellLanguageChoice.h"
#include "spelling/forms/SpellChecker.h"
#include "spelling/forms/SpellerDialog2.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The zoom window as a test drives it: records what it was given and gives back its answer.
class ScriptedZoom final : public ZoomPort {
public:
    // One record per zoom request, holding the three arguments exactly as the form passed them.
    struct Call {
        QString text;
        QString fontName;
        bool htmlPage = false;
    };
    // Kept in call order; tests check its size to count how often the form reached the zoom
    // window, for example still 2 after a request with no entry field focused.
    QList<Call> calls;
    // Returned by every call whatever the input, so after a zoom the field text must equal this
    // value; tests set it before the key or button that zooms.
    QString answer;

    // Records first and then answers, so a test can check both what went out and what came back
    // into the field.
    QString zoom(const QString& text, const QString& fontName, bool htmlPage) override
    {
        calls.append({text, fontName, htmlPage});
        return answer;
    }
};

// Members are built in declaration order: folder before programFolder, which takes its path, and
// context after everything it refers to. The area is declared last, so it is destroyed first and
// its sub-windows go before the objects their context points at.
class ComposeFormTest : public testing::Test {
protected:
    // Focus checks such as hasFocus only hold in an active window, so the area is shown and
    // activated before every test. The assertion stops the test if activation never happens.
    void SetUp() override
    {
        area.resize(900, 600);
        area.show();
        area.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    }
    void TearDown() override
    {
        // Deleting a sub-window sends it no close event, so no save question is raised here even
        // when a test leaves unsaved work behind.
        for (QMdiSubWindow* window : area.subWindowList())
            delete window;
        // Lists every prompt that arrived with no scripted answer, one per line, in the failure
        // message.
        EXPECT_TRUE(prompter.unscripted().isEmpty())
            << prompter.unscripted().join(u'\n').toStdString();
    }

    // Static open places the new form in the area; processing events lets layout and initial focus
    // settle before the test reads them.
    TTavoComposeForm* open()
    {
        TTavoComposeForm* form = TTavoComposeForm::open(area, context);
        QApplication::processEvents();
        return form;
    }

    // Searches all descendants by object name. A missing child is reported with its name as a
    // non-fatal failure, and the null result is still returned. T defaults to QLineEdit because
    // most lookups are entry fields.
    template <typename T = QLineEdit> static T* child(const QWidget* form, const char* name)
    {
        T* found = form->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void click(const QWidget* form, const char* name)
    {
        // Looks the child up as QAbstractButton, so the same helper clicks tool buttons, check
        // boxes and radio buttons.
        child<QAbstractButton>(form, name)->click();
    }
    // Types into a field as the author does, with the focus in it.
    static void type(const QWidget* form, const char* field, const QString& text)
    {
        QLineEdit* edit = child(form, field);
        // Focus is set first so the form's focus-dependent handling runs, and the text arrives as
        // individual key events rather than through setText.
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }
    // The font a field shows: "Symbol" where it shows its byte "a" as the Greek letter, "normal"
    // for the window's own font, else the family; "rtl" for right-to-left reading.
    static QString fontOf(const QWidget* form, const char* field)
    {
        // The Greek test comes first: a field whose byte "a" displays as "α" counts as Symbol
        // whatever its family. Otherwise a field that shares the window's family is "normal". For
        // example, a right-to-left field in the HebrewTH family yields "HebrewTH rtl".
        const QLineEdit* edit = child(form, field);
        QString shown = edit->text() == QString::fromUtf8("α")           ? QStringLiteral("Symbol")
                        : edit->font().family() == form->font().family() ? QStringLiteral("normal")
                                                                         : edit->font().family();
        if (edit->layoutDirection() == Qt::RightToLeft)
            shown += QStringLiteral(" rtl");
        return shown;
    }
    static QStringList answerFonts(const QWidget* form)
    {
        // The four answer fields, with duplicates removed, so a list of one item means all answers
        // show the same font, for example ("normal").
        QStringList fonts;
        for (const char* field : {"AntwortAEdit", "AntwortBEdit", "AntwortCEdit", "AntwortDEdit"})
            fonts.append(fontOf(form, field));
        fonts.removeDuplicates();
        return fonts;
    }

    // The temporary folder is removed with the fixture; every file a test writes is placed inside
    // it with filePath.
    QTemporaryDir folder;
    // The trailing slash is appended because ProgramFolder is given a folder prefix, not a bare
    // path.
    ProgramFolder programFolder{folder.path() + QLatin1Char('/')};
    ScriptedPrompter prompter;
    InterfaceLanguage language{programFolder.ProgramDir(), prompter};
    SettingsList settings;
    // One installed spell language, so spell checks run against the en_US dictionary only.
    SpellLanguageChoice spellLanguages{
        {InstalledDictionaries::language(QStringLiteral("en_US"), sptMSOffice)}};
    ScriptedZoom zoom;
    ComposerContext context{programFolder, language, prompter, settings, spellLanguages, zoom};
    QMdiArea area;
};

TEST_F(ComposeFormTest, AMaximisedWindowKeepsItsFieldsUnderItsTopLeftCorner)
{
    TTavoComposeForm* form = open();
    auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    ASSERT_NE(frame, nullptr);
    // The area is enlarged first so the maximised frame differs in size from the form's
    // ClientSize.
    area.resize(1200, 900);
    frame->showMaximized();
    QApplication::processEvents();
    // When maximised, the form sits at the frame's contents origin rather than drifting under the
    // frame's border.
    EXPECT_EQ(form->pos(), frame->contentsRect().topLeft());
    frame->showNormal();
    QApplication::processEvents();
    // Returning to normal restores exactly the form's fixed client size.
    EXPECT_EQ(form->size(), TTavoComposeForm::ClientSize);
}

TEST_F(ComposeFormTest, AFieldOfAHundredThousandCharactersIsKeptWhole)
{
    const QString path = folder.filePath(QStringLiteral("long.tve"));
    TQuestionnaire longLines = TQuestionnaire::NewQuestionnaire();
    // Each field holds 100000 single-byte characters, to show the fields impose no length limit on
    // load or save.
    longLines.SetField(1, TQuestionnaire::Question, QByteArray(100000, 'q'));
    longLines.SetField(1, TQuestionnaire::AnswerText, QByteArray(100000, 't'));
    longLines.StampVersion();
    ASSERT_TRUE(longLines.SaveToFile(path).ok());

    TTavoComposeForm* form = open();
    // The file choice is scripted before the click that asks for it.
    prompter.thenChooseFile(path);
    click(form, "OpenButton");
    EXPECT_EQ(child(form, "FrageEdit")->text().size(), 100000);
    // Typing a hint marks the document changed so Save does something. Save itself asks no file
    // name because the questionnaire came from a file; an unexpected prompt would be reported by
    // TearDown.
    type(form, "TipEdit", QStringLiteral("Hint"));
    click(form, "SaveButton");

    // The file is read back independently of the form, so the comparison is of the saved bytes and
    // not of what the form still shows.
    TQuestionnaire saved;
    ASSERT_TRUE(saved.LoadFromFile(path).ok());
    EXPECT_EQ(saved.GetField(1, TQuestionnaire::Question), QByteArray(100000, 'q'));
    EXPECT_EQ(saved.GetField(1, TQuestionnaire::AnswerText), QByteArray(100000, 't'));
    EXPECT_EQ(saved.GetField(1, TQuestionnaire::Hint), QByteArray("Hint"));
}

// A field longer than its box shows its beginning when a questionnaire is opened.
TEST_F(ComposeFormTest, LongFieldsShowTheirBeginning)
{
    const QString path = folder.filePath(QStringLiteral("long.tve"));
    TQuestionnaire longLines = TQuestionnaire::NewQuestionnaire();
    // "Beginning " is 10 bytes, plus 300 "x" and " end" is 4, which gives 314 bytes, far wider
    // than any field box.
    const QByteArray text = "Beginning " + QByteArray(300, 'x') + " end";
    longLines.SetTitle(text);
    longLines.SetAuthor(text);
    for (int field :
         {TQuestionnaire::Question, TQuestionnaire::AnswerA, TQuestionnaire::AnswerD,
          TQuestionnaire::AnswerText, TQuestionnaire::Hint, TQuestionnaire::ExplanationFile})
        longLines.SetField(1, field, text);
    longLines.StampVersion();
    ASSERT_TRUE(longLines.SaveToFile(path).ok());

    TTavoComposeForm* form = open();
    prompter.thenChooseFile(path);
    click(form, "OpenButton");
    for (const char* field : {"TitelEdit", "AutorEdit", "FrageEdit", "AntwortAEdit", "AntwortDEdit",
                              "RichtigtxtEdit", "TipEdit", "ErklaerungEdit"}) {
        EXPECT_EQ(child(form, field)->text().size(), text.size()) << field;
        // Cursor position 0 means the line edit is scrolled to the start of its text rather than
        // to its end.
        EXPECT_EQ(child(form, field)->cursorPosition(), 0) << field;
    }
}

TEST_F(ComposeFormTest, OpensOnANewQuestionnaire)
{
    TTavoComposeForm* form = open();
    // The window title, question count, spin-box limit and default marks of a freshly opened form
    // are checked before any interaction.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("XXX - Questionnaire compose"));
    EXPECT_EQ(child<QLabel>(form, "StaticText1")->text(),
              QStringLiteral(" Number of questions: 1"));
    EXPECT_EQ(child<QSpinBox>(form, "SpinEdit1")->maximum(), 10000);
    EXPECT_TRUE(child<QRadioButton>(form, "RadioButton5")->isChecked());
    EXPECT_TRUE(child<QToolButton>(form, "ToolButton10")->isChecked());
    // Save stays disabled until something changes; the HTML button stays disabled until a question
    // or answer field has the focus.
    EXPECT_FALSE(child<QToolButton>(form, "SaveButton")->isEnabled());
    EXPECT_FALSE(child<QToolButton>(form, "ToolButton26")->isEnabled());
    EXPECT_EQ(form->size(), TTavoComposeForm::ClientSize);
    EXPECT_TRUE(child(form, "TitelEdit")->hasFocus());

    // The Exit button closes the bar on the right.
    const QWidget* exit = child<QToolButton>(form, "ToolButton19");
    // The right edge of the Exit button, mapped into form coordinates, must lie within 16 pixels
    // of the form's right edge.
    EXPECT_GT(exit->mapTo(form, QPoint(exit->width(), 0)).x(), form->width() - 16);
}

// With the Greek, Hebrew or own font chosen, "-" typed in front of the title moves the font from
// the question to the answers at once, a second "-" puts it on both, and deleting them moves it
// back.
TEST_F(ComposeFormTest, TheTitleMarksMoveTheChosenFontAtOnce)
{
    // The own font is read when the form opens, so the setting is written before open.
    settings.setLine(SettingsList::OwnFont, QStringLiteral("Gentium"));
    TTavoComposeForm* form = open();
    // Each row gives the button that picks a font, the expected fontOf result, and the font name
    // the document then stores.
    const struct {
        const char* button;
        const char* font;
        const char* fontLine;
    } choices[] = {
        {"ToolButton11", "Symbol", "Symbol"},
        {"ToolButton12", "HebrewTH rtl", "HebrewTH"},
        {"ToolButton14", "Gentium", "Gentium"},
    };
    // Each field holds the byte "a", which a field in the Symbol font shows as alpha.
    for (const char* field :
         {"FrageEdit", "AntwortAEdit", "AntwortBEdit", "AntwortCEdit", "AntwortDEdit"})
        child(form, field)->setText(QStringLiteral("a"));
    const QString special = QStringLiteral("special");
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.button);
        click(form, choice.button);
        // "special" means the field must show the chosen font, anything else means the window's
        // own font. For example, placed("normal", "special") expects the question in the normal
        // font and all four answers in the chosen one.
        const auto placed = [&](const char* question, const char* answers) {
            const QString font = QLatin1String(choice.font);
            const QString normal = QStringLiteral("normal");
            EXPECT_EQ(fontOf(form, "FrageEdit"),
                      QLatin1String(question) == special ? font : normal);
            EXPECT_EQ(answerFonts(form),
                      QStringList(QLatin1String(answers) == special ? font : normal));
        };
        // With no mark in the title, the chosen font goes to the question alone.
        placed("special", "normal");
        EXPECT_EQ(form->editing().document().FontName(), QByteArray(choice.fontLine));
        QLineEdit* title = child(form, "TitelEdit");
        title->setFocus();
        // The cursor is put at position 0 so each "-" lands in front of the title, where the marks
        // are read.
        title->setCursorPosition(0);
        QTest::keyClick(title, Qt::Key_Minus);
        placed("normal", "special");
        QTest::keyClick(title, Qt::Key_Minus);
        placed("special", "special");
        // The cursor sits after both marks, so two Backspaces remove exactly the two "-"
        // characters.
        QTest::keyClick(title, Qt::Key_Backspace);
        QTest::keyClick(title, Qt::Key_Backspace);
        placed("special", "normal");
        // Title, author, correct-answer text, hint and explanation keep the window's font under
        // every choice.
        for (const char* other :
             {"TitelEdit", "AutorEdit", "RichtigtxtEdit", "TipEdit", "ErklaerungEdit"})
            EXPECT_EQ(child(form, other)->font().family(), form->font().family()) << other;
    }
    // Hebrew answers read from left to right again on the normal font.
    child(form, "TitelEdit")->setText(QStringLiteral("-Ivrit"));
    click(form, "ToolButton12");
    EXPECT_EQ(answerFonts(form), QStringList(QStringLiteral("HebrewTH rtl")));
    click(form, "ToolButton10");
    EXPECT_EQ(answerFonts(form), QStringList(QStringLiteral("normal")));
    EXPECT_EQ(fontOf(form, "FrageEdit"), QStringLiteral("normal"));
    // Choosing the normal font also resets the document's font name, and unlike typing this is not
    // counted as a change.
    EXPECT_EQ(form->editing().document().FontName(), QByteArray("MS Sans Serif"));
    EXPECT_FALSE(form->editing().isChanged()) << "a font choice is no change";
}

// A field in the Symbol font keeps the bytes of the file and shows them as Greek letters, also
// what the author types.
TEST_F(ComposeFormTest, SymbolFieldsShowAndStoreGreek)
{
    TTavoComposeForm* form = open();
    // "ab" is typed while the field is still normal, so switching to Symbol must only change how
    // the same bytes display.
    type(form, "FrageEdit", QStringLiteral("ab"));
    click(form, "ToolButton11");
    EXPECT_EQ(child(form, "FrageEdit")->text(), QString::fromUtf8("αβ"));
    // A Latin key typed into a Symbol field also displays as its Greek letter: "g" shows as "γ".
    type(form, "FrageEdit", QStringLiteral("g"));
    EXPECT_EQ(child(form, "FrageEdit")->text(), QString::fromUtf8("αβγ"));
    // Up moves to question 2, which writes the field into the document; the stored bytes stay
    // Latin, "abg".
    QTest::keyClick(child(form, "FrageEdit"), Qt::Key_Up);
    EXPECT_EQ(form->editing().document().GetField(1, TQuestionnaire::Question), QByteArray("abg"));
    click(form, "ToolButton10");
    // Down returns to question 1, now in the normal font, so the stored bytes show unchanged.
    QTest::keyClick(child(form, "FrageEdit"), Qt::Key_Down);
    EXPECT_EQ(child(form, "FrageEdit")->text(), QStringLiteral("abg"));
}

// Every byte of a Symbol field survives opening and saving, and a questionnaire only opened is
// closed without the save question.
TEST_F(ComposeFormTest, SymbolFieldsKeepEveryByte)
{
    QByteArray everyByte;
    // Bytes 1 to 255 except carriage return and line feed, so 253 bytes. Byte 0 is skipped by
    // starting at 1.
    for (int byte = 1; byte < 256; ++byte) {
        if (byte != '\r' && byte != '\n')
            everyByte.append(char(byte));
    }
    const QString path = folder.filePath(QStringLiteral("symbol.tve"));
    TQuestionnaire symbol = TQuestionnaire::NewQuestionnaire();
    // Two leading marks put the Symbol font on the question and the answers, so all three fields
    // below display through it.
    symbol.SetTitle("--Both");
    symbol.SetFontName("Symbol");
    for (int field : {TQuestionnaire::Question, TQuestionnaire::AnswerA, TQuestionnaire::AnswerD})
        symbol.SetField(1, field, everyByte);
    symbol.StampVersion();
    ASSERT_TRUE(symbol.SaveToFile(path).ok());
    // The file as TQuestionnaire itself wrote it, kept as the reference for the save through the
    // form.
    QByteArray written;
    ASSERT_TRUE(readWholeFile(path, written).ok());

    TTavoComposeForm* form = open();
    prompter.thenChooseFile(path);
    click(form, "OpenButton");
    EXPECT_TRUE(child(form, "FrageEdit")->text().contains(QString::fromUtf8("αβ")));
    // No answer is scripted, so a successful close shows the form asked nothing about saving.
    EXPECT_TRUE(area.subWindowList().first()->close()) << "only opened: nothing to save";

    form = open();
    prompter.thenChooseFile(path);
    click(form, "OpenButton");
    // Up and then Down carry every field from the form into the document and back, before Save
    // writes them.
    QTest::keyClick(child(form, "FrageEdit"), Qt::Key_Up);
    QTest::keyClick(child(form, "FrageEdit"), Qt::Key_Down);
    click(form, "SaveButton");
    QByteArray saved;
    ASSERT_TRUE(readWholeFile(path, saved).ok());
    // Only the first written.size() bytes of the saved file are compared against the reference.
    EXPECT_EQ(saved.left(written.size()), written);
}

TEST_F(ComposeFormTest, TheFontBoxChoosesTheOwnFont)
{
    TTavoComposeForm* form = open();
    auto* box = child<QComboBox>(form, "FontComboBox");
    // The font box needs at least two entries so that two different choices can be made.
    ASSERT_GE(box->count(), 2) << "needs two installed fonts";
    const auto choose = [box](int index) {
        // setCurrentIndex alone does not emit activated, which the form listens to, so the signal
        // is emitted by hand as a user pick would.
        box->setCurrentIndex(index);
        emit box->activated(index);
        return box->currentText();
    };
    const QString first = choose(0);
    EXPECT_EQ(form->ownFont(), first);
    // Picking in the box records the own font but does not apply it while another font button is
    // active.
    EXPECT_EQ(fontOf(form, "FrageEdit"), QStringLiteral("normal")) << "own font not chosen";
    click(form, "ToolButton14");
    EXPECT_EQ(fontOf(form, "FrageEdit"), first);
    const QString second = choose(1);
    // Once the own font is active, each new pick in the box is applied to the fields at once and
    // stored as the document's font name in Latin-1.
    EXPECT_EQ(fontOf(form, "FrageEdit"), second) << "applied again at once";
    EXPECT_EQ(form->editing().document().FontName(), second.toLatin1());
}

// The own font comes from settings line 0 and goes back there when the window closes.
TEST_F(ComposeFormTest, TheOwnFontIsKeptInTheSettings)
{
    // The first installed family, after FontChoice::familyNames, so the setting names a font the
    // box can actually select.
    const QString installed = FontChoice::familyNames(QFontDatabase::families()).value(0);
    ASSERT_FALSE(installed.isEmpty());
    settings.setLine(SettingsList::OwnFont, installed);
    TTavoComposeForm* form = open();
    EXPECT_EQ(form->ownFont(), installed);
    EXPECT_EQ(child<QComboBox>(form, "FontComboBox")->currentText(), installed);
    click(form, "ToolButton14");
    EXPECT_EQ(fontOf(form, "FrageEdit"), installed);
    auto* box = child<QComboBox>(form, "FontComboBox");
    // Whichever of the first two rows is not current, so the new pick really differs from the
    // stored font.
    const int other = box->currentIndex() == 0 ? 1 : 0;
    box->setCurrentIndex(other);
    emit box->activated(other);
    const QString chosen = box->currentText();
    // Closing the window writes the last pick back to the own-font line of the settings.
    area.subWindowList().first()->close();
    EXPECT_EQ(settings.line(SettingsList::OwnFont), chosen);
}

// With two composers open, the own font chosen last is kept in the settings, whichever window
// closes first; a window that chose none leaves it alone.
TEST_F(ComposeFormTest, TheOwnFontChosenLastSurvivesWhicheverWindowClosesFirst)
{
    const QStringList installed = FontChoice::familyNames(QFontDatabase::families());
    ASSERT_GE(installed.size(), 2) << "needs two installed fonts";
    // Selects a family by its text and emits activated by hand, returning the text the box then
    // shows.
    const auto choose = [](TTavoComposeForm* form, const QString& family) {
        auto* box = child<QComboBox>(form, "FontComboBox");
        box->setCurrentIndex(box->findText(family));
        emit box->activated(box->currentIndex());
        return box->currentText();
    };
    const struct {
        const char* what;
        bool firstChooses;
        bool firstClosesFirst;
    } cases[] = {
        {"the other chose none and closes last", false, false},
        {"the other chose earlier and closes last", true, false},
        {"the other chose earlier and closes first", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty own-font line, so the value checked below can only come
        // from this case's windows.
        settings.setLine(SettingsList::OwnFont, QString());
        TTavoComposeForm* first = open();
        TTavoComposeForm* second = open();
        if (c.firstChooses)
            choose(first, installed[0]);
        // The second window always picks last, so its family must be what survives in every case.
        const QString last = choose(second, installed[1]);
        QMdiSubWindow* firstFrame = qobject_cast<QMdiSubWindow*>(first->parentWidget());
        QMdiSubWindow* secondFrame = qobject_cast<QMdiSubWindow*>(second->parentWidget());
        ASSERT_TRUE(firstFrame && secondFrame);
        // The closing order follows the case, so the expected result is checked both when the last
        // chooser closes first and when it closes last.
        for (QMdiSubWindow* frame :
             c.firstClosesFirst ? QList{firstFrame, secondFrame} : QList{secondFrame, firstFrame})
            EXPECT_TRUE(frame->close());
        EXPECT_EQ(settings.line(SettingsList::OwnFont), last);
        // Posted deferred deletions are delivered so the windows closed above are gone before the
        // next case opens two more.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The font box names the installed families by their names alone, each once; an own font that is
// not installed shows by its name.
TEST_F(ComposeFormTest, TheFontBoxShowsFamilyNames)
{
    // A family name that no installed font carries, to see how the box shows an own font it cannot
    // select.
    settings.setLine(SettingsList::OwnFont, QStringLiteral("Not Installed Sans"));
    TTavoComposeForm* form = open();
    auto* box = child<QComboBox>(form, "FontComboBox");
    QStringList names;
    for (int row = 0; row < box->count(); ++row)
        names.append(box->itemText(row));
    EXPECT_FALSE(names.isEmpty());
    for (const QString& name : names)
        EXPECT_FALSE(name.contains(QLatin1String(" ["))) << name.toStdString();
    // A set of the names is as large as the list only when no name occurs twice.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    // An own font that is not in the list leaves no row selected, and its name is shown as the
    // placeholder instead.
    EXPECT_EQ(box->currentIndex(), -1);
    EXPECT_EQ(box->placeholderText(), QStringLiteral("Not Installed Sans"));
}

TEST_F(ComposeFormTest, TheHtmlButtonPutsTheMarkerInFrontAndTakesItAway)
{
    TTavoComposeForm* form = open();
    auto* button = child<QToolButton>(form, "ToolButton26");
    QLineEdit* question = child(form, "FrageEdit");
    // The HTML button is enabled only while a question or answer field has the focus, so the
    // question field is focused first.
    question->setFocus();
    ASSERT_TRUE(button->isEnabled());
    EXPECT_FALSE(button->isChecked());
    EXPECT_EQ(button->toolTip(), QStringLiteral("Insert unformatted text!"));
    button->click();
    EXPECT_EQ(question->text(), QStringLiteral("<!--html-->"));
    // The marker "<!--html-->" is 11 characters long, so the cursor is left directly after it.
    EXPECT_EQ(question->cursorPosition(), 11);
    EXPECT_EQ(button->toolTip(), QStringLiteral("HTML formatting"));
    EXPECT_EQ(button->statusTip(), QStringLiteral("Text may include HTML formatting and tags!"));
    // A second click removes the marker again, leaving the field empty.
    button->click();
    EXPECT_EQ(question->text(), QString());

    child(form, "AntwortBEdit")->setText(QStringLiteral("<!--HTML--><b>bold</b>"));
    // Moving the focus into a field re-reads its marker, here written in capitals, and checks the
    // button to match.
    child(form, "AntwortBEdit")->setFocus();
    EXPECT_TRUE(button->isChecked()) << "the marker in capitals";
    child(form, "TipEdit")->setFocus();
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(button->isChecked());
    // The button is forced on so the click can show that the hint field still never receives the
    // marker.
    button->setEnabled(true);
    button->click();
    EXPECT_EQ(child(form, "TipEdit")->text(), QString()) << "only question and answers";
}

// Up arrow goes to the next question, Down arrow to the one before; Page Up and Down step in
// the number box, Home and End go to the first and the last question.
TEST_F(ComposeFormTest, KeysMoveBetweenQuestions)
{
    TTavoComposeForm* form = open();
    auto* number = child<QSpinBox>(form, "SpinEdit1");
    // Typed into question 1, then Up moves to question 2, which starts empty and keeps the focus
    // in the question field.
    type(form, "FrageEdit", QStringLiteral("first"));
    QTest::keyClick(child(form, "FrageEdit"), Qt::Key_Up);
    EXPECT_EQ(number->value(), 2);
    EXPECT_EQ(child(form, "FrageEdit")->text(), QString());
    EXPECT_TRUE(child(form, "FrageEdit")->hasFocus());
    type(form, "AntwortAEdit", QStringLiteral("second"));
    // Up works from any field: from an answer it moves to question 3, and from the hint to
    // question 4, so four questions now exist.
    QTest::keyClick(child(form, "AntwortAEdit"), Qt::Key_Up);
    QTest::keyClick(child(form, "TipEdit"), Qt::Key_Up);
    EXPECT_EQ(number->value(), 4);
    EXPECT_EQ(child<QLabel>(form, "StaticText1")->text(),
              QStringLiteral(" Number of questions: 4"));
    // Two Downs lead from 4 back to 2, where the answer typed earlier is still in place.
    QTest::keyClick(child(form, "FrageEdit"), Qt::Key_Down);
    QTest::keyClick(child(form, "FrageEdit"), Qt::Key_Down);
    EXPECT_EQ(child(form, "AntwortAEdit")->text(), QStringLiteral("second"));

    // Page Down in a field does not step questions; it hands the focus to the number box.
    QTest::keyClick(child(form, "FrageEdit"), Qt::Key_PageDown);
    EXPECT_TRUE(number->hasFocus());
    QTest::keyClick(number, Qt::Key_Home);
    EXPECT_EQ(child(form, "FrageEdit")->text(), QStringLiteral("first"));
    QTest::keyClick(number, Qt::Key_End);
    EXPECT_EQ(number->value(), 4);
    QTest::keyClick(number, Qt::Key_PageDown);
    EXPECT_EQ(number->value(), 3);
    // Page Up is handled from a check box as well, stepping from 3 to 4.
    QTest::keyClick(child<QCheckBox>(form, "CheckBox2"), Qt::Key_PageUp);
    EXPECT_EQ(number->value(), 4);
    // SpeedButton2 goes to the first question and SpeedButton1 to the last, 4.
    click(form, "SpeedButton2");
    EXPECT_EQ(number->value(), 1);
    click(form, "SpeedButton1");
    EXPECT_EQ(number->value(), 4);
    EXPECT_EQ(form->editing().currentQuestion(), 4);
}

// A number typed into the question number box is taken whole when the author presses Return,
// leaves the box or steps with its arrows; no digit lands in a field.
TEST_F(ComposeFormTest, ANumberTypedIntoTheBoxIsTakenWhole)
{
    // Each case names how the typed number is taken, the action, and the question that must then
    // be current; the arrow case takes 12 and steps once more, to 13.
    const struct {
        const char* how;
        std::function<void(QSpinBox*)> take;
        int question;
    } cases[] = {
        {"Return", [](QSpinBox* box) { QTest::keyClick(box, Qt::Key_Return); }, 12},
        {"leaving the box",
         [](QSpinBox* box) {
             box->window()->findChild<QLineEdit*>(QStringLiteral("TipEdit"))->setFocus();
         },
         12},
        {"its arrow", [](QSpinBox* box) { QTest::keyClick(box, Qt::Key_Up); }, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        TTavoComposeForm* form = open();
        auto* number = child<QSpinBox>(form, "SpinEdit1");
        type(form, "FrageEdit", QStringLiteral("first"));
        // Two Ups reach question 3, which is given its own text to check nothing was lost on the
        // way to 12.
        QTest::keyClick(child(form, "FrageEdit"), Qt::Key_Up);
        QTest::keyClick(child(form, "FrageEdit"), Qt::Key_Up);
        type(form, "FrageEdit", QStringLiteral("third"));
        number->setFocus();
        number->selectAll();
        // Question 3 is current and the whole box is selected, so "12" replaces it. The typed
        // digits must not count as a jump until one of the actions below.
        QTest::keyClicks(number, QStringLiteral("12"));
        EXPECT_EQ(form->editing().currentQuestion(), 3) << "not taken while typed";
        EXPECT_EQ(child(form, "FrageEdit")->text(), QStringLiteral("third"));
        c.take(number);
        EXPECT_EQ(form->editing().currentQuestion(), c.question);
        EXPECT_EQ(number->value(), c.question);
        // Jumping past the end grows the questionnaire up to the target, filling the questions in
        // between with empty fields, as the loop checks.
        EXPECT_EQ(form->editing().document().QuestionCount(), c.question);
        for (int question = 1; question <= c.question; ++question)
            EXPECT_EQ(form->editing().document().GetField(question, TQuestionnaire::Question),
                      question == 1   ? QByteArray("first")
                      : question == 3 ? QByteArray("third")
                                      : QByteArray())
                << question;
        EXPECT_EQ(child(form, "FrageEdit")->text(), QString());
        // Deleted rather than closed, so the unsaved questions raise no save question between
        // cases.
        delete area.subWindowList().first();
    }
}

// The count display stays in the bar, whole, up to the last question number.
TEST_F(ComposeFormTest, TheCountStaysVisibleAtTenThousandQuestions)
{
    TTavoComposeForm* form = open();
    auto* count = child<QLabel>(form, "StaticText1");
    auto* bar = child<QToolBar>(form, "ToolBar2");
    // 10000 is the spin box's maximum. Returning to 1 keeps all 10000 questions, so the count text
    // never changes here.
    for (const int question : {10000, 1, 10000}) {
        child<QSpinBox>(form, "SpinEdit1")->setValue(question);
        QApplication::processEvents();
        EXPECT_EQ(count->text(), QStringLiteral(" Number of questions: 10000"));
        EXPECT_TRUE(count->isVisible()) << question;
        // The label must lie wholly inside its tool bar, and be at least as wide as its text so
        // nothing is cut off.
        EXPECT_TRUE(bar->rect().contains(count->geometry())) << question;
        EXPECT_GE(count->width(), count->fontMetrics().horizontalAdvance(count->text()))
            << question;
    }
}

// Page Up moves the focus from a field to the number box; there each further Page Up, and each
// arrow key, goes on to the next question and keeps the focus in the box.
TEST_F(ComposeFormTest, KeysInTheNumberBoxKeepTheFocusThere)
{
    TTavoComposeForm* form = open();
    auto* number = child<QSpinBox>(form, "SpinEdit1");
    type(form, "FrageEdit", QStringLiteral("first"));
    // Starting in the question field: the first Page Up only moves the focus to the box, staying
    // on 1. Each further key steps while the focus stays in the box, and End reaches 4 because
    // stepping created four questions.
    const struct {
        Qt::Key key;
        int question;
    } presses[] = {{Qt::Key_PageUp, 1}, {Qt::Key_PageUp, 2}, {Qt::Key_PageUp, 3},
                   {Qt::Key_Up, 4},     {Qt::Key_Down, 3},   {Qt::Key_PageDown, 2},
                   {Qt::Key_End, 4},    {Qt::Key_Home, 1}};
    for (const auto& press : presses) {
        // The key goes to whatever has the focus, so the first press reaches the question field
        // and the rest reach the number box.
        QTest::keyClick(QApplication::focusWidget(), press.key);
        EXPECT_TRUE(number->hasFocus()) << "key " << int(press.key);
        EXPECT_EQ(form->editing().currentQuestion(), press.question) << "key " << int(press.key);
    }
    // None of the keys typed anything into question 1.
    EXPECT_EQ(child(form, "FrageEdit")->text(), QStringLiteral("first"));
}

TEST_F(ComposeFormTest, TheCorrectAnswerMarksExcludeEachOther)
{
    TTavoComposeForm* form = open();
    auto* none = child<QRadioButton>(form, "RadioButton5");
    auto* b = child<QCheckBox>(form, "CheckBox2");
    auto* d = child<QCheckBox>(form, "CheckBox4");
    b->click();
    d->click();
    // Ticking any answer box clears the "none" mark, and the focus returns to the question field.
    EXPECT_FALSE(none->isChecked());
    EXPECT_TRUE(child(form, "FrageEdit")->hasFocus());
    none->click();
    EXPECT_TRUE(none->isChecked());
    EXPECT_FALSE(b->isChecked() || d->isChecked());
    // The "none" mark is a radio button, so clicking it again keeps it checked.
    none->click();
    EXPECT_TRUE(none->isChecked()) << "a second click keeps it";
    b->click();
    // Clicking B twice leaves no mark at all, neither "none" nor any answer, which is a separate
    // state from "none".
    b->click();
    EXPECT_FALSE(none->isChecked() || b->isChecked()) << "no mark at all";
    // Up writes the marks into the document, where no mark at all is stored as an empty answer
    // code.
    QTest::keyClick(child(form, "FrageEdit"), Qt::Key_Up);
    EXPECT_EQ(form->editing().document().GetField(1, TQuestionnaire::AnswerCode), QByteArray());
}

TEST_F(ComposeFormTest, ZoomEditsTheFocusedField)
{
    TTavoComposeForm* form = open();
    // Symbol is chosen, then "a" typed and the HTML marker added, so the field displays
    // "<!--html-->α".
    click(form, "ToolButton11");
    type(form, "FrageEdit", QStringLiteral("a"));
    click(form, "ToolButton26");
    zoom.answer = QString::fromUtf8("<!--html-->α β γ");
    // The zoom window receives the field as displayed, its font name and an HTML flag, which is
    // raised by the marker in a question field; its answer replaces the field text.
    QTest::keyClick(child(form, "FrageEdit"), Qt::Key_F2);
    ASSERT_EQ(zoom.calls.size(), 1);
    EXPECT_EQ(zoom.calls[0].text, QString::fromUtf8("<!--html-->α"));
    EXPECT_EQ(zoom.calls[0].fontName, QStringLiteral("Symbol"));
    EXPECT_TRUE(zoom.calls[0].htmlPage);
    EXPECT_EQ(child(form, "FrageEdit")->text(), QString::fromUtf8("<!--html-->α β γ"));

    child(form, "AutorEdit")->setFocus();
    zoom.answer = QStringLiteral("Kim");
    click(form, "ZoomToolButton");
    ASSERT_EQ(zoom.calls.size(), 2);
    // A field outside the question and answers goes to the zoom window in the normal font and
    // without the HTML flag.
    EXPECT_EQ(zoom.calls[1].fontName, QStringLiteral("MS Sans Serif"));
    EXPECT_FALSE(zoom.calls[1].htmlPage);
    EXPECT_EQ(child(form, "AutorEdit")->text(), QStringLiteral("Kim"));

    child<QSpinBox>(form, "SpinEdit1")->setFocus();
    click(form, "ZoomToolButton");
    // With the number box focused, no entry field is focused, so the button does not call the zoom
    // window at all.
    EXPECT_EQ(zoom.calls.size(), 2) << "no entry field focused";
}

// Three lines written in the zoom window come back into the field as one line with blanks.
TEST_F(ComposeFormTest, TheZoomWindowGivesItsLinesBackAsOneLine)
{
    TZoomForm zoomForm(language, prompter, programFolder, spellLanguages);
    const ComposerContext withZoomWindow{programFolder, language,       prompter,
                                         settings,      spellLanguages, zoomForm};
    TTavoComposeForm* form = TTavoComposeForm::open(area, withZoomWindow);
    type(form, "TipEdit", QStringLiteral("one"));
    // The F2 below does not return until the zoom window is finished, so the window is answered
    // from a zero-delay timer that runs while it is open.
    QTimer::singleShot(0, &zoomForm, [&zoomForm] {
        auto* memo = zoomForm.findChild<QPlainTextEdit*>(QStringLiteral("RxRichMemo"));
        ASSERT_NE(memo, nullptr);
        memo->moveCursor(QTextCursor::End);
        // Both a bare line feed and a carriage-return line feed are inserted, and both must come
        // back as single blanks.
        memo->insertPlainText(QStringLiteral("\ntwo\r\nthree"));
        // Return in the memo closes the zoom window and hands its text back, as the checks below
        // show.
        QTest::keyClick(memo, Qt::Key_Return);
    });
    QTest::keyClick(child(form, "TipEdit"), Qt::Key_F2);
    EXPECT_FALSE(zoomForm.isVisible());
    EXPECT_EQ(child(form, "TipEdit")->text(), QStringLiteral("one two three"));
}

// Characters a questionnaire cannot hold, once the author lets them go, show in the fields as the
// file holds them.
TEST_F(ComposeFormTest, FieldsShowWhatIsSavedAfterTheUnicodeWarning)
{
    TTavoComposeForm* form = open();
    child(form, "TitelEdit")->insert(QString::fromUtf8("Тест"));
    child(form, "FrageEdit")->insert(QString::fromUtf8("Вопрос 1"));
    const QString file = folder.filePath(QStringLiteral("cyrillic.tve"));
    // Answers are scripted in the order the prompts come: Yes to the warning about unsupported
    // characters, then the file to save to.
    prompter.thenAnswer(Prompter::Button::Yes).thenChooseFile(file);
    click(form, "SaveButton");
    EXPECT_EQ(child(form, "TitelEdit")->text(), QStringLiteral("????"));
    EXPECT_EQ(child(form, "FrageEdit")->text(), QStringLiteral("?????? 1"));
    TQuestionnaire saved;
    ASSERT_TRUE(saved.LoadFromFile(file).ok());
    EXPECT_EQ(saved.Title(), QByteArray("????"));
    EXPECT_EQ(saved.GetField(1, TQuestionnaire::Question), QByteArray("?????? 1"));
}

TEST_F(ComposeFormTest, UndoFollowsTheFocusedField)
{
    TTavoComposeForm* form = open();
    // The undo button reflects only the focused field: enabled after typing in the hint, disabled
    // once the untouched question field has the focus.
    auto* undo = child<QToolButton>(form, "ToolButton21");
    type(form, "TipEdit", QStringLiteral("x"));
    EXPECT_TRUE(undo->isEnabled());
    child(form, "FrageEdit")->setFocus();
    EXPECT_FALSE(undo->isEnabled());
    type(form, "FrageEdit", QStringLiteral("y"));
    // F3 undoes in the focused field only, so the hint keeps its text.
    QTest::keyClick(child(form, "FrageEdit"), Qt::Key_F3);
    EXPECT_EQ(child(form, "FrageEdit")->text(), QString());
    EXPECT_EQ(child(form, "TipEdit")->text(), QStringLiteral("x"));
}

// A question copied in one composer and pasted in another shows all ten fields there.
TEST_F(ComposeFormTest, CopyAndPasteCarryAWholeQuestionBetweenWindows)
{
    TTavoComposeForm* from = open();
    const char* fields[] = {"FrageEdit",    "AntwortAEdit",   "AntwortBEdit", "AntwortCEdit",
                            "AntwortDEdit", "RichtigtxtEdit", "TipEdit",      "ErklaerungEdit"};
    for (const char* field : fields) {
        // Each field gets its own name plus a non-ASCII character, so a swapped or mis-encoded
        // field shows up in the comparison.
        type(from, field, QLatin1String(field));
        child(from, field)->insert(QStringLiteral(" ä"));
    }
    click(from, "CheckBox2");
    click(from, "CheckBox4");
    click(from, "Reihenfolge");
    click(from, "ToolButton5");
    // The copied question on the clipboard ends in a carriage-return line feed.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("\r\n")));

    TTavoComposeForm* to = open();
    ASSERT_NE(to, from);
    click(to, "ToolButton18");
    for (const char* field : fields)
        EXPECT_EQ(child(to, field)->text(), QLatin1String(field) + QStringLiteral(" ä"));
    EXPECT_FALSE(child<QRadioButton>(to, "RadioButton5")->isChecked());
    // The answer marks B and D, the cleared "none" mark and the Reihenfolge box travel along with
    // the texts.
    EXPECT_EQ(QList<bool>({child<QCheckBox>(to, "CheckBox1")->isChecked(),
                           child<QCheckBox>(to, "CheckBox2")->isChecked(),
                           child<QCheckBox>(to, "CheckBox3")->isChecked(),
                           child<QCheckBox>(to, "CheckBox4")->isChecked()}),
              QList<bool>({false, true, false, true}));
    EXPECT_TRUE(child<QCheckBox>(to, "Reihenfolge")->isChecked());

    // Text that is not a copied question leaves the fields untouched when pasted.
    QGuiApplication::clipboard()->setText(QStringLiteral("1\r\n2\r\n3"));
    click(from, "ToolButton18");
    EXPECT_EQ(child(from, "FrageEdit")->text(), QStringLiteral("FrageEdit ä"));
}

// Answers the spell checker's dialog each time it asks, by the button that `answer` names for the
// how-manieth question it is, until the check ends.
void answerSpellDialogs(TTavoComposeForm* form, std::function<const char*(int)> answer)
{
    // The timer belongs to the form, so it stops and is deleted with the form.
    auto* timer = new QTimer(form);
    // Shared so every run of the lambda, which may not change its own copies, counts on the same
    // number; the first dialog sees 1.
    auto asked = std::make_shared<int>(0);
    auto* checker = form->findChild<TSpellChecker*>(QStringLiteral("SpellChecker1"));
    QObject::connect(timer, &QTimer::timeout, form, [checker, answer, asked] {
        // Polled every 5 ms; a run with no visible dialog does nothing, so the same dialog is
        // answered only once it is shown.
        TSpellerDialog2* dialog = checker->dialog();
        if (dialog && dialog->isVisible())
            dialog->findChild<QPushButton*>(QLatin1String(answer(++*asked)))->click();
    });
    timer->start(5);
}

// With "Answers only" and without "Hint etc.", the check reads and changes the answers only.
TEST_F(ComposeFormTest, SpellCheckOfTheQuestionKeepsToTheChosenTexts)
{
    TTavoComposeForm* form = open();
    const struct {
        const char* field;
        const char* text;
    } fields[] = {{"FrageEdit", "Whatt"},
                  {"AntwortAEdit", "Parris"},
                  {"RichtigtxtEdit", "Welll"},
                  {"TipEdit", "Frenchh"}};
    for (const auto& field : fields)
        child(form, field.field)->setText(QLatin1String(field.text));
    // Answers1 chooses the answers-only scope, and Hint1 unticks the hint group, which starts
    // ticked.
    form->findChild<QAction*>(QStringLiteral("Answers1"))->trigger();
    form->findChild<QAction*>(QStringLiteral("Hint1"))->trigger();
    answerSpellDialogs(form, [](int) { return "ChangeButton"; });
    child(form, "FrageEdit")->setFocus();
    QTest::keyClick(child(form, "FrageEdit"), Qt::Key_F7);
    // The change button takes the checker's suggestion, so "Parris" becomes "Paris" while every
    // other misspelling stays as it was.
    EXPECT_EQ(child(form, "AntwortAEdit")->text(), QStringLiteral("Paris"));
    EXPECT_EQ(child(form, "FrageEdit")->text(), QStringLiteral("Whatt"));
    EXPECT_EQ(child(form, "RichtigtxtEdit")->text(), QStringLiteral("Welll"));
    EXPECT_EQ(child(form, "TipEdit")->text(), QStringLiteral("Frenchh"));
    // The finish message is shown once when a check runs to its end.
    EXPECT_EQ(prompter.messageTexts(), QStringList(QStringLiteral("Spell check is completed!")));
}

// The whole questionnaire is checked from the last question to the first; cancelled in question
// 3 of 5, the check leaves question 3 on screen and shows no finish message.
TEST_F(ComposeFormTest, WholeSpellCheckCancelledStaysOnItsQuestion)
{
    TTavoComposeForm* form = open();
    auto* number = child<QSpinBox>(form, "SpinEdit1");
    // Setting the number moves to each question in turn, creating it, before its text is written.
    for (int question = 1; question <= 5; ++question) {
        number->setValue(question);
        child(form, "FrageEdit")->setText(QStringLiteral("Questionn %1").arg(question));
    }
    QStringList asked;
    // Records the question on screen each time the dialog appears, then skips twice and cancels on
    // the third appearance.
    answerSpellDialogs(form, [&](int times) {
        asked.append(child(form, "FrageEdit")->text());
        return times < 3 ? "SkipButton" : "CancelButton";
    });
    click(form, "ToolButton29");
    EXPECT_EQ(asked, QStringList({QStringLiteral("Questionn 5"), QStringLiteral("Questionn 4"),
                                  QStringLiteral("Questionn 3")}));
    // The cancelled check leaves question 3 current instead of returning to the question where it
    // started.
    EXPECT_EQ(number->value(), 3);
    EXPECT_EQ(child(form, "FrageEdit")->text(), QStringLiteral("Questionn 3"));
    EXPECT_TRUE(prompter.messageTexts().isEmpty());
}

TEST_F(ComposeFormTest, HtmlRecognitionOfTheSpellCheckerFollowsItsButton)
{
    TTavoComposeForm* form = open();
    auto* button = child<QToolButton>(form, "ToolButton25");
    const auto* checker = form->findChild<TSpellChecker*>(QStringLiteral("SpellChecker1"));
    EXPECT_EQ(button->toolTip(), QStringLiteral("Spell checker's HTML recognition disabled"));
    // The button's checked state is copied into the checker's HTMLSupport flag, and its tooltip is
    // updated to match.
    button->click();
    EXPECT_TRUE(checker->HTMLSupport);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Spell checker's HTML recognition enabled"));
    button->click();
    EXPECT_FALSE(checker->HTMLSupport);
}

// A spelling correction and the HTML formatting button change the text: Save is available at once.
TEST_F(ComposeFormTest, EveryChangeEnablesSave)
{
    const QString file = folder.filePath(QStringLiteral("spelling.tve"));
    // The questionnaire is saved with a misspelling so the form opens it unchanged, with Save
    // disabled.
    TQuestionnaire questionnaire = TQuestionnaire::NewQuestionnaire();
    questionnaire.SetField(1, TQuestionnaire::Question, "Whatt is it?");
    questionnaire.StampVersion();
    ASSERT_TRUE(questionnaire.SaveToFile(file).ok());
    const struct {
        const char* change;
        std::function<void(TTavoComposeForm*)> make;
        const char* question;
    } changes[] = {
        {"a spelling correction",
         [](TTavoComposeForm* form) {
             answerSpellDialogs(form, [](int) { return "ChangeButton"; });
             QTest::keyClick(child(form, "FrageEdit"), Qt::Key_F7);
         },
         "Watt is it?"},
        {"the HTML formatting button", [](TTavoComposeForm* form) { click(form, "ToolButton26"); },
         "<!--html-->Whatt is it?"},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        // A fresh prompter per case, so the file choice scripted below is the only answer waiting.
        prompter = ScriptedPrompter();
        area.activateWindow();
        // The area is made active again before each case, so focus checks keep working.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
        TTavoComposeForm* form = open();
        prompter.thenChooseFile(file);
        click(form, "OpenButton");
        auto* save = child<QToolButton>(form, "SaveButton");
        ASSERT_FALSE(save->isEnabled());
        child(form, "FrageEdit")->setFocus();
        c.make(form);
        // Each change must show in the field and enable Save at once, without leaving the field
        // first.
        EXPECT_EQ(child(form, "FrageEdit")->text(), QLatin1String(c.question));
        EXPECT_TRUE(save->isEnabled());
        // Deleted without a close event, so the unsaved change raises no question between cases.
        delete area.subWindowList().first();
    }
}

// The texts that follow a state follow the interface language as well.
TEST_F(ComposeFormTest, CaptionCountAndStateHintsFollowTheLanguage)
{
    TTavoComposeForm* form = open();
    // Switching the language updates the texts of the window already open, including those that
    // depend on its state.
    language.ApplyGermanTexts();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("XXX - Questionnaire erzeugen"));
    EXPECT_EQ(child<QLabel>(form, "StaticText1")->text(),
              QStringLiteral(" Anzahl Fragen total: 1"));
    EXPECT_EQ(child<QToolButton>(form, "ToolButton26")->toolTip(),
              QStringLiteral("Text unformatiert einfügen!"));
    EXPECT_EQ(form->findChild<TSpellChecker*>(QStringLiteral("SpellChecker1"))->FinishMessage,
              QStringLiteral("Rechtschreibeprüfung ist beendet!"));
}

TEST_F(ComposeFormTest, SpellScopeFallsBackToAll)
{
    TTavoComposeForm* form = open();
    auto* all = form->findChild<QAction*>(QStringLiteral("All1"));
    auto* questions = form->findChild<QAction*>(QStringLiteral("Questions1"));
    auto* hint = form->findChild<QAction*>(QStringLiteral("Hint1"));
    ASSERT_TRUE(all && questions && hint);
    // All and the hint group start ticked.
    EXPECT_TRUE(all->isChecked());
    EXPECT_TRUE(hint->isChecked());
    questions->trigger();
    // Choosing a single scope unticks All.
    EXPECT_TRUE(questions->isChecked());
    EXPECT_FALSE(all->isChecked());
    questions->trigger();
    EXPECT_FALSE(questions->isChecked());
    // With no scope left ticked, the form falls back to All.
    EXPECT_TRUE(all->isChecked()) << "none checked gives All";
    hint->trigger();
    // The hint group is separate from the scope: unticking it leaves All as it was.
    EXPECT_FALSE(hint->isChecked());
    EXPECT_TRUE(all->isChecked());
}

// Closing asks before unsaved work is lost; Cancel keeps the window open.
TEST_F(ComposeFormTest, ClosingAsksToSaveAndCancelKeepsTheWindow)
{
    TTavoComposeForm* form = open();
    type(form, "FrageEdit", QStringLiteral("work"));
    // Up writes the typed text into the document, so closing now has unsaved work to ask about.
    QTest::keyClick(child(form, "FrageEdit"), Qt::Key_Up);
    prompter.thenAnswer(Prompter::Button::Cancel);
    QMdiSubWindow* frame = area.subWindowList().first();
    // Cancel answers the save question and keeps the window open, so close returns false.
    EXPECT_FALSE(frame->close());
    EXPECT_EQ(
        prompter.messageTexts(),
        QStringList(QStringLiteral("The file XXX has been changed. Do you want to save it?")));
    prompter.thenAnswer(Prompter::Button::No);
    // No discards the work, and the Exit button closes the window without saving.
    click(form, "ToolButton19");
    // The closed window is removed by a deferred deletion, which is delivered here before the area
    // is checked to be empty.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

} // namespace
