/*
 * Drives the spell-check dialog end to end through its widgets, as a user would. The CheckerTest
 * fixture builds one checker over interface texts, a scripted prompter and a temporary user
 * folder, and sets English texts and an en_US dictionary. Its helpers find dialog children by
 * object name to read the headline, the marked context and the suggestions, to pick a suggestion
 * and to press buttons. Each test fills a text control, calls SpellCheckControl, clicks through
 * the dialog, then checks the control's text, the emitted signals and the prompter's messages.
 * Parameterised suites cover refused starts and typing beside an open dialog, and two tests check
 * that language combo boxes share one choice and drive a checker.
 */
#include "spelling/forms/SpellChecker.h"

#include "InstalledDictionaries.h"
#include "ScriptedPrompter.h"
#include "languages/InterfaceTexts.h"
#include "spelling/SpellLanguageChoice.h"
#include "spelling/forms/SpellLanguageComboBox.h"
#include "spelling/forms/SpellerDialog2.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class CheckerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // English texts let the tests compare headlines and button captions with English strings;
        // a test may apply another column afterwards, as the German test does.
        texts.applyBuiltIn(TextTable::Column::English);
        checker.FinishMessage = QStringLiteral("Spell check is completed!");
        // The %s takes the language's name, so the en_US dictionary gives the title "Language
        // English (United States)".
        checker.Caption = QStringLiteral("Language %s");
        // Every test starts on the en_US MS Office dictionary unless it calls use again.
        use(QStringLiteral("en_US"), sptMSOffice);
    }

    // Stores the dictionary in the fixture member and passes its address, so the checker reads the
    // same object that tests later alter, as the refusal cases do with its file paths.
    void use(const QString& flag, TSpellerType type)
    {
        language = InstalledDictionaries::language(flag, type);
        checker.setLanguage(&language);
    }

    // Dereferences without a check, so call it only after SpellCheckControl has made the dialog.
    TSpellerDialog2& dialog() { return *checker.dialog(); }
    QPushButton* button(const char* name)
    {
        return dialog().findChild<QPushButton*>(QLatin1String(name));
    }
    // findChild gives null for an unknown object name, and this would crash, so the names here
    // must match the dialog's widgets.
    QString headline() { return dialog().findChild<QLabel*>(QStringLiteral("InfoMsg"))->text(); }
    QString marked()
    {
        return dialog().findChild<QTextEdit*>(QStringLiteral("Misspelling"))->toPlainText();
    }
    QStringList variants()
    {
        QStringList all;
        const auto* list = dialog().findChild<QListWidget*>(QStringLiteral("Variants"));
        // Copies the items in display order, so value(1) is the second suggestion shown.
        for (int i = 0; i < list->count(); ++i)
            all.append(list->item(i)->text());
        return all;
    }
    void choose(const QString& suggestion)
    {
        auto* list = dialog().findChild<QListWidget*>(QStringLiteral("Variants"));
        const QList<QListWidgetItem*> found = list->findItems(suggestion, Qt::MatchExactly);
        // An ASSERT inside a void helper ends only the helper, not the test that called it.
        ASSERT_FALSE(found.isEmpty()) << suggestion.toStdString();
        list->setCurrentItem(found.first());
    }
    void click(const char* name)
    {
        QPushButton* b = button(name);
        ASSERT_NE(b, nullptr) << name;
        // QPushButton::click also fires on hidden or disabled buttons, so this check is what makes
        // a test fail when the dialog does not offer the button.
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name;
        b->click();
    }

    QTemporaryDir userFolder;
    InterfaceTexts texts;
    ScriptedPrompter prompter;
    // Members are built in declaration order, so userFolder, texts and prompter exist before the
    // checker takes them.
    TSpellChecker checker{texts, prompter, userFolder.path()};
    TSpellListObj language;
};

