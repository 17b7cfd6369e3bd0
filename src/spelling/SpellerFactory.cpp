/*
 * Creates the engine for one language entry. The Office kind gets a TCSAPISpeller on its affix and
 * dictionary pair; any other kind gets a TISpeller run as a command with the entry's arguments and
 * charset. Both receive the path of the language's user word list.
 */
#include "spelling/SpellerFactory.h"

#include "spelling/CSAPISpeller.h"
#include "spelling/ISpeller.h"

#include <QDir>

QString userDictionaryFolder(const QString& programDir)
{
    return QDir(programDir).filePath(QStringLiteral("Spelling/"));
}

std::unique_ptr<TAbstractSpeller> createSpeller(const TSpellListObj& language,
                                                const QString& userDictionaryFolder,
                                                const QString& ispellProgram)
{
    // The folder and any missing parents are created before either engine is given a path inside
    // it.
    QDir().mkpath(userDictionaryFolder);
    const QString userDictionary =
        QDir(userDictionaryFolder).filePath(language.userDictionaryName());
    // Every type other than sptMSOffice falls through to the ispell command.
    if (language.type == sptMSOffice)
        return std::make_unique<TCSAPISpeller>(language.affixFile, language.dictionaryFile,
                                               userDictionary);
    TISpeller::Command command;
    command.program = ispellProgram;
    command.arguments = language.arguments;
    command.charset = language.charset;
    command.userDictionary = userDictionary;
    return std::make_unique<TISpeller>(command);
}
