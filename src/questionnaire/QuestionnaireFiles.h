#pragma once

#include <QList>
#include <QString>

// Questionnaire files: their extension names their language.
namespace QuestionnaireFiles {

// Numbered as the interface's language codes, which preselect the row of the file dialog filter
// that has the same number.
enum class Language { English = 2, German = 3, French = 4, Spanish = 5, Other = 6 };

struct Kind {
    Language language;
    QString extension;  // with dot: ".tve"
    QString filterText; // "Tavo File English"
};

// .tve, .tvd, .tvf, .tvs, .tvx: the order in which a test package looks for its questionnaire.
const QList<Kind>& Kinds();

// "Tavo File|*.tv?|Tavo File English|*.tve|...": the filter of the questionnaire file dialogs.
QString DialogFilter();
// The same with the row "Locked Tavo File|*.zip" for test packages, as the test window offers it.
QString DialogFilterWithPackages();
// The filter row preselected for an interface language code (2 to 6); row 1 is every kind.
int FilterRowForLanguageCode(int languageCode);

// The extension a name typed into the composer's save dialog without one gets.
inline constexpr char DefaultExtension[] = "tve";
// The folder of the program folder in which the questionnaire dialogs open.
inline constexpr char SamplesFolderName[] = "Tavo Files";

// The language of a file's extension ("Questions.tvd" is German), compared exactly; every other
// extension is English, as the printout reads it.
Language PrintoutLanguage(const QString& fileName);

} // namespace QuestionnaireFiles