TEST_F(CheckerTest, CorrectsAPlainTextControlAsOneUndoStep)
{
    QPlainTextEdit edit;
    edit.setPlainText(QStringLiteral("Teh cat sat on teh mat and teh hat. Jumpd."));
    QSignalSpy finished(&checker, &TSpellChecker::OnFinished);
    QSignalSpy changes(&checker, &TSpellChecker::OnChangeText);
    checker.SpellCheckControl(&edit);

    ASSERT_NE(checker.dialog(), nullptr);
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_EQ(dialog().windowTitle(), QStringLiteral("Language English (United States)"));
    EXPECT_EQ(headline(), QStringLiteral("Unknown word"));
    // The text is one line, so the marked context is the whole text.
    EXPECT_EQ(marked(), edit.toPlainText());
    EXPECT_TRUE(variants().contains(QStringLiteral("The")));
    EXPECT_EQ(button("ChangeButton")->text(), QStringLiteral("&Change"));
    // Delete is shown only for a repeated word.
    EXPECT_FALSE(button("DeleteButton")->isVisible());
    choose(QStringLiteral("The"));
    // Order of the words asked: "Teh" is changed alone, then Change All fixes both remaining
    // "teh", then "Jumpd" is changed by keys.
    click("ChangeButton");
    choose(QStringLiteral("the"));
    click("ChangeAllButton");
    // The keys are with the suggestions: a Down and Enter change to the second one.
    auto* variantsList = dialog().findChild<QListWidget*>(QStringLiteral("Variants"));
    // Change All must leave focus on the suggestions for the key presses below to reach them.
    ASSERT_EQ(dialog().focusWidget(), variantsList);
    const QString second = variants().value(1);
    ASSERT_FALSE(second.isEmpty());
    QTest::keyClick(variantsList, Qt::Key_Down);
    QTest::keyClick(variantsList, Qt::Key_Return);

    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(edit.toPlainText(),
              QStringLiteral("The cat sat on the mat and the hat. ") + second + QLatin1Char('.'));
    EXPECT_EQ(finished.count(), 1);
    // Three changes for four words: Change All emits once although it replaces two words.
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(prompter.messageTexts(), QStringList{QStringLiteral("Spell check is completed!")});
    // One undo takes back all four replacements, so the corrections form a single undo step.
    edit.undo();
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("Teh cat sat on teh mat and teh hat. Jumpd."));
}

TEST_F(CheckerTest, CancelKeepsWhatWasCorrectedAndShowsNoMessage)
{
    QTextEdit edit;
    edit.setHtml(QStringLiteral("<p>One <i>wrod</i> and zorp and more.</p>"));
    QStringList events;
    QObject::connect(&checker, &TSpellChecker::OnCancel,
                     [&] { events << QStringLiteral("cancel"); });
    QObject::connect(&checker, &TSpellChecker::OnFinished,
                     [&] { events << QStringLiteral("finished"); });
    checker.SpellCheckControl(&edit);
    choose(QStringLiteral("word"));
    click("ChangeButton");
    EXPECT_EQ(headline(), QStringLiteral("Unknown word"));
    click("CancelButton");
    EXPECT_EQ(events, QStringList({QStringLiteral("cancel"), QStringLiteral("finished")}));
    // Cancel keeps the change made before it and skips "zorp" and the rest.
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("One word and zorp and more."));
    EXPECT_TRUE(prompter.messageTexts().isEmpty());
    QTextCursor cursor(edit.document());
    // A cursor's charFormat is that of the character before it, here the "o" of "word", so the
    // italic format survived the replacement.
    cursor.setPosition(6);
    EXPECT_TRUE(cursor.charFormat().fontItalic());
}

