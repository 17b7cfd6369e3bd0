/*
 * Checks buildSpellLanguageList, which turns a SpellDictionarySources description of where
 * dictionaries lie into the list of languages offered, with Office entries first and ISpell
 * entries after. The first tests read the machine's installed dictionaries; the others build
 * folders of their own in temporary directories. Entries are compared as Rows of name, LCID, type
 * and flag. The TLangOption argument chooses how the language names are written.
 */
#include "Fixtures.h"
#include "spelling/SpellLanguage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The defaulted == lets QList<Row> be compared whole and searched with contains.
struct Row {
    QString name;
    int lcid;
    TSpellerType type;
    QString flag;
    bool operator==(const Row&) const = default;
};

void PrintTo(const Row& r, std::ostream* out)
{
    *out << r.name.toStdString() << " " << r.lcid << " " << spellerTypeName(r.type).toStdString()
         << " " << r.flag.toStdString();
}

QList<Row> rows(const QList<TSpellListObj>& list)
{
    QList<Row> result;
    for (const TSpellListObj& entry : list)
        result.append({entry.name, entry.lcid, entry.type, entry.flag});
    return result;
}

TEST(InstalledLanguageList, OfficeLanguagesComeFirstThenISpell)
{
    const QList<TSpellListObj> list = buildSpellLanguageList(
        SpellDictionarySources::installed(QStringLiteral("/nonexistent")), loEnglish);
    const QList<Row> found = rows(list);
    // The system may hold further dictionaries, so these four are looked for rather than the whole
    // list being compared.
    for (const Row& expected :
         {Row{QStringLiteral("English (United States)"), 1033, sptMSOffice,
              QStringLiteral("en_US")},
          Row{QStringLiteral("German (Germany)"), 1031, sptMSOffice, QStringLiteral("de_DE")},
          Row{QStringLiteral("English (United States)"), 1033, sptISpell,
              QStringLiteral("american")},
          Row{QStringLiteral("German (Germany)"), 1031, sptISpell, QStringLiteral("ngerman")}})
        EXPECT_TRUE(found.contains(expected)) << testing::PrintToString(expected);
    // These starting values let the check pass when one kind is absent. With no ISpell entries
    // firstISpell stays list.size(), above any Office index, and with no Office entries lastOffice
    // stays -1.
    qsizetype lastOffice = -1;
    qsizetype firstISpell = list.size();
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].type == sptMSOffice)
            lastOffice = i;
        else
            firstISpell = std::min(firstISpell, i);
    }
    EXPECT_LT(lastOffice, firstISpell);
    // "ndeutsch" is another name of ngerman, "default" the system's choice: neither is listed.
    for (const Row& row : found) {
        EXPECT_NE(row.flag, QStringLiteral("ndeutsch"));
        EXPECT_NE(row.flag, QStringLiteral("default"));
    }
}

TEST(InstalledLanguageList, GermanISpellTakesItsTextInUtf8)
{
    const QList<TSpellListObj> list = buildSpellLanguageList(
        SpellDictionarySources::installed(QStringLiteral("/nonexistent")), loEnglish);
    const auto german = std::find_if(list.begin(), list.end(), [](const TSpellListObj& e) {
        return e.flag == QLatin1String("ngerman");
    });
    ASSERT_NE(german, list.end());
    // The German ISpell entry takes its text in UTF-8, and its arguments carry -Tutf8.
    EXPECT_EQ(german->charset, QStringLiteral("UTF-8"));
    EXPECT_TRUE(german->arguments.contains(QStringLiteral("-Tutf8")));
}

struct NamingCase {
    TLangOption option;
    const char* german;
};

// The case by the name it expects, so that the test's name stays the same from run to run.
void PrintTo(const NamingCase& naming, std::ostream* out)
{
    *out << "option " << int(naming.option) << ": " << naming.german;
}

class LanguageNaming : public testing::TestWithParam<NamingCase> {};

// A single de_DE dictionary in a single folder gives a single entry whose name follows the option.
// Both English and localized give "German (Germany)" here, native gives "Deutsch (Deutschland)",
// and the abbreviation is the flag itself.
TEST_P(LanguageNaming, FollowsLangOption)
{
    QTemporaryDir folder;
    Fixtures::writeFile(folder.filePath(QStringLiteral("de_DE.aff")), "SET UTF-8\n");
    Fixtures::writeFile(folder.filePath(QStringLiteral("de_DE.dic")), "1\nHaus\n");
    SpellDictionarySources sources;
    sources.hunspellFolders = {folder.path()};
    const QList<TSpellListObj> list = buildSpellLanguageList(sources, GetParam().option);
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].name, QString::fromUtf8(GetParam().german));
}

INSTANTIATE_TEST_SUITE_P(Options, LanguageNaming,
                         testing::Values(NamingCase{loEnglish, "German (Germany)"},
                                         NamingCase{loLocalized, "German (Germany)"},
                                         NamingCase{loNative, "Deutsch (Deutschland)"},
                                         NamingCase{loAbbrev, "de_DE"}));

