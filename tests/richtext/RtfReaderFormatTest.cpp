// Each control word of character and paragraph formatting gives the Qt format it stands for.

#include "DocumentDescription.h"
#include "richtext/RichTextProperties.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>

#include <gtest/gtest.h>

namespace {

// The font table gives \f0 Arial and \f1 Courier New. In the color table, entry 0 is empty, entry
// 1 is blue (0,0,255) and entry 2 is red (255,0,0).
const QByteArray Header = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}"
                          "{\\colortbl;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}";

// The format of the text "X" after the control words.
QTextCharFormat charFormatAfter(const QByteArray& words)
{
    // The space ends the last control word and is not kept as text, so "X" is the first character,
    // at position 0.
    const auto document = readRtf(Header + words + " X}");
    QTextCursor cursor(document.get());
    // A cursor's char format is the format of the character before its position, so position 1
    // reads the format of "X".
    cursor.setPosition(1);
    return cursor.charFormat();
}

// Gives the format of the first paragraph, which \par ends right after "X", so any paragraph words
// in `words` apply to it.
QTextBlockFormat blockFormatAfter(const QByteArray& words)
{
    const auto document = readRtf(Header + words + " X\\par}");
    return document->begin().blockFormat();
}

// One expectation: after the RTF `rtf`, the format's `property` must equal `expected`.
struct PropertyCase {
    const char* rtf;
    int property;
    QVariant expected; // an invalid QVariant: the property is not set
};

} // namespace

TEST(RtfReaderFormat, CharacterControlWordsGiveTheirFormat)
{
    const PropertyCase cases[] = {
        {"\\b", QTextFormat::FontWeight, int(QFont::Bold)},
        {"\\b\\b0", QTextFormat::FontWeight, {}},
        {"\\i", QTextFormat::FontItalic, true},
        {"\\i\\i0", QTextFormat::FontItalic, {}},
        {"\\strike", QTextFormat::FontStrikeOut, true},
        {"\\ul", QTextFormat::TextUnderlineStyle, int(QTextCharFormat::SingleUnderline)},
        {"\\ul\\ul0", QTextFormat::TextUnderlineStyle, {}},
        {"\\ul\\ulnone", QTextFormat::TextUnderlineStyle, {}},
        {"\\uld", QTextFormat::TextUnderlineStyle, int(QTextCharFormat::DotLine)},
        {"\\uldash", QTextFormat::TextUnderlineStyle, int(QTextCharFormat::DashUnderline)},
        {"\\ulwave", QTextFormat::TextUnderlineStyle, int(QTextCharFormat::WaveUnderline)},
        {"\\uldb", QTextFormat::TextUnderlineStyle, int(QTextCharFormat::SingleUnderline)},
        {"\\uldb", RichTextProperty::RtfUnderline, QStringLiteral("uldb")},
        {"\\ul", RichTextProperty::RtfUnderline, {}},
        {"\\super", QTextFormat::TextVerticalAlignment, int(QTextCharFormat::AlignSuperScript)},
        {"\\sub", QTextFormat::TextVerticalAlignment, int(QTextCharFormat::AlignSubScript)},
        {"\\super\\nosupersub", QTextFormat::TextVerticalAlignment, {}},
        {"\\caps", QTextFormat::FontCapitalization, int(QFont::AllUppercase)},
        {"\\scaps", QTextFormat::FontCapitalization, int(QFont::SmallCaps)},
        {"\\fs36", QTextFormat::FontPointSize, 18.0},
        {"", QTextFormat::FontPointSize, 12.0},
        {"\\f1", QTextFormat::FontFamilies, QStringList{QStringLiteral("Courier New")}},
        {"\\f7", QTextFormat::FontFamilies, {}},
        {"\\cf2", QTextFormat::ForegroundBrush, QBrush(QColor(255, 0, 0))},
        {"\\cf2\\cf0", QTextFormat::ForegroundBrush, {}},
        {"\\cf9", QTextFormat::ForegroundBrush, {}},
        {"\\highlight1", QTextFormat::BackgroundBrush, QBrush(QColor(0, 0, 255))},
        {"\\cb1", QTextFormat::BackgroundBrush, QBrush(QColor(0, 0, 255))},
        {"\\chcbpat2", QTextFormat::BackgroundBrush, QBrush(QColor(255, 0, 0))},
        {"\\protect", RichTextProperty::Protected, true},
        {"\\protect\\protect0", RichTextProperty::Protected, {}},
        {"\\disabled", RichTextProperty::Disabled, true},
        {"\\b\\i\\f1\\plain", QTextFormat::FontWeight, {}},
        {"\\b\\i\\f1\\plain", QTextFormat::FontItalic, {}},
    };
    for (const PropertyCase& c : cases) {
        // Labels a failure with its RTF, since all cases run in one loop.
        SCOPED_TRACE(c.rtf);
        const QTextCharFormat format = charFormatAfter(c.rtf);
        // An unset property gives an invalid QVariant, which is equal only to an invalid
        // `expected`.
        EXPECT_EQ(format.property(c.property), c.expected);
    }
}

TEST(RtfReaderFormat, DefaultFontAppliesToTextWithoutFont)
{
    // \deff1 makes Courier New the default. A has no \f, the group around B sets Arial, and \plain
    // after the group goes back to the default for C.
    const auto document = readRtf("{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}"
                                  "A{\\f0 B}\\plain C}");
    QStringList families;
    // Walks the fragments of the first block. Neighbouring text with one format joins into one
    // fragment, so A, B and C give three.
    for (auto it = document->begin().begin(); !it.atEnd(); ++it)
        families << it.fragment().charFormat().fontFamilies().toStringList().value(0);
    EXPECT_EQ(families, (QStringList{"Courier New", "Arial", "Courier New"}));
}

