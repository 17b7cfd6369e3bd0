#pragma once

#include "spelling/SpellLanguage.h"

#include <optional>

// The dictionaries of the system the tests run on (hunspell-en-us, hunspell-de-de, iamerican,
// ingerman, which scripts/install-deps installs), found as the program finds them.
namespace InstalledDictionaries {

// The entry of the installed language list for `flag` ("en_US", "ngerman") and `type`; the test
// fails when it is missing.
TSpellListObj language(const QString& flag, TSpellerType type);

} // namespace InstalledDictionaries
