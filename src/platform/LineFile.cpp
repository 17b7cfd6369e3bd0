/*
 * Splits file bytes into lines and joins lines back with CR LF. read and write add file access
 * through AtomicFile's whole-file functions.
 */
#include "platform/LineFile.h"

#include "platform/AtomicFile.h"

namespace LineFile {

Text split(QByteArrayView bytes)
{
    Text text;
    const qsizetype nul = bytes.indexOf('\0');
    // The NUL and everything after it are dropped before splitting.
    const QByteArrayView content = nul < 0 ? bytes : bytes.first(nul);

    qsizetype lineStart = 0;
    qsizetype i = 0;
    while (i < content.size()) {
        const char c = content[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        text.lines.append(content.sliced(lineStart, i - lineStart).toByteArray());
        // CR LF counts as one break, so "a\r\nb\rc" gives the lines a, b and c.
        i += (c == '\r' && i + 1 < content.size() && content[i + 1] == '\n') ? 2 : 1;
        lineStart = i;
    }
    // A final break leaves no empty last line, so "a\r\n" gives just "a".
    if (lineStart < content.size())
        text.lines.append(content.sliced(lineStart).toByteArray());

    if (nul >= 0)
        text.cutAtNul = NulCut{nul, lineStart < nul ? text.lines.size() - 1 : text.lines.size()};
    return text;
}

QByteArray join(const Lines& lines)
{
    qsizetype size = 0;
    for (const QByteArray& line : lines)
        size += line.size() + 2;
    QByteArray bytes;
    bytes.reserve(size);
    for (const QByteArray& line : lines)
        bytes.append(line).append("\r\n", 2);
    return bytes;
}

FileResult read(const QString& path, Text& text)
{
    text = {};
    QByteArray bytes;
    FileResult result = readWholeFile(path, bytes);
    if (result.ok())
        text = split(bytes);
    return result;
}

FileResult write(const QString& path, const Lines& lines)
{
    return writeFileAtomically(path, join(lines));
}

} // namespace LineFile
