#pragma once

#include "spelling/Lcid.h"
#include "spelling/SpellerType.h"

#include <QList>
#include <QString>
#include <QStringList>

// One entry of the language list: a language and the engine that checks it (`TSpellListObj`).
struct TSpellListObj {
    QString name; // as the list shows it
    int lcid = 0; // 0 when Windows has no number for the language
    TSpellerType type = sptMSOffice;

    // The Office kind: the Hunspell dictionary pair; its base name ("en_US") names the language.
    QString affixFile;
    QString dictionaryFile;

    // The ISpell kind: the program's arguments for the dictionary (Cmd), its character set, the
    // surrogate for letters the set lacks, and the dictionary's name (Flag).
    QStringList arguments;
    QString charset;
    QString surrogate = QStringLiteral("-");
    QString flag;

    // The name of the user's word list for this language, unique among the list's entries.
    QString userDictionaryName() const;
};

// Where installed dictionaries are looked for.
struct SpellDictionarySources {
    QStringList hunspellFolders; // searched in this order; the first dictionary of a name counts
    QString ispellFolder;        // the ispell dictionaries (*.hash)
    QString ispellInfoFolder;    // the system's notes on each ispell dictionary's options
    QString ispellProgram;

    // The system's folders, the user's own Hunspell folder and `programDir`'s "dictionaries".
    static SpellDictionarySources installed(const QString& programDir);
};

// The languages of the installed dictionaries: the Office kind first, then the ISpell kind, each
// sorted by name. ISpell languages are left out when the program cannot be found.
QList<TSpellListObj> buildSpellLanguageList(const SpellDictionarySources& sources,
                                            TLangOption option);
