/*
 * Reads a language file into Unicode lines and judges it, and maps a language file's name to the
 * interface language code.
 */
#include "languages/LanguageFile.h"

#include "languages/TextTable.h"
#include "platform/Ansi.h"
#include "platform/LineFile.h"

#include <QFileInfo>

namespace LanguageFile {

Contents Read(const QString& path)
{
    Contents contents;
    // A missing path or a folder leaves the status Missing with no lines.
    if (!QFileInfo(path).isFile())
        return contents;
    LineFile::Text text;
    const bool read = LineFile::read(path, text).ok();
    for (const QByteArray& line : text.lines)
        contents.lines.append(Ansi::toUnicode(line));
    // Lines that were read are kept even when the file is invalid: a failed read, a wrong line
    // count or a wrong header.
    const bool valid = read && contents.lines.size() == TextTable::LineCount &&
                       contents.lines.constFirst() == QLatin1String(Header);
    contents.status = valid ? Status::Valid : Status::Invalid;
    return contents;
}

int LanguageCodeOf(const QString& fileName)
{
    static const QStringList known = {
        QStringLiteral("English.lgtv"), QStringLiteral("Deutsch.lgtv"),
        QStringLiteral("Francais.lgtv"), QStringLiteral("Espanol.lgtv")};
    const qsizetype index = known.indexOf(fileName);
    // Index plus two gives the codes: Francais.lgtv at index 2 gives 4; an unknown name gives 6.
    return index < 0 ? 6 : int(index) + 2;
}

} // namespace LanguageFile
