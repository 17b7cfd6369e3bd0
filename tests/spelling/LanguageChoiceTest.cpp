/*
 * Tests SpellLanguageChoice over a fixed list of five languages, in which English of the Office
 * type appears twice. The choice starts at index 0, signals changes through changed, and gives out
 * a name and type to save. restore takes the two saved strings back and moves to the first entry
 * matching both. When no entry has the type, it falls back to the last entry of that name, and an
 * unknown or empty name leaves the choice as it was.
 */
#include "spelling/SpellLanguageChoice.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Only name and type are filled in, the two fields the restore cases vary.
TSpellListObj entry(const char* name, TSpellerType type)
{
    TSpellListObj language;
    language.name = QString::fromLatin1(name);
    language.type = type;
    return language;
}

// English (Office), German (Office), English (ISpell), German (ISpell), English (Office) again.
QList<TSpellListObj> list()
{
    return {entry("English", sptMSOffice), entry("German", sptMSOffice),
            entry("English", sptISpell), entry("German", sptISpell), entry("English", sptMSOffice)};
}

struct RestoreCase {
    const char* name;
    const char* line8;
    const char* line22;
    int chosenBefore;
    int chosenAfter;
};

void PrintTo(const RestoreCase& c, std::ostream* out)
{
    *out << c.name;
}

class SettingsRestore : public testing::TestWithParam<RestoreCase> {};

// Choosing chosenBefore first shows which cases leave the choice where it was.
TEST_P(SettingsRestore, ChoosesTheFirstEntryMatchingNameAndType)
{
    const RestoreCase& c = GetParam();
    SpellLanguageChoice choice(list());
    choice.choose(c.chosenBefore);
    choice.restore(QString::fromLatin1(c.line8), QString::fromLatin1(c.line22));
    EXPECT_EQ(choice.index(), c.chosenAfter);
}

// For example, in EmptyTypeLeavesTheLastOfTheName "English" is at 0, 2 and 4 and no entry has an
// empty type, so the choice moves from 1 to 4.
INSTANTIATE_TEST_SUITE_P(
    Rule, SettingsRestore,
    testing::Values(RestoreCase{"NameAndType", "German", "sptISpell", 0, 3},
                    RestoreCase{"FirstOfTwoMatches", "English", "sptMSOffice", 3, 0},
                    RestoreCase{"TypeMissingLeavesTheLastOfTheName", "German", "sptOther", 0, 3},
                    RestoreCase{"EmptyTypeLeavesTheLastOfTheName", "English", "", 1, 4},
                    RestoreCase{"UnknownNameChangesNothing", "French", "sptMSOffice", 2, 2},
                    RestoreCase{"EmptyNameChangesNothing", "", "sptISpell", 1, 1},
                    RestoreCase{"NamesCompareExactly", "german", "sptMSOffice", 0, 0}));

TEST(LanguageChoice, StartsOnTheFirstEntryAndSavesItsNameAndType)
{
    SpellLanguageChoice choice(list());
    EXPECT_EQ(choice.index(), 0);
    // Choosing 3 twice and then the out-of-range 9 gives a single changed signal.
    QSignalSpy changed(&choice, &SpellLanguageChoice::changed);
    choice.choose(3);
    choice.choose(3);
    choice.choose(9);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(choice.savedName(), QStringLiteral("German"));
    EXPECT_EQ(choice.savedType(), QStringLiteral("sptISpell"));
}

TEST(LanguageChoice, EmptyListChoosesNothingAndSavesAnEmptyName)
{
    SpellLanguageChoice choice({});
    // With no entries the index stays -1 and current() is null, even after restore. savedName is
    // then empty, while savedType reports the type passed to restore.
    EXPECT_EQ(choice.index(), -1);
    EXPECT_EQ(choice.current(), nullptr);
    choice.restore(QStringLiteral("German"), QStringLiteral("sptMSOffice"));
    EXPECT_EQ(choice.index(), -1);
    EXPECT_EQ(choice.savedName(), QString());
    EXPECT_EQ(choice.savedType(), QStringLiteral("sptMSOffice"));
}

} // namespace
