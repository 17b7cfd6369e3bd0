/*
 * Runs both spelling engines, the Hunspell kind (sptMSOffice) and the ISpell kind, against the
 * dictionaries installed on the machine and against files and shell scripts made in temporary
 * folders. A speller reports its state through failure() and failureSubject(). The cases check
 * that a speller refused at loading, or whose program stopped or hung, answers every check with
 * srNoErrors and refuses addWord, so nothing is marked. Words the user adds must survive in the
 * user folder passed to createSpeller, so that a second speller made on the same folder knows
 * them.
 */
#include "Fixtures.h"
#include "InstalledDictionaries.h"
#include "spelling/CSAPISpeller.h"
#include "spelling/ISpeller.h"
#include "spelling/SpellerFactory.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// One word checked against one installed dictionary. The expected suggestion is looked for among
// the others, so further suggestions may come with it.
struct WordCase {
    const char* flag;
    TSpellerType type;
    const char* word;
    bool correct;
    const char* suggestion; // one suggestion expected for a wrong word, or nullptr
};

// gtest prints a parameter through this, so a failing case shows the flag, engine and word instead
// of raw bytes.
void PrintTo(const WordCase& c, std::ostream* out)
{
    *out << c.flag << (c.type == sptMSOffice ? " hunspell " : " ispell ") << c.word;
}

// Every test gets a fresh, empty user folder, so words added in one test never reach another.
class InstalledEngine : public testing::TestWithParam<WordCase> {
protected:
    QTemporaryDir userFolder;
};

TEST_P(InstalledEngine, JudgesWordsAndSuggests)
{
    const WordCase& c = GetParam();
    const auto speller = createSpeller(
        InstalledDictionaries::language(QString::fromLatin1(c.flag), c.type), userFolder.path());
    // A dictionary that fails to load stops the test here. Otherwise every word would be checked
    // by a refused speller, which passes everything.
    ASSERT_EQ(speller->failure(), SpellFailure::None);
    const SpellAnswer answer = speller->check(QString::fromUtf8(c.word));
    EXPECT_EQ(speller->failure(), SpellFailure::None);
    EXPECT_EQ(answer.result, c.correct ? srNoErrors : srUnknownInputWord);
    // No suggestion may repeat the checked word itself, and none may contain "+".
    EXPECT_FALSE(answer.suggestions.contains(QString::fromUtf8(c.word)));
    EXPECT_EQ(answer.suggestions.filter(QStringLiteral("+")), QStringList());
    if (c.suggestion) {
        EXPECT_TRUE(answer.suggestions.contains(QString::fromUtf8(c.suggestion)))
            << answer.suggestions.join(QLatin1Char(',')).toStdString();
    }
}

// Words outside ASCII are UTF-8 literals read with fromUtf8. "xyzzyq" is a wrong word for which no
// particular suggestion is required.
INSTANTIATE_TEST_SUITE_P(
    RealDictionaries, InstalledEngine,
    testing::Values(WordCase{"en_US", sptMSOffice, "house", true, nullptr},
                    WordCase{"en_US", sptMSOffice, "teh", false, "the"},
                    WordCase{"en_US", sptMSOffice, "recieve", false, "receive"},
                    WordCase{"de_DE", sptMSOffice, "Straße", true, nullptr},
                    WordCase{"de_DE", sptMSOffice, "Mädchen", true, nullptr},
                    WordCase{"de_DE", sptMSOffice, "Hauz", false, "Haus"},
                    WordCase{"american", sptISpell, "house", true, nullptr},
                    WordCase{"american", sptISpell, "teh", false, "the"},
                    WordCase{"american", sptISpell, "xyzzyq", false, nullptr},
                    WordCase{"ngerman", sptISpell, "Straße", true, nullptr},
                    WordCase{"ngerman", sptISpell, "Mädchen", true, nullptr},
                    WordCase{"ngerman", sptISpell, "Mädchenn", false, "Mädchen"},
                    WordCase{"ngerman", sptISpell, "Hauz", false, "Haus"},
                    WordCase{"ngerman", sptISpell, "Strasse", false, "Straße"}));

class BothEngines : public testing::TestWithParam<TSpellListObj> {
protected:
    QTemporaryDir userFolder;
};

// The inner braces destroy the first speller before the second is made on the same folder, so the
// added word must have been kept there. The near name "Quizzlewurst" stays unknown, which shows
// that only the added word was taken.
TEST_P(BothEngines, AddedWordIsKnownAfterARestart)
{
    const QString word = QStringLiteral("Quizzlewort");
    {
        const auto speller = createSpeller(GetParam(), userFolder.path());
        ASSERT_EQ(speller->check(word).result, srUnknownInputWord);
        ASSERT_TRUE(speller->addWord(word));
        EXPECT_EQ(speller->check(word).result, srNoErrors);
    }
    const auto restarted = createSpeller(GetParam(), userFolder.path());
    EXPECT_EQ(restarted->check(word).result, srNoErrors);
    EXPECT_EQ(restarted->check(QStringLiteral("Quizzlewurst")).result, srUnknownInputWord);
}

