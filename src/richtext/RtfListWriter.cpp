// The list table of the RTF writer and the numbering of list paragraphs.

#include "richtext/RichTextProperties.h"
#include "richtext/RtfDocumentWriter.h"
#include "richtext/RtfEncoder.h"

#include <QTextBlock>
#include <QTextList>

namespace {

struct ListStyleWords {
    int nfc;        // \levelnfc
    const char* pn; // \pn...
};

ListStyleWords wordsOf(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListDecimal:
        return {0, "pndec"};
    case QTextListFormat::ListUpperRoman:
        return {1, "pnucrm"};
    case QTextListFormat::ListLowerRoman:
        return {2, "pnlcrm"};
    case QTextListFormat::ListUpperAlpha:
        return {3, "pnucltr"};
    case QTextListFormat::ListLowerAlpha:
        return {4, "pnlcltr"};
    case QTextListFormat::ListStyleUndefined:
        return {255, nullptr};
    default:
        return {23, nullptr};
    }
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
    for (qsizetype i = 0; i < m_lists.size(); ++i) {
        const QTextListFormat format = m_lists.at(i)->format();
        const ListStyleWords words = wordsOf(format.style());
        m_out.append("{\\list\\listtemplateid");
        m_out.append(QByteArray::number(i + 1));
        for (int level = 0; level < 9; ++level) {
            m_out.append("{\\listlevel");
            RtfEncoder::appendWord(m_out, "levelnfc", words.nfc);
            RtfEncoder::appendWord(m_out, "levelnfcn", words.nfc);
            m_out.append("\\leveljc0\\levelfollow0");
            RtfEncoder::appendWord(m_out, "levelstartat", RichTextProperty::listStart(format));
            m_out.append("{\\leveltext");
            if (words.nfc == 23) {
                m_out.append("\\'01");
                RtfEncoder::appendText(m_out, bulletOf(format.style()));
                m_out.append(";}{\\levelnumbers;}");
            } else if (words.nfc == 255) {
                m_out.append("\\'00;}{\\levelnumbers;}");
            } else {
                const QString prefix = format.numberPrefix();
                const QString suffix = format.hasProperty(QTextFormat::ListNumberSuffix)
                                           ? format.numberSuffix()
                                           : QStringLiteral(".");
                const auto length = std::min<qsizetype>(prefix.size() + 1 + suffix.size(), 255);
                m_out.append("\\'");
                m_out.append(QByteArray::number(length, 16).rightJustified(2, '0'));
                RtfEncoder::appendText(m_out, prefix);
                m_out.append("\\'0");
                m_out.append(char('0' + level));
                RtfEncoder::appendText(m_out, suffix);
                m_out.append(";}{\\levelnumbers\\'");
                m_out.append(QByteArray::number(prefix.size() + 1, 16).rightJustified(2, '0'));
                m_out.append(";}");
            }
            RtfEncoder::appendWord(m_out, "fi", -360);
            RtfEncoder::appendWord(m_out, "li", 720 * (level + 1));
            m_out.append("}\n");
        }
        RtfEncoder::appendWord(m_out, "listid", i + 1);
        m_out.append("}\n");
    }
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
    const QTextListFormat format = list->format();
    const auto style = format.style();
    // The number as text, for readers without lists.
    m_out.append("{\\listtext\\pard\\plain ");
    RtfEncoder::appendText(m_out, isBullet(style) ? bulletOf(style) : list->itemText(block));
    m_out.append("\\tab}");
    RtfEncoder::appendWord(m_out, "ls", m_lists.indexOf(list) + 1);
    RtfEncoder::appendWord(m_out, "ilvl", format.intProperty(RichTextProperty::ListLevel));
    // The same numbering in the older form that the Windows rich edit control reads.
    if (isBullet(style)) {
        m_out.append("{\\*\\pn\\pnlvlblt");
        RtfEncoder::appendWord(m_out, "pnf", fontIndex(QStringLiteral("Symbol")));
        m_out.append("\\pnindent0{\\pntxtb\\'b7}}");
    } else if (const char* word = wordsOf(style).pn) {
        m_out.append("{\\*\\pn\\pnlvlbody\\pnindent0");
        RtfEncoder::appendWord(m_out, "pnstart", RichTextProperty::listStart(format));
        RtfEncoder::appendWord(m_out, word);
        m_out.append("{\\pntxtb ");
        RtfEncoder::appendText(m_out, format.numberPrefix());
        m_out.append("}{\\pntxta ");
        RtfEncoder::appendText(m_out, format.hasProperty(QTextFormat::ListNumberSuffix)
                                          ? format.numberSuffix()
                                          : QStringLiteral("."));
        m_out.append("}}");
    }
}
