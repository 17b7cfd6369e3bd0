/*
 * Collects the \listtable and \listoverridetable groups as the reader meets them, and gives the
 * QTextListFormat for a paragraph's \ls number and level. Lists and levels have no explicit end:
 * each begin call first closes whatever list or level is still open, and endList stores the
 * finished list under its id. Overrides map an \ls number to a list id, and format() looks an \ls
 * up through that map, falling back to using the number itself as a list id. Old-style \pn
 * numbering is turned into a format without touching any table state.
 */
#include "richtext/RtfListTable.h"

#include "richtext/RichTextProperties.h"

namespace {

// Word's numbering formats (\levelnfc) and Qt's list styles.
QTextListFormat::Style styleOf(int nfc)
{
    // Numbering formats not listed here fall back to a disc; format() handles 23 and 255 before it
    // reaches this switch.
    switch (nfc) {
    case 0:
        return QTextListFormat::ListDecimal;
    case 1:
        return QTextListFormat::ListUpperRoman;
    case 2:
        return QTextListFormat::ListLowerRoman;
    case 3:
        return QTextListFormat::ListUpperAlpha;
    case 4:
        return QTextListFormat::ListLowerAlpha;
    default:
        return QTextListFormat::ListDisc;
    }
}

// The bullet of a level text: Word writes the Symbol font's bullet (0xB7, or U+F0B7), "o" in
// Courier New for a circle and the Wingdings square (0xA7, or U+F0A7).
QTextListFormat::Style bulletStyleOf(QStringView text)
{
    // The first character that names a shape decides; a text with none of them gives a disc.
    for (const QChar c : text) {
        if (c == u'o' || c == u'\u25CB' || c == u'\u25E6')
            return QTextListFormat::ListCircle;
        if (c == u'\u00A7' || c == u'\uF0A7' || c == u'\u25A0' || c == u'\u25AA')
            return QTextListFormat::ListSquare;
    }
    return QTextListFormat::ListDisc;
}

bool isLevelPlaceholder(QChar c)
{
    // A placeholder arrives as a hex byte such as \'00 and is kept as that raw code, so any
    // character below 10 counts as one.
    return c.unicode() < 10;
}

} // namespace

void RtfListTable::beginList()
{
    // A \list that is still open is closed here, so each of several \list groups in a row is
    // stored.
    endList();
    m_listOpen = true;
}

void RtfListTable::beginLevel()
{
    endLevel();
    m_levelOpen = true;
}

void RtfListTable::setListId(int id)
{
    m_list.id = id;
}

void RtfListTable::setLevelFormat(int nfc)
{
    m_level.nfc = nfc;
}

void RtfListTable::setLevelStart(int start)
{
    m_level.start = start;
}

QString& RtfListTable::levelText()
{
    return m_level.text;
}

void RtfListTable::endLevel()
{
    // At most nine levels are kept per list; any further \listlevel is dropped, but the level
    // state is reset either way.
    if (m_levelOpen && m_list.levels.size() < 9)
        m_list.levels.append(m_level);
    m_level = Level();
    m_levelOpen = false;
}

void RtfListTable::endList()
{
    endLevel();
    // A list id that is seen twice replaces the earlier definition.
    if (m_listOpen)
        m_lists.insert(m_list.id, m_list);
    m_list = List();
    m_listOpen = false;
}

void RtfListTable::beginOverride()
{
    // Both values are reset so that nothing from the previous override carries over.
    m_overrideListId = 0;
    m_overrideNumber = 0;
}

void RtfListTable::setOverrideListId(int id)
{
    m_overrideListId = id;
    // \listid and \ls may come in either order, and whichever comes second completes the mapping;
    // an entry that \ls made earlier with id 0 is overwritten here.
    if (m_overrideNumber != 0)
        m_overrides.insert(m_overrideNumber, m_overrideListId);
}

void RtfListTable::setOverrideNumber(int ls)
{
    m_overrideNumber = ls;
    m_overrides.insert(m_overrideNumber, m_overrideListId);
}

std::optional<QTextListFormat> RtfListTable::format(int ls, int level) const
{
    // An \ls with no override entry is looked up as a list id directly; an unknown list, or one
    // with no levels, gives no format.
    const auto list = m_lists.constFind(m_overrides.value(ls, ls));
    if (list == m_lists.cend() || list->levels.isEmpty())
        return std::nullopt;
    const Level& definition =
        list->levels.at(std::clamp<qsizetype>(level, 0, list->levels.size() - 1));
    QTextListFormat format;
    format.setIndent(0);
    format.setProperty(RichTextProperty::ListLevel, level);
    // The level text: its first character is the length of the rest, in which characters below
    // 10 stand for the numbers of the levels.
    const QString text =
        definition.text.mid(1, definition.text.isEmpty() ? 0 : definition.text.at(0).unicode());
    // Neither bullets (23) nor no-number levels (255) get a start, a prefix or a suffix.
    if (definition.nfc == 23 || definition.nfc == 255) {
        format.setStyle(definition.nfc == 255 ? QTextListFormat::ListStyleUndefined
                                              : bulletStyleOf(text));
        return format;
    }
    format.setStyle(styleOf(definition.nfc));
    RichTextProperty::setListStart(format, definition.start);
    qsizetype first = 0;
    // first is the index of the first placeholder and last is one past the final one. For the text
    // "(", placeholder, ")", first is 1 and last is 2, which gives the prefix "(" and the suffix
    // ")". Any text between placeholders is dropped.
    while (first < text.size() && !isLevelPlaceholder(text.at(first)))
        ++first;
    qsizetype last = text.size();
    while (last > first && !isLevelPlaceholder(text.at(last - 1)))
        --last;
    if (first < text.size()) {
        format.setNumberPrefix(text.left(first));
        format.setNumberSuffix(text.mid(last));
    } else {
        format.setNumberPrefix(QString());
        format.setNumberSuffix(QStringLiteral("."));
    }
    return format;
}

QTextListFormat RtfListTable::numberingFormat(const RtfNumbering& numbering)
{
    QTextListFormat format;
    format.setIndent(0);
    // Unlike in format(), a bullet here is always a disc, and the \pn style number is cast
    // straight to a Qt list style.
    if (numbering.bullet) {
        format.setStyle(QTextListFormat::ListDisc);
        return format;
    }
    format.setStyle(QTextListFormat::Style(numbering.style));
    RichTextProperty::setListStart(format, numbering.start);
    format.setNumberPrefix(numbering.before);
    format.setNumberSuffix(numbering.after);
    return format;
}
