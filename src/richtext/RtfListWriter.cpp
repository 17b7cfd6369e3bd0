// The list table of the RTF writer and the numbering of list paragraphs.

#include "richtext/RichTextProperties.h"
#include "richtext/RtfDocumentWriter.h"
#include "richtext/RtfEncoder.h"

#include <QTextBlock>
#include <QTextList>

namespace {

// Word's numbering format (\levelnfc) of a list style.
int nfcOf(QTextListFormat::Style style)
{
    // Each named Qt style maps to the nfc that the reader turns back into it. Every other style,
    // the bullet shapes among them, is written as 23.
    switch (style) {
    case QTextListFormat::ListDecimal:
        return 0;
    case QTextListFormat::ListUpperRoman:
        return 1;
    case QTextListFormat::ListLowerRoman:
        return 2;
    case QTextListFormat::ListUpperAlpha:
        return 3;
    case QTextListFormat::ListLowerAlpha:
        return 4;
    case QTextListFormat::ListStyleUndefined:
        return 255;
    default:
        return 23;
    }
}

QString suffixOf(const QTextListFormat& format)
{
    // A format that never set a suffix is written with ".", the same default the reader gives a
    // level without placeholders.
    return format.hasProperty(QTextFormat::ListNumberSuffix) ? format.numberSuffix()
                                                             : QStringLiteral(".");
}

// The number of a list item as the list style shows it.
QString numberText(QTextListFormat::Style style, int number)
{
    // Zero and negative numbers, which neither letters nor numerals can show, are written in
    // decimal whatever the style.
    if (number <= 0 || style == QTextListFormat::ListDecimal)
        return QString::number(number);
    if (style == QTextListFormat::ListLowerAlpha || style == QTextListFormat::ListUpperAlpha) {
        QString letters;
        // This is base 26 with no zero digit: 1 is "a", 26 is "z" and 27 is "aa". For 28,
        // (28-1)%26 = 1 gives "b", then n = 27/26 = 1 gives "a", so the result is "ab".
        for (int n = number; n > 0; n = (n - 1) / 26)
            letters.prepend(QChar(u'a' + (n - 1) % 26));
        return style == QTextListFormat::ListUpperAlpha ? letters.toUpper() : letters;
    }
    if (style == QTextListFormat::ListLowerRoman || style == QTextListFormat::ListUpperRoman) {
        static const std::pair<int, const char*> Numerals[] = {
            {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
            {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
        QString roman;
        // Numbers above 3999 are capped because the table has no numeral beyond "m"; 3999 gives
        // "mmmcmxcix".
        int n = std::min(number, 3999);
        // Values are subtracted greedily down the descending table, so 14 takes "x" and then "iv".
        for (const auto& [value, numeral] : Numerals) {
            for (; n >= value; n -= value)
                roman += QLatin1String(numeral);
        }
        return style == QTextListFormat::ListUpperRoman ? roman.toUpper() : roman;
    }
    // Styles that are neither decimal, letters nor roman, such as bullets, give no number text.
    return {};
}

bool isBullet(QTextListFormat::Style style)
{
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
           style == QTextListFormat::ListSquare;
}

QString bulletOf(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListCircle:
        return QStringLiteral("\u25E6");
    case QTextListFormat::ListSquare:
        return QStringLiteral("\u25AA");
    default:
        return QStringLiteral("\u2022");
    }
}

} // namespace

void RtfDocumentWriter::writeListTables()
{
    if (m_lists.isEmpty())
        return;
    m_out.append("{\\*\\listtable\n");
    // Each QTextList becomes one \list numbered by its index in m_lists plus one. The same number
    // serves as \listid and \ls, which is what lets writeListNumber use indexOf + 1.
    for (qsizetype i = 0; i < m_lists.size(); ++i) {
        const QTextListFormat format = m_lists.at(i)->format();
        const int nfc = nfcOf(format.style());
        m_out.append("{\\list\\listtemplateid");
        m_out.append(QByteArray::number(i + 1));
        // All nine levels share the list's one format; only the placeholder and the indents change
        // from level to level.
        for (int level = 0; level < 9; ++level) {
            m_out.append("{\\listlevel");
            RtfEncoder::appendWord(m_out, "levelnfc", nfc);
            RtfEncoder::appendWord(m_out, "levelnfcn", nfc);
            m_out.append("\\leveljc0\\levelfollow0");
            RtfEncoder::appendWord(m_out, "levelstartat", RichTextProperty::listStart(format));
            m_out.append("{\\leveltext");
            // A bullet's level text is a length byte of 1 followed by the bullet character, with
            // no placeholder.
            if (nfc == 23) {
                m_out.append("\\'01");
                RtfEncoder::appendText(m_out, bulletOf(format.style()));
                m_out.append(";}{\\levelnumbers;}");
            } else if (nfc == 255) {
                // A level without a number has an empty level text, with a length byte of 0.
                m_out.append("\\'00;}{\\levelnumbers;}");
            } else {
                const QString prefix = format.numberPrefix();
                const QString suffix = suffixOf(format);
                // The length byte counts the prefix, one placeholder and the suffix, capped at 255
                // so that it fits in one byte; a prefix "(" and a suffix ")" give 3, written as
                // \'03.
                const auto length = std::min<qsizetype>(prefix.size() + 1 + suffix.size(), 255);
                m_out.append("\\'");
                m_out.append(QByteArray::number(length, 16).rightJustified(2, '0'));
                RtfEncoder::appendText(m_out, prefix);
                // The placeholder is the raw level index, \'00 to \'08, which the reader takes as
                // any character below 10.
                m_out.append("\\'0");
                m_out.append(char('0' + level));
                RtfEncoder::appendText(m_out, suffix);
                m_out.append(";}{\\levelnumbers\\'");
                // \levelnumbers gives the placeholder's 1-based position in the level text, which
                // is right after the prefix.
                m_out.append(QByteArray::number(prefix.size() + 1, 16).rightJustified(2, '0'));
                m_out.append(";}");
            }
            // The first line hangs 360 twips left of an indent that grows by 720 twips per level,
            // from 720 at level 0 to 6480 at level 8.
            RtfEncoder::appendWord(m_out, "fi", -360);
            RtfEncoder::appendWord(m_out, "li", 720 * (level + 1));
            m_out.append("}\n");
        }
        RtfEncoder::appendWord(m_out, "listid", i + 1);
        m_out.append("}\n");
    }
    // Each override maps \ls i+1 to \listid i+1 and changes nothing else.
    m_out.append("}\n{\\*\\listoverridetable");
    for (qsizetype i = 0; i < m_lists.size(); ++i) {
        m_out.append("{\\listoverride");
        RtfEncoder::appendWord(m_out, "listid", i + 1);
        m_out.append("\\listoverridecount0");
        RtfEncoder::appendWord(m_out, "ls", i + 1);
        m_out.append('}');
    }
    m_out.append("}\n");
}

void RtfDocumentWriter::writeListNumber(const QTextBlock& block, const QTextList* list)
{
    // The list is expected to be one of those collected in m_lists, since its index there gives
    // its \ls.
    const QTextListFormat format = list->format();
    const auto style = format.style();
    // The number as text, for readers without lists. (Lists are not written again in the older
    // \pn form as well: LibreOffice then mixes the two up.)
    m_out.append("{\\listtext\\pard\\plain ");
    // itemNumber counts from 0, so the first item shows the start value: a start of 1 and an
    // itemNumber of 2 give 3.
    const int number = RichTextProperty::listStart(format) + list->itemNumber(block);
    RtfEncoder::appendText(m_out, isBullet(style)
                                      ? bulletOf(style)
                                      : format.numberPrefix() + numberText(style, number) +
                                            suffixOf(format));
    m_out.append("\\tab}");
    RtfEncoder::appendWord(m_out, "ls", m_lists.indexOf(list) + 1);
    // Without a ListLevel property, intProperty gives 0, the outer level.
    RtfEncoder::appendWord(m_out, "ilvl", format.intProperty(RichTextProperty::ListLevel));
}