TEST(RtfReaderFormat, GroupsScopeCharacterFormatting)
{
    // \b lasts to the end of its group and \i only inside the inner group, so E after both groups
    // is plain.
    const auto document = readRtf(Header + "A{\\b B{\\i C}D}E}");
    QStringList runs;
    for (auto it = document->begin().begin(); !it.atEnd(); ++it) {
        const QTextCharFormat format = it.fragment().charFormat();
        runs << it.fragment().text() + (format.fontWeight() == QFont::Bold ? "b" : "") +
                    (format.fontItalic() ? "i" : "");
    }
    EXPECT_EQ(runs, (QStringList{"A", "Bb", "Cbi", "Db", "E"}));
}

TEST(RtfReaderFormat, ParagraphControlWordsGiveTheirFormat)
{
    // Lengths are in twips, at 15 per pixel: \li720 gives 48.0 and \sb240 gives 16.0. With
    // \slmult1, \sl counts 240 per line, so \sl360 is 150 percent. With \slmult0 it is a minimum
    // height in twips, so 300 gives 20.0, and a negative \sl gives a fixed height. \li99999999 is
    // held at 15840 twips, which is 1056 pixels.
    const PropertyCase cases[] = {
        {"\\qc", QTextFormat::BlockAlignment, int(Qt::AlignHCenter)},
        {"\\qr", QTextFormat::BlockAlignment, int(Qt::AlignRight)},
        {"\\qj", QTextFormat::BlockAlignment, int(Qt::AlignJustify)},
        {"\\qc\\pard", QTextFormat::BlockAlignment, {}},
        {"\\li720", QTextFormat::BlockLeftMargin, 48.0},
        {"\\ri1440", QTextFormat::BlockRightMargin, 96.0},
        {"\\li1440\\fi-720", QTextFormat::TextIndent, -48.0},
        {"\\sb240", QTextFormat::BlockTopMargin, 16.0},
        {"\\sa120", QTextFormat::BlockBottomMargin, 8.0},
        {"\\sl360\\slmult1", QTextFormat::LineHeight, 150.0},
        {"\\sl360\\slmult1", QTextFormat::LineHeightType,
         int(QTextBlockFormat::ProportionalHeight)},
        {"\\sl300\\slmult0", QTextFormat::LineHeight, 20.0},
        {"\\sl300\\slmult0", QTextFormat::LineHeightType, int(QTextBlockFormat::MinimumHeight)},
        {"\\sl-300", QTextFormat::LineHeightType, int(QTextBlockFormat::FixedHeight)},
        {"\\pagebb", QTextFormat::PageBreakPolicy, int(QTextFormat::PageBreak_AlwaysBefore)},
        {"\\cbpat2", QTextFormat::BackgroundBrush, QBrush(QColor(255, 0, 0))},
        {"\\li99999999", QTextFormat::BlockLeftMargin, 15840 / 15.0},
    };
    for (const PropertyCase& c : cases) {
        SCOPED_TRACE(c.rtf);
        const QTextBlockFormat format = blockFormatAfter(c.rtf);
        EXPECT_EQ(format.property(c.property), c.expected);
    }
}

TEST(RtfReaderFormat, TabStopsKeepTheirKindAndPosition)
{
    // \tqr, \tqc and \tqdec set the kind of the \tx that follows them. \tx720 has none before it,
    // so it stays a left tab. Each position is divided by 15: 2880 gives 192.
    const QTextBlockFormat format =
        blockFormatAfter("\\tx720\\tqr\\tx2880\\tqc\\tx4320\\tqdec\\tx5760");
    const QList<QTextOption::Tab> expected = {
        QTextOption::Tab(48, QTextOption::LeftTab), QTextOption::Tab(192, QTextOption::RightTab),
        QTextOption::Tab(288, QTextOption::CenterTab),
        QTextOption::Tab(384, QTextOption::DelimiterTab, u'.')};
    EXPECT_EQ(format.tabPositions(), expected);
}

TEST(RtfReaderFormat, ParagraphPropertiesBelongToTheParagraphThatParEnds)
{
    // \qc belongs to A and \pard before B resets it. \qr sets C's alignment, and C still forms a
    // third block although no \par ends it.
    const auto document = readRtf(Header + "\\qc A\\par\\pard B\\par\\qr C}");
    QList<int> alignments;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        alignments << int(block.blockFormat().alignment());
    EXPECT_EQ(alignments,
              (QList<int>{int(Qt::AlignHCenter), int(Qt::AlignLeft), int(Qt::AlignRight)}));
    EXPECT_EQ(document->blockCount(), 3);
}

TEST(RtfReaderFormat, DefaultTabWidthBecomesTheDocumentsTabStopDistance)
{
    // \deftab1440 is 1440 / 15 = 96 pixels. Without it the distance is 48 pixels, which is 720
    // twips.
    EXPECT_EQ(readRtf("{\\rtf1\\deftab1440 A}")->defaultTextOption().tabStopDistance(), 96.0);
    EXPECT_EQ(readRtf("{\\rtf1 A}")->defaultTextOption().tabStopDistance(), 48.0);
}
