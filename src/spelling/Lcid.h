#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// How a language's name is written in the language list.
enum TLangOption { loLocalized, loEnglish, loNative, loAbbrev };

// Windows language identifiers (LCID), by which the checker and its settings name a language.
namespace Lcid {

// The LCID of a locale name such as "de_DE" or "en-US"; 0 when the locale is not known.
int fromLocaleName(const QString& localeName);
// The locale of an LCID, or nothing for 0 and identifiers not known here.
std::optional<QLocale> toLocale(int lcid);
// The name of the language `lcid` as `option` asks; `fallback` when the LCID is not known.
QString languageName(int lcid, TLangOption option, const QString& fallback);

} // namespace Lcid
