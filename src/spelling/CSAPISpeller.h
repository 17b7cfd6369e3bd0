#pragma once

#include "spelling/AbstractSpeller.h"
#include "spelling/DictionaryEncoding.h"
#include "spelling/UserDictionary.h"

#include <memory>

class Hunspell;

// The Office kind of engine (`sptMSOffice`). On this platform it is the Hunspell library, the
// engine the office suites use here, with one dictionary pair (.aff and .dic) per language and the
// user's word list loaded on top of it.
class TCSAPISpeller final : public TAbstractSpeller {
public:
    TCSAPISpeller(const QString& affixFile, const QString& dictionaryFile,
                  const QString& userDictionaryFile);
    ~TCSAPISpeller() override;

    SpellAnswer check(const QString& word) override;
    bool addWord(const QString& word) override;

private:
    // Hunspell reads anything without complaint; a file that is no dictionary would answer every
    // word as wrong, so it is refused before loading.
    static bool looksLikeDictionary(const QString& affixFile, const QString& dictionaryFile);

    std::unique_ptr<Hunspell> m_hunspell;
    DictionaryEncoding m_encoding{QStringLiteral("UTF-8")};
    UserDictionary m_userDictionary;
};
