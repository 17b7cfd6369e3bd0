#include "InstalledDictionaries.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace InstalledDictionaries {

TSpellListObj language(const QString& flag, TSpellerType type)
{
    // No program folder of its own: an empty one adds no dictionaries.
    const QList<TSpellListObj> list = buildSpellLanguageList(
        SpellDictionarySources::installed(QStringLiteral("/nonexistent")), loEnglish);
    for (const TSpellListObj& entry : list) {
        if (entry.flag == flag && entry.type == type)
            return entry;
    }
    ADD_FAILURE() << "dictionary not installed: " << flag.toStdString();
    return {};
}

} // namespace InstalledDictionaries
