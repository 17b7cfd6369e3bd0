// Which code page the bytes of a document's text are read in: each font's character set, the
// document's code page and the double-byte code pages of East Asia.

#include "DocumentDescription.h"
#include "Fixtures.h"

#include <QTextBlock>

#include <gtest/gtest.h>

namespace {

// The text of every block in order, so a whole document can be compared at once, block count
// included.
QStringList blockTexts(const QTextDocument& document)
{
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        texts << block.text();
    return texts;
}

} // namespace

TEST(RtfCodePage, EachFontCharsetReadsItsTextInItsCodePage)
{
    // Each case gives a font's \fcharset number, the \' bytes of the body, and the text they must
    // read as.
    const struct {
        int charset;
        const char* bytes;
        const char16_t* text;
    } cases[] = {
        {0, "\\'a9\\'80", u"\u00A9\u20AC"}, // ANSI is Windows-1252, whatever the document's
        {1, "\\'c0", u"\u0410"},            // the default set is the document's code page
        {77, "caf\\'8e \\'d2x\\'d3", u"caf\u00E9 \u201Cx\u201D"},
        {78, "\\'82\\'a0\\'83A", u"\u3042\u30A2"},
        {79, "\\'b0\\'a1", u"\uAC00"},
        {80, "\\'d6\\'d0", u"\u4E2D"},
        {81, "\\'a4\\'a4\\'a4@", u"\u4E2D\u4E00"},
        {83, "\\'e0", u"\u05D0"},
        {84, "\\'c7", u"\u0627"},
        {85, "\\'e1", u"\u03B1"},
        {86, "\\'da", u"\u011E"},
        {87, "\\'a1", u"\u0E01"},
        {88, "\\'80\\'81", u"\u00C4\u0100"},
        {89, "\\'80", u"\u0410"},
        {128, "\\'93\\'fa\\'96\\'7b\\'83A", u"\u65E5\u672C\u30A2"},
        {129, "\\'b0\\'a1", u"\uAC00"},
        {134, "\\'d6\\'d0", u"\u4E2D"},
        {136, "\\'a4\\'a4\\'a4@", u"\u4E2D\u4E00"},
        {161, "\\'e1", u"\u03B1"},
        {162, "\\'d0", u"\u011E"},
        {163, "\\'d0", u"\u0110"},
        {177, "\\'e0", u"\u05D0"},
        {178, "\\'c7", u"\u0627"},
        {186, "\\'c0", u"\u0104"},
        {204, "\\'c0", u"\u0410"},
        {222, "\\'a1", u"\u0E01"},
        {238, "\\'c0", u"\u0154"},
        {254, "\\'9b\\'b0", u"\u00A2\u2591"},
        {255, "\\'9b", u"\u00F8"},
    };
    for (const auto& c : cases) {
        // Tracing the charset number names the failing case.
        SCOPED_TRACE(c.charset);
        // The document's code page is one that no case expects, except the default set's.
        const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset" +
                               QByteArray::number(c.charset) + " Font;}}" + c.bytes + "}";
        // The body has no \par, so all its text is in the first block.
        EXPECT_EQ(readRtf(rtf)->begin().text(), QString::fromUtf16(c.text));
    }
}

TEST(RtfCodePage, FontsOfADocumentReadTheirOwnScripts)
{
    // A traditional Chinese document: fonts with a set of their own, fonts without one.
    const auto document = readRtf(Fixtures::bytes("richtext/font-charsets.rtf"));
    // One string per block, in file order; a missing or extra block fails too.
    const QStringList expected = {
        QStringLiteral("Copyright \u00A9 2024"),
        QStringLiteral("\u4E2D\u6587"),
        QStringLiteral("\u65E5\u672C\u8A9E"),
        QStringLiteral("\u30A2\u30A4"),
        QStringLiteral("\u4E00"),
        QStringLiteral("\u4E2D"),
        QStringLiteral("caf\u00E9"),
    };
    EXPECT_EQ(blockTexts(*document), expected);
}

TEST(RtfCodePage, DocumentCharsetWordsGiveTheCodePageOfFontsWithoutOne)
{
    // The header words come right after \rtf1, and only the last case has a font table. The fourth
    // and fifth cases show \ansicpg wins over \mac in either order. The last shows a font's own
    // \fcharset0 wins over \pc.
    const struct {
        const char* header;
        const char* bytes;
        const char16_t* text;
    } cases[] = {
        {"\\pc", "\\'9b\\'c9\\'cd\\'bb", u"\u00A2\u2554\u2550\u2557"},
        {"\\pca", "\\'9b", u"\u00F8"},
        {"\\mac", "cr\\'8fme", u"cr\u00E8me"},
        {"\\mac\\ansicpg1251", "\\'c0", u"\u0410"},
        {"\\ansicpg1251\\mac", "\\'c0", u"\u0410"},
        {"\\pc{\\fonttbl{\\f0\\fcharset0 Arial;}}", "\\'e9", u"\u00E9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        // The newline ends the last header word and is not read as text.
        const QByteArray rtf = QByteArray("{\\rtf1") + c.header + "\n" + c.bytes + "}";
        EXPECT_EQ(readRtf(rtf)->begin().text(), QString::fromUtf16(c.text));
    }
}

TEST(RtfCodePage, OldDosAndMacintoshDocumentsShowTheirLetters)
{
    // Each fixture is compared paragraph by paragraph.
    EXPECT_EQ(blockTexts(*readRtf(Fixtures::bytes("richtext/dos-code-page.rtf"))),
              (QStringList{QStringLiteral("\u2554\u2550\u2550\u2557 Gr\u00FC\u00DFe, 5 \u00A2"),
                           QStringLiteral("\u00BD \u00F1")}));
    EXPECT_EQ(blockTexts(*readRtf(Fixtures::bytes("richtext/mac-code-page.rtf"))),
              (QStringList{QStringLiteral("Caf\u00E9 cr\u00E8me br\u00FBl\u00E9e"),
                           QStringLiteral("\u201CQuoted\u201D \u2026 \u2020")}));
}