TEST_F(CheckerTest, SkipAddAndDeleteARepeatedWord)
{
    // Enables the repeated-word check that brings up "is is".
    checker.Options |= spoFindRepeatWord;
    checker.ShowFinishMessage = false;
    QPlainTextEdit edit;
    edit.setPlainText(QStringLiteral("Zorpel is is fine, zorpel. Blurfo and Blurfo."));
    checker.SpellCheckControl(&edit);
    EXPECT_EQ(marked(), edit.toPlainText());
    // Skip passes this one occurrence only; Skip All below passes "zorpel" for the rest of the
    // run.
    click("SkipButton"); // Zorpel
    EXPECT_EQ(headline(), QStringLiteral("Repeated word"));
    EXPECT_TRUE(button("DeleteButton")->isVisible());
    EXPECT_FALSE(button("ChangeButton")->isVisible());
    click("DeleteButton");
    click("SkipAllButton"); // zorpel
    // Add puts "Blurfo" into the user dictionary, so its second occurrence is not asked and the
    // run ends.
    click("AddButton");     // Blurfo; the second one passes
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("Zorpel is fine, zorpel. Blurfo and Blurfo."));
    EXPECT_TRUE(prompter.messageTexts().isEmpty());

    // The added word is known to a checker started afresh; the skipped one is not.
    TSpellChecker restarted(texts, prompter, userFolder.path());
    restarted.setLanguage(&language);
    restarted.ShowFinishMessage = false;
    QPlainTextEdit again;
    again.setPlainText(QStringLiteral("Blurfo zorpel"));
    restarted.SpellCheckControl(&again);
    ASSERT_NE(restarted.dialog(), nullptr);
    EXPECT_TRUE(restarted.dialog()->isVisible());
    EXPECT_TRUE(restarted.dialog()
                    ->findChild<QTextEdit*>(QStringLiteral("Misspelling"))
                    ->toPlainText()
                    .contains(QStringLiteral("zorpel")));
}

TEST_F(CheckerTest, EditedContextReplacesTheLineAndUndoEditRestoresIt)
{
    checker.ShowFinishMessage = false;
    QPlainTextEdit edit;
    edit.setPlainText(QStringLiteral("First line.\nA wrod here.\nLast."));
    checker.SpellCheckControl(&edit);
    auto* box = dialog().findChild<QTextEdit*>(QStringLiteral("Misspelling"));
    // The context box shows only the line that holds the unknown word.
    EXPECT_EQ(box->toPlainText(), QStringLiteral("A wrod here."));
    EXPECT_FALSE(button("UndoEditButton")->isVisible());
    box->setPlainText(QStringLiteral("Something else"));
    // Editing the context offers Undo edit, which restores the line as first shown.
    EXPECT_TRUE(button("UndoEditButton")->isVisible());
    click("UndoEditButton");
    EXPECT_EQ(box->toPlainText(), QStringLiteral("A wrod here."));
    box->setPlainText(QStringLiteral("A word here, really."));
    // Change with an edited context replaces the whole line in the control.
    click("ChangeButton");
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("First line.\nA word here, really.\nLast."));
}

TEST_F(CheckerTest, ChecksFromTheSelectionOnly)
{
    checker.ShowFinishMessage = false;
    QPlainTextEdit edit;
    edit.setPlainText(QStringLiteral("aaf bbf ccf ddf"));
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(5);
    // Selects positions 5 to 9, from inside "bbf" into "ccf"; the test expects both whole words to
    // be asked and "aaf" and "ddf" not.
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    QStringList asked;
    // The second and third arguments are taken as position and length in the control's text.
    QObject::connect(&checker, &TSpellChecker::OnMisspelling, [&](int, int position, int length) {
        asked << edit.toPlainText().mid(position, length);
    });
    checker.SpellCheckControl(&edit);
    click("SkipButton");
    click("SkipButton");
    EXPECT_EQ(asked, QStringList({QStringLiteral("bbf"), QStringLiteral("ccf")}));
    EXPECT_FALSE(dialog().isVisible());
}

TEST_F(CheckerTest, GermanISpellCorrectsUmlauts)
{
    // An ISpell dictionary, so the umlauts in the suggestion and the text must come through its
    // charset intact.
    use(QStringLiteral("ngerman"), sptISpell);
    checker.ShowFinishMessage = false;
    QPlainTextEdit edit;
    edit.setPlainText(QStringLiteral("Das Mädchenn geht über die Straße."));
    checker.SpellCheckControl(&edit);
    EXPECT_EQ(dialog().windowTitle(), QStringLiteral("Language German (Germany)"));
    choose(QStringLiteral("Mädchen"));
    click("ChangeButton");
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("Das Mädchen geht über die Straße."));
}

