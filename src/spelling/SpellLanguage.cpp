/*
 * Builds the language list from what is installed. Hunspell languages are found as .dic files with
 * a matching .aff in each folder. Ispell languages come from *.hash files, one per target file,
 * and are then completed from the system's info blocks with arguments, character set and locale.
 * Each entry's display name comes from Lcid::languageName, with a fallback made from the locale or
 * the dictionary name. Each kind is sorted on its own, and the Office entries go first.
 */
#include "spelling/SpellLanguage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QStandardPaths>

#include <algorithm>

namespace {

QString withSlash(const QString& folder)
{
    // A slash is added only when one is missing, so "dir" and "dir/" both lead to
    // "dir/dictionaries".
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// Builds the fallback handed to Lcid::languageName. A locale name QLocale knows gives its language
// name, plus the territory in parentheses when the name has a '_' part; loNative uses native
// words, other options use English. loAbbrev then goes back to the locale name itself. A name
// QLocale cannot read (language C) stays as given.
QString officeName(const QString& localeName, int lcid, TLangOption option)
{
    const QLocale locale(localeName);
    QString fallback = localeName;
    if (locale.language() != QLocale::C) {
        fallback = option == loNative ? locale.nativeLanguageName()
                                      : QLocale::languageToString(locale.language());
        if (localeName.contains(QLatin1Char('_')))
            fallback += QStringLiteral(" (") +
                        (option == loNative ? locale.nativeTerritoryName()
                                            : QLocale::territoryToString(locale.territory())) +
                        QLatin1Char(')');
        if (option == loAbbrev)
            fallback = localeName;
    }
    return Lcid::languageName(lcid, option, fallback);
}

// Folders are searched in order, and `seen` keeps only the first dictionary of each base name. So
// a copy in the program's or the user's folder hides the system one.
QList<TSpellListObj> officeLanguages(const QStringList& folders, TLangOption option)
{
    QList<TSpellListObj> languages;
    QSet<QString> seen;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        const QStringList files = dir.entryList({QStringLiteral("*.dic")}, QDir::Files);
        for (const QString& file : files) {
            // completeBaseName cuts at the last dot, so "en_US.dic" gives "en_US", and the affix
            // file looked for is "en_US.aff" in the same folder.
            const QString base = QFileInfo(file).completeBaseName();
            const QString affix = dir.filePath(base + QStringLiteral(".aff"));
            // Hyphenation patterns are .dic files too, but without affixes.
            if (seen.contains(base) || !QFileInfo::exists(affix))
                continue;
            seen.insert(base);
            TSpellListObj language;
            language.lcid = Lcid::fromLocaleName(base);
            language.name = officeName(base, language.lcid, option);
            language.type = sptMSOffice;
            language.affixFile = affix;
            language.dictionaryFile = dir.filePath(file);
            language.flag = base;
            languages.append(language);
        }
    }
    return languages;
}

// The system's notes on one ispell dictionary: blocks of "Key: value" lines.
using InfoBlock = QHash<QString, QString>;

// Each file in the folder may hold several blocks. A block ends at a blank line, at a '#' line and
// at the end of the file. Lines without a colon, or whose colon comes first, add nothing. Keys and
// values are trimmed. A file that cannot be opened is skipped.
QList<InfoBlock> readInfoBlocks(const QString& folder)
{
    QList<InfoBlock> blocks;
    const QDir dir(folder);
    const QStringList files = dir.entryList(QDir::Files);
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        InfoBlock block;
        const QList<QByteArray> lines = file.readAll().split('\n');
        for (const QByteArray& raw : lines) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
                if (!block.isEmpty())
                    blocks.append(block);
                block.clear();
                continue;
            }
            const qsizetype colon = line.indexOf(QLatin1Char(':'));
            if (colon > 0)
                block.insert(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
        }
        if (!block.isEmpty())
            blocks.append(block);
    }
    return blocks;
}

// Dictionary names that do not say their locale.
int lcidOfDictionaryName(const QString& name)
{
    // Only exact names are found; any other name gives 0, which applyInfo may replace with the
    // block's Locale.
    static const QHash<QString, int> known{
        {QStringLiteral("american"), 1033}, {QStringLiteral("british"), 2057},
        {QStringLiteral("english"), 1033},  {QStringLiteral("ngerman"), 1031},
        {QStringLiteral("german"), 1031},   {QStringLiteral("deutsch"), 1031},
        {QStringLiteral("ndeutsch"), 1031}, {QStringLiteral("swiss"), 2055},
        {QStringLiteral("francais"), 1036}, {QStringLiteral("french"), 1036},
        {QStringLiteral("espanol"), 3082},  {QStringLiteral("spanish"), 3082},
        {QStringLiteral("italian"), 1040},  {QStringLiteral("dutch"), 1043},
    };
    return known.value(name, 0);
}

