/*
 * Fixes the file-type tables of the questionnaire formats. These are the open-dialog filter, the
 * row preselected for an interface language, the printout language taken from an extension, and
 * the order in which a package is searched. The filters are 'description|pattern' pairs joined by
 * '|'.
 */
#include "questionnaire/QuestionnaireFiles.h"

#include <gtest/gtest.h>

namespace {

using QuestionnaireFiles::Language;

TEST(QuestionnaireFiles, DialogFilterListsEveryLanguage)
{
    EXPECT_EQ(QuestionnaireFiles::DialogFilter(),
              QStringLiteral("Tavo File|*.tv?|Tavo File English|*.tve|Tavo Datei Deutsch|*.tvd|"
                             "Questionnaire Français|*.tvf|archivo Tavo Español|*.tvs|"
                             "Tavo File other language|*.tvx"));
    // The package variant adds the zip row after all the language rows.
    EXPECT_TRUE(QuestionnaireFiles::DialogFilterWithPackages().endsWith(
        QStringLiteral("|Tavo File other language|*.tvx|Locked Tavo File|*.zip")));
}

TEST(QuestionnaireFiles, InterfaceLanguagePreselectsItsRow)
{
    const struct {
        int languageCode;
        // Codes 2 to 6 select the row of the same number, and any other code, such as 0 and 7
        // here, falls back to row 2.
        int row;
    } cases[] = {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {0, 2}, {7, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(QuestionnaireFiles::FilterRowForLanguageCode(c.languageCode), c.row);
}

TEST(QuestionnaireFiles, PrintoutLanguageComesFromTheExactExtension)
{
    // Only the lower-case extensions .tvd, .tvf and .tvs choose a language; upper case, any other
    // extension and a bare 'tvd' without a dot all give English.
    const struct {
        const char* file;
        Language language;
    } cases[] = {
        {"Vokabeln.tvd", Language::German}, {"a.tvf", Language::French},
        {"a.tvs", Language::Spanish},       {"a.tve", Language::English},
        {"a.tvx", Language::English},       {"a.TVD", Language::English},
        {"a.zip", Language::English},       {"tvd", Language::English},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuestionnaireFiles::PrintoutLanguage(QString::fromUtf8(c.file)), c.language)
            << c.file;
}

TEST(QuestionnaireFiles, PackagesLookForTheQuestionnaireInThisOrder)
{
    QStringList extensions;
    for (const QuestionnaireFiles::Kind& kind : QuestionnaireFiles::Kinds())
        extensions.append(kind.extension);
    EXPECT_EQ(extensions.join(QLatin1Char(' ')), QStringLiteral(".tve .tvd .tvf .tvs .tvx"));
}

} // namespace