TEST_F(CheckerTest, GermanTextsWhenGermanIsApplied)
{
    // Applied after SetUp, before the dialog exists, so the dialog's texts come out in German.
    texts.applyBuiltIn(TextTable::Column::German);
    QPlainTextEdit edit;
    edit.setPlainText(QStringLiteral("zorpel"));
    checker.SpellCheckControl(&edit);
    EXPECT_EQ(headline(), QStringLiteral("Unbekanntes Wort"));
    EXPECT_EQ(button("SkipAllButton")->text(), QStringLiteral("Alle ü&berspringen"));
    EXPECT_EQ(button("CancelButton")->text(), QStringLiteral("&Abbrechen"));
    // Closes the dialog.
    click("CancelButton");
}

TEST_F(CheckerTest, HtmlContentKeepsItsReferencesWhenAWordHasNoSuggestion)
{
    use(QStringLiteral("de_DE"), sptMSOffice);
    // With HTML support the marked context shows the raw markup, and tags and entities are not
    // asked about.
    checker.HTMLSupport = true;
    checker.ShowFinishMessage = false;
    QPlainTextEdit edit;
    const QString html = QStringLiteral("<i>Qxzvqxzbq&auml;</i>&nbsp;und Caf&eacute; Hauz");
    edit.setPlainText(html);
    checker.SpellCheckControl(&edit);
    EXPECT_EQ(marked(), html);
    EXPECT_TRUE(variants().isEmpty());
    // The first word has no suggestions, so Change with nothing chosen leaves it and moves on; the
    // next word asked is "Hauz".
    click("ChangeButton");
    choose(QStringLiteral("Haus"));
    click("ChangeButton");
    EXPECT_FALSE(dialog().isVisible());
    EXPECT_EQ(edit.toPlainText(),
              QStringLiteral("<i>Qxzvqxzbq&auml;</i>&nbsp;und Caf&eacute; Haus"));
}

struct RefusedCase {
    const char* name;
    std::function<void(TSpellChecker&, TSpellListObj&)> arrange;
    // When nullptr, the test also expects no OnCancel signal.
    const char* message; // nullptr: nothing shown
};

// Lets gtest print the case's name rather than its bytes.
void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << c.name;
}

class CheckerRefuses : public CheckerTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(CheckerRefuses, LeavesTheTextAsItWas)
{
    QTemporaryDir broken;
    // The paths point into an empty temporary folder, so these dictionary files do not exist.
    language.dictionaryFile = broken.filePath(QStringLiteral("en_US.dic"));
    language.affixFile = broken.filePath(QStringLiteral("en_US.aff"));
    // Each case sets up its own failing language before the check starts.
    GetParam().arrange(checker, language);
    QPlainTextEdit edit;
    edit.setObjectName(QStringLiteral("TextEdit"));
    edit.setPlainText(QStringLiteral("Teh text"));
    QSignalSpy cancelled(&checker, &TSpellChecker::OnCancel);
    checker.SpellCheckControl(&edit);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("Teh text"));
    const QStringList expected =
        GetParam().message ? QStringList{QString::fromUtf8(GetParam().message)} : QStringList{};
    EXPECT_EQ(prompter.messageTexts(), expected);
    EXPECT_EQ(cancelled.count(), GetParam().message ? 1 : 0);
    // A refused check may never have made a dialog.
    EXPECT_TRUE(!checker.dialog() || !checker.dialog()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckerRefuses,
    testing::Values(RefusedCase{"NoLanguage",
                                [](TSpellChecker& c, TSpellListObj&) { c.setLanguage(nullptr); },
                                nullptr},
                    RefusedCase{"DictionaryGone",
                                [](TSpellChecker& c, TSpellListObj& l) { c.setLanguage(&l); },
                                "Language English (United States) not installed"},
                    RefusedCase{"ISpellCannotStart",
                                [](TSpellChecker& c, TSpellListObj& l) {
                                    // An ISpell language whose dictionary name cannot be found, so
                                    // the speller fails to start.
                                    l.type = sptISpell;
                                    l.flag = QStringLiteral("nonexistent");
                                    l.arguments = {QStringLiteral("-d"), l.flag};
                                    l.charset = QStringLiteral("UTF-8");
                                    c.setLanguage(&l);
                                },
                                "Error loading Spell DLL ispell"}));

