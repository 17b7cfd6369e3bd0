/*
 * Drives SpellCheckRun, which walks a text word by word through an ISpeller and stops at each word
 * to ask about, answering each from a script. The run keeps the current text and a list of
 * TextEdit records. The tests compare the words asked and the final text, then replay the edits on
 * the original to see that they give the same text. Most cases use the installed en_US and de_DE
 * Hunspell dictionaries; others cover all four installed engines, a QTextDocument receiving edits
 * through applyEdits, the context paragraph, and shell scripts acting as a failing ispell. next()
 * returns nothing once the text is done or the engine has failed, and failure() then says which.
 */
#include "spelling/SpellCheckRun.h"

#include "Fixtures.h"
#include "InstalledDictionaries.h"
#include "spelling/DocumentEdits.h"
#include "spelling/ISpeller.h"
#include "spelling/SpellerFactory.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What the user answers to each word asked about, in order; "skip" when the script has run out.
enum class Answer { Skip, SkipAll, Change, ChangeAll, Add, Delete };

// replacement is used only by Change and ChangeAll; the other answers leave it empty.
struct Step {
    Answer answer;
    const char* replacement = "";
};

// A start equal to the end is a cursor, not a selection. 0, 0 checks the whole text, and a cursor
// inside a word starts the check at that word.
struct RunCase {
    const char* name;
    const char* text;
    int selectionStart;
    int selectionEnd;
    // The settings hold the engine type, the spell options and whether the text is HTML, in the
    // order with() fills them.
    SpellCheckRun::Settings settings;
    std::vector<Step> steps;
    QStringList asked; // the words asked about, in order
    const char* result;
    // Cases that need German name de_DE here.
    const char* dictionary = "en_US";
};

void PrintTo(const RunCase& c, std::ostream* out)
{
    *out << c.name;
}

SpellCheckRun::Settings with(TSpellOptions options, bool html = false)
{
    // All WordLoop cases use the Office engine type; html switches the skipping of markup on.
    return {sptMSOffice, options, html};
}

QStringList words(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* w : list)
        result.append(QString::fromUtf8(w));
    return result;
}

class WordLoop : public testing::TestWithParam<RunCase> {
protected:
    // A fresh folder for each case keeps a word added with Add from reaching later cases.
    QTemporaryDir userFolder;
};

TEST_P(WordLoop, AsksAndCorrectsAsAnswered)
{
    const RunCase& c = GetParam();
    const auto speller = createSpeller(
        InstalledDictionaries::language(QString::fromLatin1(c.dictionary), sptMSOffice),
        userFolder.path());
    SpellCheckRun run(QString::fromUtf8(c.text), c.selectionStart, c.selectionEnd, *speller,
                      c.settings);
    QStringList asked;
    size_t step = 0;
    while (const std::optional<Misspelling> word = run.next()) {
        // After 50 words asked, the test stops a run that keeps asking instead of looping forever.
        ASSERT_LT(asked.size(), 50) << "the check does not end";
        asked.append(word->word);
        // In HTML content the text holds the word with its character references.
        if (!c.settings.htmlSupport || !QString::fromUtf8(c.text).contains(QLatin1Char('&'))) {
            EXPECT_EQ(run.text().mid(word->position, word->length), word->word);
        }
        // Once the script runs out, every further word is skipped, so an empty script asks each
        // misspelling where it stands and changes nothing.
        const Step s = step < c.steps.size() ? c.steps[step++] : Step{Answer::Skip};
        const QString replacement = QString::fromUtf8(s.replacement);
        switch (s.answer) {
        case Answer::Skip:
            run.skip();
            break;
        case Answer::SkipAll:
            run.skipAll();
            break;
        case Answer::Change:
            run.change(replacement);
            break;
        case Answer::ChangeAll:
            run.changeAll(replacement);
            break;
        case Answer::Add:
            run.add();
            break;
        case Answer::Delete:
            run.deleteRepeat();
            break;
        }
    }
    EXPECT_EQ(run.failure(), SpellFailure::None);
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(run.text(), QString::fromUtf8(c.result));
    // The recorded edits, made one after the other on the original, give the same text.
    QString replayed = QString::fromUtf8(c.text);
    for (const TextEdit& edit : run.edits())
        replayed.replace(edit.position, edit.length, edit.text);
    EXPECT_EQ(replayed, run.text());
}

