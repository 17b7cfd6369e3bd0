#pragma once

#include "spelling/AbstractSpeller.h"
#include "spelling/SpellLanguage.h"

#include <memory>

// Where the user's word lists lie: "Spelling/" in the program folder `programDir`.
QString userDictionaryFolder(const QString& programDir);

// Starts the engine for one entry of the language list, with the user's word list of that
// language in `userDictionaryFolder`. The engine may have failed at once (see failure()).
std::unique_ptr<TAbstractSpeller>
createSpeller(const TSpellListObj& language, const QString& userDictionaryFolder,
              const QString& ispellProgram = QStringLiteral("ispell"));