TEST_F(CheckerTest, OtherControlsAreRefusedByName)
{
    QLineEdit line;
    // The refusal message names the control by its object name.
    line.setObjectName(QStringLiteral("TitelEdit"));
    line.setText(QStringLiteral("Teh"));
    checker.SpellCheckControl(&line);
    EXPECT_EQ(prompter.messageTexts(),
              QStringList{QStringLiteral("You can't spell check TitelEdit.")});
    EXPECT_EQ(line.text(), QStringLiteral("Teh"));
}

TEST_F(CheckerTest, LeavingTheDialogWaitsForStartWhichGoesOnFromTheCursor)
{
    checker.ShowFinishMessage = false;
    QPlainTextEdit edit;
    edit.setPlainText(QStringLiteral("Teh one, zorp two, blarg three"));
    checker.SpellCheckControl(&edit);
    choose(QStringLiteral("The"));
    click("ChangeButton");
    // Deactivating the dialog writes the corrections made so far into the text and makes the
    // dialog wait for Start.
    QEvent leave(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&dialog(), &leave);
    // What was corrected is in the text now, and the dialog waits.
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("The one, zorp two, blarg three"));
    EXPECT_TRUE(button("StartButton")->isVisible());
    EXPECT_FALSE(button("SkipButton")->isEnabled());
    QTextCursor cursor = edit.textCursor();
    // Position 20 lies inside "blarg", past "zorp", so Start resumes from there and "blarg" is
    // asked next.
    cursor.setPosition(20);
    edit.setTextCursor(cursor);
    click("StartButton");
    EXPECT_FALSE(button("StartButton")->isVisible());
    EXPECT_TRUE(marked().contains(QStringLiteral("blarg")));
    QStringList asked;
    QObject::connect(&checker, &TSpellChecker::OnMisspelling, [&](int, int position, int length) {
        asked << edit.toPlainText().mid(position, length);
    });
    click("SkipButton");
    // After "blarg" the check ends without going back to "zorp" before the cursor.
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_FALSE(dialog().isVisible());
}

struct TypedBesideCase {
    const char* name;
    // When false, the keys reach the control while the dialog stays the active window.
    bool activateControl; // as a click into the control's window does; else the keys arrive alone
    // Position in the corrected text, "zorp one, The two, blarg"; 17 is just after "two" and 24 is
    // the end.
    int cursor;           // where the user types
    const char* typed;
    const char* result;
};

void PrintTo(const TypedBesideCase& c, std::ostream* out)
{
    *out << c.name;
}

class TextTypedBesideTheDialog : public CheckerTest,
                                 public testing::WithParamInterface<TypedBesideCase> {};

// A check of the zoom window or the rich text editor leaves the dialog open beside the text. What
// the user types there while a word is asked about no longer shows the word as asked, and the
// corrections made so far land where they belong.
TEST_P(TextTypedBesideTheDialog, TheDialogSaysSoAndTheCorrectionsStayInPlace)
{
    const TypedBesideCase& c = GetParam();
    checker.ShowFinishMessage = false;
    QPlainTextEdit edit;
    edit.setPlainText(QStringLiteral("zorp one, Teh two, blarg"));
    // The control must be shown and exposed for window activation and key clicks to reach it.
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(9);
    // Starting at 9 passes "zorp", so "Teh" is the first word asked and "blarg" comes after its
    // change.
    edit.setTextCursor(cursor);
    checker.SpellCheckControl(&edit);
    choose(QStringLiteral("The"));
    click("ChangeButton");
    ASSERT_TRUE(marked().contains(QStringLiteral("blarg")));
    if (c.activateControl) {
        edit.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    }
    cursor.setPosition(c.cursor);
    edit.setTextCursor(cursor);
    QTest::keyClicks(&edit, QString::fromUtf8(c.typed));

    // In each case "The" stays changed, even where typed text shifts it, as "x " at 0 shifts it by
    // two.
    EXPECT_EQ(edit.toPlainText(), QString::fromUtf8(c.result));
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_EQ(headline(), texts.text(QStringLiteral("TSpellChecker.TextChanged.message")));
    EXPECT_TRUE(marked().isEmpty());
    EXPECT_TRUE(button("StartButton")->isVisible());
    EXPECT_FALSE(button("ChangeButton")->isEnabled());

    // Start checks on from the cursor, in the text as it reads now.
    cursor.setPosition(0);
    edit.setTextCursor(cursor);
    click("StartButton");
    EXPECT_TRUE(marked().contains(QStringLiteral("zorp")));
    EXPECT_EQ(headline(), QStringLiteral("Unknown word"));
    click("CancelButton");
    // Cancel keeps both the typed text and the earlier correction.
    EXPECT_EQ(edit.toPlainText(), QString::fromUtf8(c.result));
}