// Repeated words are looked for only with the second set of options.
const TSpellOptions defaults = DefaultSpellOptions;
const TSpellOptions repeats = DefaultSpellOptions | spoFindRepeatWord;

// Traced: in "wrng one, wrng two" position 7 is the "e" of "one", so only the second "wrng" is
// asked, and position 12 lies inside that second "wrng", where the check starts. The selection 4
// to 9 in "aaf bbf ccf ddf" ends inside "ccf", which is still asked, while "ddf" is not. ChangeAll
// over the selection 0 to 7 changes only the two words inside it. A plain skip asks about the same
// spelling again later, and "IIII", "VX" and mixed-case "Mcmxciv" do not count as roman numerals.
INSTANTIATE_TEST_SUITE_P(
    RealEnglishDictionary, WordLoop,
    testing::Values(
        RunCase{"WholeTextWithoutSelection",
                "Teh cat sat on teh mat.",
                0,
                0,
                with(defaults),
                {{Answer::Change, "The"}, {Answer::Change, "the"}},
                words({"Teh", "teh"}),
                "The cat sat on the mat."},
        RunCase{"FromTheWordAtTheCursorToTheEnd",
                "wrng one, wrng two",
                7,
                7,
                with(defaults),
                {},
                words({"wrng"}),
                "wrng one, wrng two"},
        RunCase{"CursorInsideAWordStartsAtThatWord",
                "wrng one, wrng two",
                12,
                12,
                with(defaults),
                {},
                words({"wrng"}),
                "wrng one, wrng two"},
        RunCase{"SelectionEndsTheCheck",
                "aaf bbf ccf ddf",
                4,
                9,
                with(defaults),
                {},
                words({"bbf", "ccf"}),
                "aaf bbf ccf ddf"},
        RunCase{"ChangeAllChangesLaterOnesUnasked",
                "recieve, recieve and recieve",
                0,
                0,
                with(defaults),
                {{Answer::ChangeAll, "receive"}},
                words({"recieve"}),
                "receive, receive and receive"},
        RunCase{"SelectionEndMovesWithCorrections",
                "teh teh teh teh",
                0,
                7,
                with(defaults),
                {{Answer::ChangeAll, "the"}},
                words({"teh"}),
                "the the teh teh"},
        RunCase{"SkipAllPassesLaterOnes",
                "zorp and zorp, zorpp",
                0,
                0,
                with(defaults),
                {{Answer::SkipAll}},
                words({"zorp", "zorpp"}),
                "zorp and zorp, zorpp"},
        RunCase{"SkipAsksAgain",
                "zorp and zorp",
                0,
                0,
                with(defaults),
                {},
                words({"zorp", "zorp"}),
                "zorp and zorp"},
        RunCase{"AddPassesForTheRest",
                "Tavoo is Tavoo",
                0,
                0,
                with(defaults),
                {{Answer::Add}},
                words({"Tavoo"}),
                "Tavoo is Tavoo"},
        RunCase{"IgnoredKindsOfWord",
                "NASA XLVII abc123 xlvii zzq 42",
                0,
                0,
                with(defaults),
                {},
                words({"zzq"}),
                "NASA XLVII abc123 xlvii zzq 42"},
        RunCase{"RomanNumeralsInOneCaseOnly",
                "MCMXCIV mcmxciv IIII VX MMXXVI Mcmxciv",
                0,
                0,
                with(spoIgnoreRomanNumerals),
                {},
                words({"IIII", "VX", "Mcmxciv"}),
                "MCMXCIV mcmxciv IIII VX MMXXVI Mcmxciv"},
        RunCase{"NothingIgnoredWithoutOptions",
                "NAZQ XLVII abc123",
                0,
                0,
                with({}),
                {},
                words({"NAZQ", "XLVII", "abc123"}),
                "NAZQ XLVII abc123"},
        RunCase{"RepeatedWordDeleted",
                "This is is it.",
                0,
                0,
                with(repeats),
                {{Answer::Delete}},
                words({"is"}),
                "This is it."},
        RunCase{"RepeatedWordInAnyCase",
                "The the cat",
                0,
                0,
                with(repeats),
                {},
                words({"the"}),
                "The the cat"},
        RunCase{"RepeatOnlyWithTheOption",
                "This is is it.",
                0,
                0,
                with(defaults),
                {},
                {},
                "This is is it."},
        RunCase{"PunctuationBreaksARepeat",
                "It is, is it.",
                0,
                0,
                with(repeats),
                {},
                {},
                "It is, is it."},
        RunCase{"HtmlMarkupSkipped",
                "<p class=\"zorpclass\">Good <b>wrod</b></p><!-- zorp zorp --><% zorpcode %>",
                0,
                0,
                with(defaults, true),
                {{Answer::Change, "word"}},
                words({"wrod"}),
                "<p class=\"zorpclass\">Good <b>word</b></p><!-- zorp zorp --><% zorpcode %>"},
        RunCase{"NestedMarkupSkipped",
                "<a <zorp> zorpb> fine",
                0,
                0,
                with(defaults, true),
                {},
                {},
                "<a <zorp> zorpb> fine"},
        RunCase{"UnclosedLessThanIsText",
                "a < zorp and more",
                0,
                0,
                with(defaults, true),
                {},
                words({"zorp"}),
                "a < zorp and more"},
        RunCase{"UnclosedLessThanBeforeATag",
                "a <<b>zorp</b> c",
                0,
                0,
                with(defaults, true),
                {},
                words({"zorp"}),
                "a <<b>zorp</b> c"},
        RunCase{"UnclosedCommentIsText",
                "<!-- zorp",
                0,
                0,
                with(defaults, true),
                {},
                words({"zorp"}),
                "<!-- zorp"},
        RunCase{"MarkupCheckedWithoutHtmlSupport",
                "<b>wrod</b>",
                0,
                0,
                with(defaults),
                {},
                words({"wrod"}),
                "<b>wrod</b>"},
        RunCase{"ApostropheInsideAWord",
                "don't 'zorp'",
                0,
                0,
                with(defaults),
                {},
                words({"zorp"}),
                "don't 'zorp'"},
        RunCase{"AbbreviationsKnownWithTheirPeriod",
                "Wir kamen usw. und bzw. zu Dr. Meier.",
                0,
                0,
                with(defaults),
                {},
                {},
                "Wir kamen usw. und bzw. zu Dr. Meier.",
                "de_DE"},
        RunCase{"AbbreviationWithoutItsPeriodAsked",
                "Wir kamen usw und Dr Meier.",
                0,
                0,
                with(defaults),
                {{Answer::Change, "usw."}},
                words({"usw", "Dr"}),
                "Wir kamen usw. und Dr Meier.",
                "de_DE"},
        RunCase{"ChangeToAnAbbreviationKeepsOnePeriod",
                "Das sagte Drr. Meier, und Drr. Kurz.",
                0,
                0,
                with(defaults),
                {{Answer::ChangeAll, "Dr."}},
                words({"Drr"}),
                "Das sagte Dr. Meier, und Dr. Kurz.",
                "de_DE"},
        RunCase{"ChangeBeforeASentenceEndKeepsThePeriod",
                "Das war im Hauz. Dann",
                0,
                0,
                with(defaults),
                {{Answer::Change, "Haus"}},
                words({"Hauz"}),
                "Das war im Haus. Dann",
                "de_DE"},
        RunCase{"HtmlReferencesReadAsTheirCharacters",
                "<p>Das Caf&eacute; ist sch&ouml;n,&nbsp;die Stra&szlig;e &#xFC;ber &#252;ber "
                "&amp; mehr&hellip;</p>",
                0,
                0,
                with(defaults, true),
                {},
                {},
                "<p>Das Caf&eacute; ist sch&ouml;n,&nbsp;die Stra&szlig;e &#xFC;ber &#252;ber "
                "&amp; mehr&hellip;</p>",
                "de_DE"},
        RunCase{"CorrectionsWriteReferencesBackAsTheyWere",
                "<b>Stra&szlig;ee</b>&nbsp;im Hauz &#220;bel, Hauz!",
                0,
                0,
                with(defaults, true),
                {{Answer::Change, "Straße"}, {Answer::ChangeAll, "Haus & Hof"}},
                words({"Straßee", "Hauz"}),
                "<b>Stra&szlig;e</b>&nbsp;im Haus &amp; Hof &#220;bel, Haus &amp; Hof!",
                "de_DE"},
        RunCase{"ReferencesAreTextWithoutHtmlSupport",
                "Caf&eacute;",
                0,
                0,
                with(defaults),
                {},
                words({"Caf", "eacute"}),
                "Caf&eacute;",
                "de_DE"}));