TEST_P(BothEngines, VeryLongWordIsUnknownWithoutSuggestions)
{
    const auto speller = createSpeller(GetParam(), userFolder.path());
    // A word of 10000 letters is unknown, gets no suggestions and leaves no failure. The following
    // check of "house" shows the speller still works.
    const SpellAnswer answer = speller->check(QString(10000, QLatin1Char('a')));
    EXPECT_EQ(answer.result, srUnknownInputWord);
    EXPECT_TRUE(answer.suggestions.isEmpty());
    EXPECT_EQ(speller->failure(), SpellFailure::None);
    EXPECT_EQ(speller->check(QStringLiteral("house")).result, srNoErrors);
}

TEST_P(BothEngines, LettersOutsideTheDictionarysSetAreUnknown)
{
    const auto speller = createSpeller(GetParam(), userFolder.path());
    // Greek letters, which lie outside the character set of the English dictionary, give an
    // unknown word rather than a failure.
    EXPECT_EQ(speller->check(QStringLiteral("\u0394\u03b5\u03bb\u03c4\u03b1")).result,
              srUnknownInputWord);
    EXPECT_EQ(speller->failure(), SpellFailure::None);
}

INSTANTIATE_TEST_SUITE_P(
    RealDictionaries, BothEngines,
    testing::Values(InstalledDictionaries::language(QStringLiteral("en_US"), sptMSOffice),
                    InstalledDictionaries::language(QStringLiteral("american"), sptISpell)),
    [](const testing::TestParamInfo<TSpellListObj>& info) {
        // Names the two instantiations Hunspell and ISpell instead of by index.
        return info.param.type == sptMSOffice ? std::string("Hunspell") : std::string("ISpell");
    });

// A dictionary in ISO 8859-1: words travel in the dictionary's own set, both ways.
TEST(HunspellEncoding, WordsAreConvertedToTheDictionarysSet)
{
    QTemporaryDir folder;
    // The affix file declares ISO 8859-1, and the word list is written in those bytes. "Stra\xdf"
    // "e" is split into two literals because a hex escape would otherwise take in the following
    // "e" as one more hex digit.
    Fixtures::writeFile(folder.filePath(QStringLiteral("xx.aff")), "SET ISO8859-1\nTRY aeu\xdf\n");
    Fixtures::writeFile(folder.filePath(QStringLiteral("xx.dic")), "2\nStra\xdf"
                                                                   "e\nFu\xdf\n");
    // The arguments are the affix file, the word list and the user word file; the user word file
    // has not been written yet.
    TCSAPISpeller speller(folder.filePath(QStringLiteral("xx.aff")),
                          folder.filePath(QStringLiteral("xx.dic")),
                          folder.filePath(QStringLiteral("user.dic")));
    ASSERT_EQ(speller.failure(), SpellFailure::None);
    EXPECT_EQ(speller.check(QStringLiteral("Straße")).result, srNoErrors);
    // "Strasse" must be unknown, and its suggestions must come back converted from the
    // dictionary's set to "Straße".
    const SpellAnswer wrong = speller.check(QStringLiteral("Strasse"));
    EXPECT_EQ(wrong.result, srUnknownInputWord);
    EXPECT_TRUE(wrong.suggestions.contains(QStringLiteral("Straße")));
    // A letter that ISO 8859-1 has no byte for makes the word unknown.
    EXPECT_EQ(speller.check(QStringLiteral("Stra\u0142e")).result, srUnknownInputWord);
    // An added word goes through the same conversion and is known at once.
    ASSERT_TRUE(speller.addWord(QStringLiteral("Müße")));
    EXPECT_EQ(speller.check(QStringLiteral("Müße")).result, srNoErrors);
}

// An empty byte array means the file is not written at all.
struct BrokenDictionaryCase {
    const char* name;
    QByteArray affix;      // empty: no file
    QByteArray dictionary; // empty: no file
    SpellFailure failure;
};

void PrintTo(const BrokenDictionaryCase& c, std::ostream* out)
{
    *out << c.name;
}

class BrokenDictionary : public testing::TestWithParam<BrokenDictionaryCase> {};

// The speller is made over files that are absent or damaged. It must report the case's failure and
// name the word list as the subject, then pass every word and refuse added words.
TEST_P(BrokenDictionary, IsRefusedAndAnswersNothing)
{
    const BrokenDictionaryCase& c = GetParam();
    QTemporaryDir folder;
    const QString affix = folder.filePath(QStringLiteral("xx.aff"));
    const QString dictionary = folder.filePath(QStringLiteral("xx.dic"));
    if (!c.affix.isEmpty())
        Fixtures::writeFile(affix, c.affix);
    if (!c.dictionary.isEmpty())
        Fixtures::writeFile(dictionary, c.dictionary);
    TCSAPISpeller speller(affix, dictionary, folder.filePath(QStringLiteral("user.dic")));
    EXPECT_EQ(speller.failure(), c.failure);
    // Even in the Missing case, where the affix file is absent too, the subject is the word list
    // path.
    EXPECT_EQ(speller.failureSubject(), dictionary);
    EXPECT_EQ(speller.check(QStringLiteral("word")).result, srNoErrors);
    EXPECT_FALSE(speller.addWord(QStringLiteral("word")));
}

