/*
 * Wraps a Hunspell engine for one language, together with the dictionary's character set and the
 * user's word list. The constructor checks the files, starts the engine, reads its encoding and
 * loads the user's words. If any step fails, m_hunspell stays empty and the failure is recorded
 * through fail(). After that, check() answers srNoErrors with no suggestions and addWord() returns
 * false. Words go to the engine in the dictionary's encoding and come back decoded.
 */
#include "spelling/CSAPISpeller.h"

#include <QFile>
#include <QFileInfo>

#include <hunspell/hunspell.hxx>

TCSAPISpeller::TCSAPISpeller(const QString& affixFile, const QString& dictionaryFile,
                             const QString& userDictionaryFile)
    : m_userDictionary(userDictionaryFile)
{
    if (!QFileInfo::exists(affixFile) || !QFileInfo::exists(dictionaryFile)) {
        fail(SpellFailure::NotInstalled, dictionaryFile);
        return;
    }
    if (!looksLikeDictionary(affixFile, dictionaryFile)) {
        fail(SpellFailure::DamagedDictionary, dictionaryFile);
        return;
    }
    m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(affixFile).constData(),
                                            QFile::encodeName(dictionaryFile).constData());
    m_encoding = DictionaryEncoding(QString::fromStdString(m_hunspell->get_dict_encoding()));
    if (!m_encoding.isValid()) {
        // Dropping the engine puts the speller in the same state as the failures above.
        m_hunspell.reset();
        fail(SpellFailure::DamagedDictionary, affixFile);
        return;
    }
    const QStringList userWords = m_userDictionary.words();
    for (const QString& word : userWords) {
        // User words the dictionary's character set cannot hold are left out of the engine.
        if (const auto bytes = m_encoding.encode(word))
            m_hunspell->add(bytes->toStdString());
    }
}

TCSAPISpeller::~TCSAPISpeller() = default;

bool TCSAPISpeller::looksLikeDictionary(const QString& affixFile, const QString& dictionaryFile)
{
    QFile dictionary(dictionaryFile);
    QFile affixes(affixFile);
    if (!dictionary.open(QIODevice::ReadOnly) || !affixes.open(QIODevice::ReadOnly))
        return false;
    // The first line of a .dic file is the number of its words.
    bool isNumber = false;
    // The file's first line is read, up to 63 bytes: "4210" passes, while "0", "-3" or "abc" fail.
    // A count with nothing after it also fails.
    const int count = dictionary.readLine(64).trimmed().toInt(&isNumber);
    if (!isNumber || count <= 0 || dictionary.atEnd())
        return false;
    // A binary file (a truncated download, a zip) has zero bytes in its first block.
    return !dictionary.peek(4096).contains('\0') && !affixes.peek(4096).contains('\0');
}

SpellAnswer TCSAPISpeller::check(const QString& word)
{
    // A failed speller answers srNoErrors, and the caller learns of the failure through failure().
    if (!m_hunspell)
        return {};
    if (word.size() > MaxWordLength)
        return {srUnknownInputWord, {}};
    const auto bytes = m_encoding.encode(word);
    // A word the encoding cannot represent cannot be in the dictionary, so it is unknown without
    // asking the engine.
    if (!bytes)
        return {srUnknownInputWord, {}};
    const std::string encoded = bytes->toStdString();
    if (m_hunspell->spell(encoded))
        return {srNoErrors, {}};
    SpellAnswer answer{srUnknownInputWord, {}};
    const std::vector<std::string> suggestions = m_hunspell->suggest(encoded);
    for (const std::string& suggestion : suggestions)
        answer.suggestions.append(m_encoding.decode(QByteArray::fromStdString(suggestion)));
    return answer;
}

bool TCSAPISpeller::addWord(const QString& word)
{
    if (!m_hunspell)
        return false;
    const auto bytes = m_encoding.encode(word);
    // An unencodable word still goes into the user dictionary file, and the result is that file's
    // append.
    if (bytes)
        m_hunspell->add(bytes->toStdString());
    return m_userDictionary.append(word);
}