// One text per language; every word asked is answered with skip.
struct LanguageCase {
    const char* flag;
    TSpellerType type;
    const char* text;
    QStringList asked;
};

void PrintTo(const LanguageCase& c, std::ostream* out)
{
    *out << c.flag << (c.type == sptMSOffice ? " hunspell" : " ispell");
}

class EveryInstalledEngine : public testing::TestWithParam<LanguageCase> {};

TEST_P(EveryInstalledEngine, AsksAboutTheMisspelledWordsOnly)
{
    const LanguageCase& c = GetParam();
    QTemporaryDir userFolder;
    const auto speller = createSpeller(
        InstalledDictionaries::language(QString::fromLatin1(c.flag), c.type), userFolder.path());
    // Only the engine type is given, so the other settings keep their defaults.
    SpellCheckRun run(QString::fromUtf8(c.text), 0, 0, *speller, {c.type});
    QStringList asked;
    while (const std::optional<Misspelling> word = run.next()) {
        asked.append(word->word);
        run.skip();
    }
    EXPECT_EQ(run.failure(), SpellFailure::None);
    EXPECT_EQ(asked, c.asked);
}

// "2024" is digits only and is asked about by none of the four engines.
const char* const english = "The quick brown fox jumpd over the lazzy dog, twice in 2024.";
const char* const german = "Die Straße vor dem Hauz ist schön, aber die Mädchen warten drausen.";