// In NoCount the first line of the word list is a word rather than a count. In CountOnly the count
// 2 has no words after it. In Binary the length 7 is given so the byte array keeps its NUL byte
// and the bytes after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenDictionary,
    testing::Values(BrokenDictionaryCase{"Missing", {}, {}, SpellFailure::NotInstalled},
                    BrokenDictionaryCase{"NoCount", "SET UTF-8\n", "house\nmouse\n",
                                         SpellFailure::DamagedDictionary},
                    BrokenDictionaryCase{"CountOnly", "SET UTF-8\n", "2\n",
                                         SpellFailure::DamagedDictionary},
                    BrokenDictionaryCase{"Binary", "SET UTF-8\n", QByteArray("2\nab\0\x01\x02", 7),
                                         SpellFailure::DamagedDictionary}));

// A stand-in for ispell that misbehaves after its greeting, as a crashing or hanging program would.
struct FaultyProgramCase {
    const char* name;
    const char* afterGreeting; // shell commands once the greeting and "!" are through
    SpellFailure failure;
};

void PrintTo(const FaultyProgramCase& c, std::ostream* out)
{
    *out << c.name;
}

class FaultyISpell : public testing::TestWithParam<FaultyProgramCase> {};

// The script prints the ispell greeting and reads one line, then runs the case's commands.
// Creating the speller therefore succeeds, and only the first check meets the fault.
TEST_P(FaultyISpell, EndsTheCheckWithTheFailure)
{
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("ispell"));
    Fixtures::writeFile(program,
                        QByteArray("#!/bin/sh\necho '@(#) International Ispell'\nread mode\n") +
                            GetParam().afterGreeting + '\n');
    // Only the owner may read, write and run the script.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    TISpeller::Command command;
    command.program = program;
    command.charset = QStringLiteral("UTF-8");
    // The 300 ms limit makes the Hangs case time out long before its 30-second sleep ends.
    command.timeoutMs = 300;
    TISpeller speller(command);
    ASSERT_EQ(speller.failure(), SpellFailure::None);
    // Even when it fails, the check answers srNoErrors. The failure is left for failure(),
    // failureSubject() names the program, and addWord is refused afterwards.
    EXPECT_EQ(speller.check(QStringLiteral("house")).result, srNoErrors);
    EXPECT_EQ(speller.failure(), GetParam().failure);
    EXPECT_EQ(speller.failureSubject(), program);
    EXPECT_FALSE(speller.addWord(QStringLiteral("house")));
}

// ExitsMidCheck exits with status 3 after reading the word. AnswersHalfAndExits prints one answer
// line but ends without the blank line that closes an ispell answer. Hangs replaces the shell with
// sleep through exec, so the process stays alive and silent.
INSTANTIATE_TEST_SUITE_P(Cases, FaultyISpell,
                         testing::Values(FaultyProgramCase{"ExitsMidCheck", "read word; exit 3",
                                                           SpellFailure::EngineStopped},
                                         FaultyProgramCase{"AnswersHalfAndExits",
                                                           "read word; echo '& house 1 0: mouse'",
                                                           SpellFailure::EngineStopped},
                                         FaultyProgramCase{"Hangs", "read word; exec sleep 30",
                                                           SpellFailure::EngineTimedOut}));

struct UnstartableCase {
    const char* name;
    const char* program;
    const char* dictionary;
};

void PrintTo(const UnstartableCase& c, std::ostream* out)
{
    *out << c.name;
}

class UnstartableISpell : public testing::TestWithParam<UnstartableCase> {};

// Neither command gets going: one names a program path that does not exist, the other runs ispell
// with a dictionary that is not installed. Either way the speller reports EngineNotStarted and
// passes words.
TEST_P(UnstartableISpell, IsUnavailable)
{
    TISpeller::Command command;
    command.program = QString::fromLatin1(GetParam().program);
    command.arguments = {QStringLiteral("-d"), QString::fromLatin1(GetParam().dictionary)};
    command.charset = QStringLiteral("UTF-8");
    TISpeller speller(command);
    EXPECT_EQ(speller.failure(), SpellFailure::EngineNotStarted);
    EXPECT_EQ(speller.check(QStringLiteral("house")).result, srNoErrors);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnstartableISpell,
                         testing::Values(UnstartableCase{"NoProgram", "/nonexistent/ispell",
                                                         "american"},
                                         UnstartableCase{"NoDictionary", "ispell", "nonexistent"}));

} // namespace
