/*
 * Reads and writes the instruction text of RTF HYPERLINK fields. takeArgument splits one quoted or
 * bare argument off an instruction. hyperlinkTarget walks the arguments and switches to find the
 * target and the \l place, and hyperlinkInstruction builds the quoted form that hyperlinkTarget
 * reads back.
 */
#include "richtext/RtfFields.h"

namespace {

// One argument of a field instruction from `pos` on: a quoted text or a word.
QString takeArgument(QStringView text, qsizetype& pos)
{
    while (pos < text.size() && text.at(pos).isSpace())
        ++pos;
    QString argument;
    // In quotes, a backslash takes the next character as it is; outside quotes only a doubled
    // backslash collapses to one. A missing closing quote ends the argument at the end of the
    // text.
    if (pos < text.size() && text.at(pos) == u'"') {
        ++pos;
        while (pos < text.size() && text.at(pos) != u'"') {
            if (text.at(pos) == u'\\' && pos + 1 < text.size())
                ++pos; // \\ is a backslash, \" a quote
            argument.append(text.at(pos++));
        }
        ++pos;
    } else {
        while (pos < text.size() && !text.at(pos).isSpace()) {
            if (text.at(pos) == u'\\' && pos + 1 < text.size() && text.at(pos + 1) == u'\\')
                ++pos;
            argument.append(text.at(pos++));
        }
    }
    return argument;
}

} // namespace

namespace RtfFields {

QString hyperlinkTarget(QStringView instruction)
{
    const QStringView text = instruction.trimmed();
    static constexpr QStringView Keyword = u"HYPERLINK";
    if (!text.startsWith(Keyword, Qt::CaseInsensitive))
        return {};
    qsizetype pos = Keyword.size();
    // The keyword must stand alone: "HYPERLINKS x" gives an empty target.
    if (pos < text.size() && !text.at(pos).isSpace())
        return {};
    QString target;
    QString place;
    while (pos < text.size()) {
        while (pos < text.size() && text.at(pos).isSpace())
            ++pos;
        if (pos >= text.size())
            break;
        // \l takes the place, \o and \t take an argument that is dropped, and any other letter
        // switch takes none.
        if (text.at(pos) == u'\\' && pos + 1 < text.size() && text.at(pos + 1).isLetter()) {
            const QChar option = text.at(pos + 1).toLower();
            pos += 2;
            if (option == u'l')
                place = takeArgument(text, pos);
            else if (option == u'o' || option == u't')
                takeArgument(text, pos);
            continue;
        }
        const QString argument = takeArgument(text, pos);
        // Only the first bare argument is the target; later ones are read and ignored.
        if (target.isEmpty())
            target = argument;
    }
    // HYPERLINK "a.html" \l "top" gives "a.html#top".
    return place.isEmpty() ? target : target + u'#' + place;
}

QString hyperlinkInstruction(const QString& target)
{
    QString escaped = target;
    // Backslashes are doubled first, so the backslashes added before quotes are not doubled again:
    // C:\x"y becomes C:\\x\"y.
    escaped.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\""));
    return QStringLiteral("HYPERLINK \"") + escaped + u'"';
}

} // namespace RtfFields
