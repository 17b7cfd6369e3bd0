/*
 * Maps between Windows LCIDs and locale names through one fixed table. `fromLocaleName` normalises
 * a name and searches the table by locale. `toLocale` searches it by number, and `languageName`
 * builds a display string from the QLocale found.
 */
#include "spelling/Lcid.h"

#include <array>

namespace {

// One table row: an LCID and its locale in language_TERRITORY form.
struct Entry {
    int lcid;
    const char* locale;
};

// The locales that dictionaries commonly come for; Windows fixes their numbers.
constexpr std::array<Entry, 46> entries{{
    {1025, "ar_SA"}, {1026, "bg_BG"}, {1027, "ca_ES"}, {1029, "cs_CZ"}, {1030, "da_DK"},
    {1031, "de_DE"}, {1032, "el_GR"}, {1033, "en_US"}, {1035, "fi_FI"}, {1036, "fr_FR"},
    {1037, "he_IL"}, {1038, "hu_HU"}, {1039, "is_IS"}, {1040, "it_IT"}, {1043, "nl_NL"},
    {1044, "nb_NO"}, {1045, "pl_PL"}, {1046, "pt_BR"}, {1048, "ro_RO"}, {1049, "ru_RU"},
    {1050, "hr_HR"}, {1051, "sk_SK"}, {1053, "sv_SE"}, {1055, "tr_TR"}, {1058, "uk_UA"},
    {1060, "sl_SI"}, {1061, "et_EE"}, {1062, "lv_LV"}, {1063, "lt_LT"}, {2055, "de_CH"},
    {2057, "en_GB"}, {2060, "fr_BE"}, {2064, "it_CH"}, {2067, "nl_BE"}, {2068, "nn_NO"},
    {2070, "pt_PT"}, {3079, "de_AT"}, {3081, "en_AU"}, {3082, "es_ES"}, {3084, "fr_CA"},
    {4105, "en_CA"}, {4103, "de_LU"}, {4108, "fr_CH"}, {5127, "de_LI"}, {5129, "en_NZ"},
    {7177, "en_ZA"},
}};

// Drops a codeset after "." and a modifier after "@", and turns "-" into "_": "de_DE.UTF-8@euro"
// and "de-DE" both become "de_DE".
QString normalised(const QString& localeName)
{
    QString name = localeName.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    return name;
}

} // namespace

namespace Lcid {

int fromLocaleName(const QString& localeName)
{
    const QString name = normalised(localeName);
    // Linear search that compares case-insensitively, so "EN_us" finds 1033; the first matching
    // row wins, and a name with no row gives 0.
    for (const Entry& entry : entries) {
        if (name.compare(QLatin1String(entry.locale), Qt::CaseInsensitive) == 0)
            return entry.lcid;
    }
    return 0;
}

std::optional<QLocale> toLocale(int lcid)
{
    // 0 and any number with no row find nothing, so `languageName` falls back.
    for (const Entry& entry : entries) {
        if (entry.lcid == lcid)
            return QLocale(QLatin1String(entry.locale));
    }
    return std::nullopt;
}

QString languageName(int lcid, TLangOption option, const QString& fallback)
{
    const std::optional<QLocale> locale = toLocale(lcid);
    if (!locale)
        return fallback;
    switch (option) {
    case loNative:
        // For 1031 this gives the language and territory in their own language, such as "Deutsch
        // (Deutschland)".
        return locale->nativeLanguageName() + QStringLiteral(" (") + locale->nativeTerritoryName() +
               QLatin1Char(')');
    case loAbbrev:
        // The locale's own name, such as "de_DE".
        return locale->name();
    case loLocalized:
    case loEnglish:
        break;
    }
    // Qt names languages in English only, so the localized form is the English one here.
    return QLocale::languageToString(locale->language()) + QStringLiteral(" (") +
           QLocale::territoryToString(locale->territory()) + QLatin1Char(')');
}

} // namespace Lcid