INSTANTIATE_TEST_SUITE_P(Cases, TextTypedBesideTheDialog,
                         testing::Values(TypedBesideCase{"AfterGoingBackToTheText", true, 24,
                                                         " more", "zorp one, The two, blarg more"},
                                         TypedBesideCase{"KeysBeforeACorrection", false, 0, "x ",
                                                         "x zorp one, The two, blarg"},
                                         TypedBesideCase{"KeysAfterACorrection", false, 17, "s",
                                                         "zorp one, The twos, blarg"}));

TEST_F(CheckerTest, ModalCheckReturnsWhenItHasEnded)
{
    checker.ModalDialog = true;
    QPlainTextEdit edit;
    edit.setPlainText(QStringLiteral("Teh end"));
    // A modal check runs its own event loop inside SpellCheckControl; this zero-delay timer fires
    // in that loop and answers the dialog, so the call below can return.
    QTimer::singleShot(0, [this] {
        choose(QStringLiteral("The"));
        click("ChangeButton");
    });
    checker.SpellCheckControl(&edit);
    EXPECT_EQ(edit.toPlainText(), QStringLiteral("The end"));
    EXPECT_FALSE(dialog().isVisible());
}

TEST(LanguageComboBox, MirrorsTheOneChoiceAndDrivesTheChecker)
{
    InterfaceTexts texts;
    ScriptedPrompter prompter;
    SpellLanguageChoice choice(
        {InstalledDictionaries::language(QStringLiteral("en_US"), sptMSOffice),
         InstalledDictionaries::language(QStringLiteral("ngerman"), sptISpell)});
    // Both boxes share one choice; only the zoom box drives the checker, yet a change made in the
    // editor box reaches it.
    TSpellLanguageComboBox editorBox(choice);
    TSpellLanguageComboBox zoomBox(choice);
    TSpellChecker checker(texts, prompter, QStringLiteral("/nonexistent"));
    zoomBox.drive(checker);
    ASSERT_EQ(editorBox.count(), 2);
    EXPECT_EQ(editorBox.itemText(1), QStringLiteral("German (Germany)"));
    EXPECT_FALSE(editorBox.itemIcon(0).isNull());
    // Each language gets its own icon, compared as 16-pixel images.
    EXPECT_NE(editorBox.itemIcon(0).pixmap(16).toImage(),
              editorBox.itemIcon(1).pixmap(16).toImage());
    EXPECT_EQ(zoomBox.currentIndex(), 0);
    EXPECT_EQ(checker.SpellerType(), sptMSOffice);
    // Choosing in one box moves the other and switches the checker to the ISpell language.
    editorBox.setCurrentIndex(1);
    EXPECT_EQ(zoomBox.currentIndex(), 1);
    EXPECT_EQ(checker.SpellerType(), sptISpell);
    EXPECT_EQ(checker.Language(), 1031);
}

TEST(LanguageComboBox, EmptyListDisablesBoxAndChecker)
{
    InterfaceTexts texts;
    ScriptedPrompter prompter;
    // With no languages there is nothing to choose, so the box and the checker it drives are
    // disabled.
    SpellLanguageChoice choice({});
    TSpellLanguageComboBox box(choice);
    TSpellChecker checker(texts, prompter, QStringLiteral("/nonexistent"));
    box.drive(checker);
    EXPECT_FALSE(box.isEnabled());
    EXPECT_FALSE(checker.isEnabled());
}

} // namespace
