/*
 * Lists the questionnaire file kinds, one for each language. The file dialog filters and a file's
 * printout language are derived from that list. Kinds is built once, on first use, and shared by
 * every caller.
 */
#include "questionnaire/QuestionnaireFiles.h"

#include "platform/FileFilter.h"

namespace QuestionnaireFiles {

const QList<Kind>& Kinds()
{
    static const QList<Kind> kinds = {
        {Language::English, QStringLiteral(".tve"), QStringLiteral("Tavo File English")},
        {Language::German, QStringLiteral(".tvd"), QStringLiteral("Tavo Datei Deutsch")},
        {Language::French, QStringLiteral(".tvf"), QStringLiteral("Questionnaire Français")},
        {Language::Spanish, QStringLiteral(".tvs"), QStringLiteral("archivo Tavo Español")},
        {Language::Other, QStringLiteral(".tvx"), QStringLiteral("Tavo File other language")},
    };
    return kinds;
}

QString DialogFilter()
{
    // This first row matches every kind, so the language rows start at row 2, the same number as
    // English's language code.
    QList<FileFilter::Row> rows = {{QStringLiteral("Tavo File"), QStringLiteral("*.tv?")}};
    for (const Kind& kind : Kinds())
        rows.append({kind.filterText, QLatin1Char('*') + kind.extension});
    return FileFilter::join(rows);
}

QString DialogFilterWithPackages()
{
    return DialogFilter() + QStringLiteral("|Locked Tavo File|*.zip");
}

int FilterRowForLanguageCode(int languageCode)
{
    for (const Kind& kind : Kinds()) {
        // A code that has no kind, such as 0 or 7, falls back to the English row.
        if (int(kind.language) == languageCode)
            return languageCode;
    }
    return int(Language::English);
}

Language PrintoutLanguage(const QString& fileName)
{
    for (const Kind& kind : Kinds()) {
        // Other is skipped, so a ".tvx" file prints as English. endsWith compares
        // case-sensitively, so a ".TVD" file prints as English too.
        if (kind.language != Language::Other && fileName.endsWith(kind.extension))
            return kind.language;
    }
    return Language::English;
}

} // namespace QuestionnaireFiles