INSTANTIATE_TEST_SUITE_P(
    RealDictionaries, EveryInstalledEngine,
    testing::Values(LanguageCase{"en_US", sptMSOffice, english, words({"jumpd", "lazzy"})},
                    LanguageCase{"american", sptISpell, english, words({"jumpd", "lazzy"})},
                    LanguageCase{"de_DE", sptMSOffice, german, words({"Hauz", "drausen"})},
                    LanguageCase{"ngerman", sptISpell, german, words({"Hauz", "drausen"})}));

// The engine of the ISpell kind separates words at digits, the Office kind keeps them whole.
TEST(WordScanning, DigitsSplitWordsForISpellOnly)
{
    // next(from, to) finds the next word in the range. For the Office kind "ab1cd" is one word of
    // length 5. ISpell stops at the digit with "ab", length 2, and its next word starts after the
    // digit at 3 with "cd".
    const QString text = QStringLiteral("ab1cd ef");
    const WordScanner office(text, sptMSOffice, false);
    const WordScanner ispell(text, sptISpell, false);
    EXPECT_EQ(office.next(0, 8).length, 5);
    EXPECT_EQ(ispell.next(0, 8).length, 2);
    EXPECT_EQ(ispell.next(2, 8).position, 3);
}

TEST(DocumentCorrections, AreOneUndoStepAndKeepFormats)
{
    QTextDocument document;
    // The plain text is "Plain wrod here\nteh end"; spellText gives the run this text to check.
    document.setHtml(QStringLiteral("<p>Plain <b>wrod</b> here</p><p>teh end</p>"));
    const QString original = document.toPlainText();
    QTemporaryDir userFolder;
    const auto speller = createSpeller(
        InstalledDictionaries::language(QStringLiteral("en_US"), sptMSOffice), userFolder.path());
    SpellCheckRun run(spellText(document), 0, 0, *speller, {});
    std::vector<QString> answers{QStringLiteral("word"), QStringLiteral("the")};
    for (const QString& answer : answers) {
        ASSERT_TRUE(run.next().has_value());
        run.change(answer);
    }
    EXPECT_FALSE(run.next().has_value());
    // applyEdits puts the run's recorded corrections into the document.
    applyEdits(document, run.edits());
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Plain word here\nthe end"));
    QTextCursor cursor(&document);
    // QTextCursor::charFormat gives the format of the character before the cursor. Position 7
    // reads the "w" at 6 and position 10 the "d" at 9, both bold; position 13 reads the "e" of
    // "here", which is not bold.
    cursor.setPosition(7);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    cursor.setPosition(10);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    cursor.setPosition(13);
    EXPECT_NE(cursor.charFormat().fontWeight(), QFont::Bold);
    // A single undo takes back both corrections, so they were made as one step.
    document.undo();
    EXPECT_EQ(document.toPlainText(), original);
}