// Folders made here: what counts as a dictionary, which of two of one name wins, and ISpell
// languages only with a program to run them.
class LanguageListFolders : public testing::Test {
protected:
    // The first folder holds de_CH, xx_YY and a hyphenation file hyph_de_CH.dic with no .aff
    // beside it; the second holds another de_CH and fr_FR. The ISpell folder has british and
    // klingon hashes, plus default and aenglish as links to british. The info file gives klingon
    // its arguments and coding system. ispellProgram is sh, so a runnable program is found and
    // ISpell languages are listed.
    void SetUp() override
    {
        const QString first = root.filePath(QStringLiteral("first"));
        const QString second = root.filePath(QStringLiteral("second"));
        for (const char* base : {"de_CH", "xx_YY"}) {
            Fixtures::writeFile(first + QLatin1Char('/') + QLatin1String(base) + ".aff",
                                "SET UTF-8\n");
            Fixtures::writeFile(first + QLatin1Char('/') + QLatin1String(base) + ".dic",
                                "1\nword\n");
        }
        Fixtures::writeFile(first + QStringLiteral("/hyph_de_CH.dic"), "ISO8859-1\n");
        Fixtures::writeFile(second + QStringLiteral("/de_CH.aff"), "SET UTF-8\n");
        Fixtures::writeFile(second + QStringLiteral("/de_CH.dic"), "1\nwort\n");
        Fixtures::writeFile(second + QStringLiteral("/fr_FR.aff"), "SET UTF-8\n");
        Fixtures::writeFile(second + QStringLiteral("/fr_FR.dic"), "1\nmot\n");
        const QString ispell = root.filePath(QStringLiteral("ispell"));
        Fixtures::writeFile(ispell + QStringLiteral("/british.hash"), "hash");
        Fixtures::writeFile(ispell + QStringLiteral("/klingon.hash"), "hash");
        // QFile::link makes symbolic links, and both link names point at british.hash.
        QFile::link(ispell + QStringLiteral("/british.hash"),
                    ispell + QStringLiteral("/default.hash"));
        QFile::link(ispell + QStringLiteral("/british.hash"),
                    ispell + QStringLiteral("/aenglish.hash"));
        Fixtures::writeFile(root.filePath(QStringLiteral("info/iklingon")),
                            "Language: klingon\nHash-Name: klingon\nIspell-Args: -d klingon\n"
                            "Coding-System: iso-8859-2\n\n");
        sources.hunspellFolders = {first, second};
        sources.ispellFolder = ispell;
        sources.ispellInfoFolder = root.filePath(QStringLiteral("info"));
        sources.ispellProgram = QStringLiteral("sh");
    }

    QTemporaryDir root;
    SpellDictionarySources sources;
};

TEST_F(LanguageListFolders, ListsEachDictionaryOnceInOrder)
{
    // Office entries come sorted by name (French, German, xx_YY), followed by the ISpell ones. An
    // unknown code such as xx_YY or klingon gets LCID 0 and its flag as its name. de_CH appears
    // once although both folders hold it, and hyph_de_CH, default and aenglish are not listed.
    const QList<TSpellListObj> list = buildSpellLanguageList(sources, loEnglish);
    const QList<Row> expected{
        {QStringLiteral("French (France)"), 1036, sptMSOffice, QStringLiteral("fr_FR")},
        {QStringLiteral("German (Switzerland)"), 2055, sptMSOffice, QStringLiteral("de_CH")},
        {QStringLiteral("xx_YY"), 0, sptMSOffice, QStringLiteral("xx_YY")},
        {QStringLiteral("English (United Kingdom)"), 2057, sptISpell, QStringLiteral("british")},
        {QStringLiteral("klingon"), 0, sptISpell, QStringLiteral("klingon")}};
    EXPECT_EQ(rows(list), expected);
    ASSERT_EQ(list.size(), expected.size());
    // The de_CH of the first folder wins over the one in the second.
    EXPECT_TRUE(list[1].dictionaryFile.contains(QStringLiteral("/first/")));
    // klingon takes its coding system and arguments from the info file. british has no info file
    // and gets "-d british".
    EXPECT_EQ(list[4].charset, QStringLiteral("iso-8859-2"));
    EXPECT_EQ(list[4].arguments, QStringList({QStringLiteral("-d"), QStringLiteral("klingon")}));
    EXPECT_EQ(list[3].arguments, QStringList({QStringLiteral("-d"), QStringLiteral("british")}));
}

TEST_F(LanguageListFolders, WithoutTheISpellProgramOnlyOfficeLanguages)
{
    // With a program path that does not exist, no ISpell entry is listed, leaving the three Office
    // ones.
    sources.ispellProgram = root.filePath(QStringLiteral("no-such-ispell"));
    const QList<TSpellListObj> list = buildSpellLanguageList(sources, loEnglish);
    ASSERT_EQ(list.size(), 3);
    for (const TSpellListObj& entry : list)
        EXPECT_EQ(entry.type, sptMSOffice);
}

TEST_F(LanguageListFolders, NothingInstalledGivesAnEmptyList)
{
    SpellDictionarySources none;
    // The "empty" folder is never created, so every folder points at a missing path. Even with sh
    // as the program, the list comes out empty.
    none.hunspellFolders = {root.filePath(QStringLiteral("empty"))};
    none.ispellFolder = root.filePath(QStringLiteral("empty"));
    none.ispellProgram = QStringLiteral("sh");
    EXPECT_TRUE(buildSpellLanguageList(none, loEnglish).isEmpty());
}

} // namespace