// Starts from the defaults "-d <flag>" and iso-8859-1. Among the blocks whose Hash-Name equals the
// flag, it keeps the first one, unless a later one has "-T" in its Ispell-Args; the first such
// block wins and ends the search. With no matching block the defaults stay.
void applyInfo(TSpellListObj& language, const QList<InfoBlock>& blocks)
{
    language.arguments = {QStringLiteral("-d"), language.flag};
    language.charset = QStringLiteral("iso-8859-1");
    const InfoBlock* chosen = nullptr;
    for (const InfoBlock& block : blocks) {
        if (block.value(QStringLiteral("Hash-Name")) != language.flag)
            continue;
        // Of the ways to use a dictionary, the one that takes 8-bit or UTF-8 text as it is.
        const bool takesText =
            block.value(QStringLiteral("Ispell-Args")).contains(QLatin1String("-T"));
        if (!chosen || takesText)
            chosen = &block;
        if (takesText)
            break;
    }
    if (!chosen)
        return;
    const QStringList arguments =
        chosen->value(QStringLiteral("Ispell-Args")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!arguments.isEmpty())
        language.arguments = arguments;
    // The charset is chosen in this order: an argument like "-Tutf8" gives UTF-8. Otherwise a
    // non-empty Coding-System is taken, unless a bare "-T" argument is present or the value is
    // "utf-8". Failing both, iso-8859-1 stays.
    const bool utf8 = std::any_of(arguments.begin(), arguments.end(), [](const QString& a) {
        return a.startsWith(QLatin1String("-T")) && a.contains(QLatin1String("utf8"));
    });
    const QString coding = chosen->value(QStringLiteral("Coding-System"));
    if (utf8)
        language.charset = QStringLiteral("UTF-8");
    else if (!coding.isEmpty() && !arguments.contains(QStringLiteral("-T")) &&
             coding != QLatin1String("utf-8"))
        language.charset = coding;
    // The block's Locale replaces the number from the name table only when it gives a non-zero
    // value.
    const int lcid = Lcid::fromLocaleName(chosen->value(QStringLiteral("Locale")));
    if (lcid != 0)
        language.lcid = lcid;
}

// An empty program name, or one found neither on the search path nor as an executable file, gives
// no ispell entries at all.
QList<TSpellListObj> ispellLanguages(const SpellDictionarySources& sources, TLangOption option)
{
    const bool runnable = !QStandardPaths::findExecutable(sources.ispellProgram).isEmpty() ||
                          QFileInfo(sources.ispellProgram).isExecutable();
    if (sources.ispellProgram.isEmpty() || !runnable)
        return {};
    const QDir dir(sources.ispellFolder);
    const QStringList files = dir.entryList({QStringLiteral("*.hash")}, QDir::Files);
    // Several names may lead to one dictionary; it is listed once, by its own file's name.
    // "default" is only the system's choice among the others.
    QHash<QString, QString> nameOfFile;
    for (const QString& file : files) {
        const QString base = QFileInfo(file).completeBaseName();
        // canonicalFilePath follows links, so several names leading to one file share a key. A
        // broken link gives an empty path and is skipped.
        const QString target = QFileInfo(dir.filePath(file)).canonicalFilePath();
        if (base == QLatin1String("default") || target.isEmpty())
            continue;
        // The first name seen for a target is kept, unless a later name equals the target file's
        // own base name; that name then replaces it.
        if (!nameOfFile.contains(target) || QFileInfo(target).completeBaseName() == base)
            nameOfFile.insert(target, base);
    }
    const QList<InfoBlock> blocks = readInfoBlocks(sources.ispellInfoFolder);
    QList<TSpellListObj> languages;
    // QHash iteration order is arbitrary; sortByName gives the entries their order afterwards.
    for (const QString& flag : nameOfFile) {
        TSpellListObj language;
        language.type = sptISpell;
        language.flag = flag;
        language.lcid = lcidOfDictionaryName(flag);
        applyInfo(language, blocks);
        language.name = Lcid::languageName(language.lcid, option, flag);
        languages.append(language);
    }
    return languages;
}

// localeAwareCompare orders names by the user's locale. std::sort is not stable, so entries with
// equal names may come in either order.
void sortByName(QList<TSpellListObj>& languages)
{
    std::sort(languages.begin(), languages.end(),
              [](const TSpellListObj& a, const TSpellListObj& b) {
                  return a.name.localeAwareCompare(b.name) < 0;
              });
}

} // namespace

// The two endings keep a Hunspell entry and an ispell entry with the same flag on separate files.
QString TSpellListObj::userDictionaryName() const
{
    return flag + (type == sptMSOffice ? QStringLiteral(".dic") : QStringLiteral(".ispell"));
}

// The order of hunspellFolders is the search order: the program's own folder first, then the
// user's, then the system's.
SpellDictionarySources SpellDictionarySources::installed(const QString& programDir)
{
    SpellDictionarySources sources;
    sources.hunspellFolders = {withSlash(programDir) + QStringLiteral("dictionaries"),
                               QDir::homePath() + QStringLiteral("/.local/share/hunspell"),
                               QStringLiteral("/usr/share/hunspell")};
    sources.ispellFolder = QStringLiteral("/usr/lib/ispell");
    sources.ispellInfoFolder = QStringLiteral("/var/lib/dictionaries-common/ispell");
    sources.ispellProgram = QStringLiteral("ispell");
    return sources;
}

QList<TSpellListObj> buildSpellLanguageList(const SpellDictionarySources& sources,
                                            TLangOption option)
{
    QList<TSpellListObj> office = officeLanguages(sources.hunspellFolders, option);
    QList<TSpellListObj> ispell = ispellLanguages(sources, option);
    sortByName(office);
    sortByName(ispell);
    return office + ispell;
}