TEST(ContextShown, IsTheWordsParagraphAndEditsReplaceIt)
{
    QTemporaryDir userFolder;
    const auto speller = createSpeller(
        InstalledDictionaries::language(QStringLiteral("en_US"), sptMSOffice), userFolder.path());
    SpellCheckRun run(QStringLiteral("First line.\nA wrod here.\nLast."), 0, 0, *speller, {});
    ASSERT_TRUE(run.next().has_value());
    // context() gives the position and length of the current word's paragraph in the run's text.
    const SpellCheckRun::Context context = run.context();
    EXPECT_EQ(run.text().mid(context.position, context.length), QStringLiteral("A wrod here."));
    // The new paragraph takes the old one's place in the text and is checked again, so its
    // misspelling "wrdo" is the next word asked.
    run.replaceContext(QStringLiteral("A new wrdo here."));
    const std::optional<Misspelling> again = run.next();
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->word, QStringLiteral("wrdo"));
    EXPECT_EQ(run.text(), QStringLiteral("First line.\nA new wrdo here.\nLast."));
}

// An ispell that ends while it is being asked about the words ahead: the run ends with the
// failure, and nothing of the text is changed.
TEST(FailingEngine, StoppingWhileAskedAheadEndsTheRun)
{
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("ispell"));
    // The script answers the first word with one miss and the blank line that ends an answer, then
    // reads one more line and ends. The first miss never reaches the test, and next() gives
    // nothing.
    Fixtures::writeFile(program, "#!/bin/sh\necho '@(#) International Ispell'\nread mode\n"
                                 "read first\necho '& wrods 1 0: words'\necho\nread second\n");
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    TISpeller::Command command;
    command.program = program;
    command.charset = QStringLiteral("UTF-8");
    // The 2000 ms limit is far longer than the script takes to end, so the ended program is
    // reported as EngineStopped rather than as a timeout.
    command.timeoutMs = 2000;
    TISpeller speller(command);
    SpellCheckRun run(QStringLiteral("wrods and more wrods here"), 0, 0, speller, {sptISpell});
    EXPECT_FALSE(run.next().has_value());
    EXPECT_EQ(run.failure(), SpellFailure::EngineStopped);
    EXPECT_TRUE(run.edits().isEmpty());
}

TEST(FailingEngine, EndsTheRunWithTheFailure)
{
    TSpellListObj language = InstalledDictionaries::language(QStringLiteral("american"), sptISpell);
    QTemporaryDir userFolder;
    // The third argument gives a program path that does not exist. The run then fails at its first
    // next() with EngineNotStarted and records no edits.
    const auto speller =
        createSpeller(language, userFolder.path(), QStringLiteral("/nonexistent/ispell"));
    SpellCheckRun run(QStringLiteral("some wrods"), 0, 0, *speller, {sptISpell});
    EXPECT_FALSE(run.next().has_value());
    EXPECT_EQ(run.failure(), SpellFailure::EngineNotStarted);
    EXPECT_TRUE(run.edits().isEmpty());
}

} // namespace
