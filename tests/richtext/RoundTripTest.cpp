// Documents made by real programs show what they hold, and read -> write -> read keeps every
// text and format of them.

#include "DocumentDescription.h"
#include "Fixtures.h"
#include "richtext/HiddenText.h"
#include "richtext/RtfWriter.h"

#include <QDir>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

// The format of the text run that contains `text`.
QTextCharFormat formatOf(const QTextDocument& document, const QString& text)
{
    // Walks each block and each run of one format in it. The first run whose own text holds `text`
    // wins, so `text` must lie wholly inside one run.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat();
        }
    }
    // A missing run counts as a test failure. The empty format returned makes the caller's checks
    // fail too instead of crashing.
    ADD_FAILURE() << "no run with " << text.toStdString();
    return {};
}

// Each distinct list once, in the order of its first block. Blocks of one list share one QTextList
// pointer, which is what contains compares.
QList<const QTextList*> listsOf(const QTextDocument& document)
{
    QList<const QTextList*> lists;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.textList() && !lists.contains(block.textList()))
            lists << block.textList();
    }
    return lists;
}

// Counts runs whose format is an image format; the bool adds as 0 or 1.
int pictureCount(const QTextDocument& document)
{
    int count = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            count += it.fragment().charFormat().isImageFormat();
    }
    return count;
}

// A document with everything the writer writes, made by the reader.
const char* const AllFeatures = R"RTF({\rtf1\ansi\ansicpg1252\deff0
{\fonttbl{\f0\fswiss Arial;}{\f1\froman\fcharset2 Symbol;}{\f2\fmodern Courier New;}}
{\colortbl;\red192\green0\blue0;\red255\green255\blue0;\red0\green128\blue0;}
\pard\qc\sb240\sa120{\fs32\b Title}\par
\pard\li1440\fi-720\ri360\sl360\slmult1\tx720\tqr\tx5000 {\i italic}\tab {\ul under}{\uldb double}{\ulwave wave}{\strike gone}\tab x\par
\pard\qj {\cf1 red}{\highlight2 marked}{\super 2}{\sub i}{\caps caps}{\scaps small}{\f2\fs20 code}{\f1 abg}{\protect locked}{\disabled grey} caf\'e9 \u8364? \u20013? \u55357?\u56832?\par
\pard\cbpat3 shaded{\v hidden words}\line next line\par
\pard{\field{\*\fldinst HYPERLINK "file:..\\\\docs\\\\a b.rtf"}{\fldrslt {\ul link}}} end\par
{\pntext 1)\tab}{\*\pn\pnlvlbody\pnindent0\pnstart4\pnlcrm{\pntxta )}}\li200\fi-200 four\par
{\pntext 2)\tab}five\par
\pard{\pntext\'b7\tab}{\*\pn\pnlvlblt{\pntxtb\'b7}}\li200 dot\par
\pard\pagebb after break\par
\trowd\trgaph100\clbrdrt\brdrs\clcbpat2\cellx2000\cellx5000\pard\intbl A1\cell B1\par B1b\cell\row
\trowd\trgaph100\clbrdrt\brdrs\cellx2000\cellx5000\pard\intbl\qr A2\cell {\b B2}\cell\row
\pard {\pict\wmetafile8\picwgoal600\pichgoal300 0100090000}\par
\par
}
)RTF";

// Reads, writes and reads again, then compares the two descriptions. On a mismatch the written RTF
// is printed so the lost part can be seen.
void expectRoundTripKeeps(const QByteArray& rtf)
{
    const auto first = readRtf(rtf);
    const QByteArray written = RtfWriter::write(*first);
    const auto second = readRtf(written);
    EXPECT_EQ(describe(*second), describe(*first)) << written.toStdString();
    // Writing again gives the same bytes: nothing drifts from one save to the next.
    EXPECT_EQ(RtfWriter::write(*second), written);
}

} // namespace

TEST(RtfRoundTrip, EveryFixtureKeepsItsTextAndFormats)
{
    // Only the RTF files directly in the richtext folder; entryList does not look into subfolders.
    const QStringList names =
        QDir(Fixtures::path(QStringLiteral("richtext"))).entryList({QStringLiteral("*.rtf")});
    // Guards against a wrong fixture path, since an empty folder would otherwise pass with no
    // checks at all.
    ASSERT_GE(names.size(), 5);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        expectRoundTripKeeps(Fixtures::bytes(QStringLiteral("richtext/") + name));
    }
}

// A document that did not come from this writer: a save and the save after reading it back
// give the same bytes, and the text keeps its font and size.
TEST(RtfRoundTrip, TheSecondSaveEqualsTheFirst)
{
    // A document built as plain text, whose font comes only from its default font.
    QTextDocument plainText;
    plainText.setDefaultFont(QFont(QStringLiteral("DejaVu Serif"), 9));
    plainText.setPlainText(QStringLiteral("A note\nin nine points"));
    const auto withoutFontTable = readRtf("{\\rtf1\\ansi Plain {\\b bold} text\\par}");
    const auto withoutSizes =
        readRtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0 Sized by default\\par}");
    const struct {
        const char* name;
        const QTextDocument* document;
    } cases[] = {
        {"plain text at 9 pt", &plainText},
        {"RTF without a font table", withoutFontTable.get()},
        {"RTF without font sizes", withoutSizes.get()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first save of each document is compared with the save of its reread form. The
        // document is compared with the reread one only in its font.
        const QByteArray first = RtfWriter::write(*c.document);
        const auto reread = readRtf(first);
        EXPECT_EQ(RtfWriter::write(*reread), first);
        // The font a reader sees: the run's own, else the document's.
        const auto shownFont = [](const QTextDocument& document) {
            return QTextCursor(document.begin())
                .charFormat()
                .font()
                .resolve(document.defaultFont());
        };
        const QFont before = shownFont(*c.document);
        const QFont after = shownFont(*reread);
        // Size and first family must survive, even for plain text, where both come only from
        // setDefaultFont.
        EXPECT_EQ(after.pointSizeF(), before.pointSizeF());
        EXPECT_EQ(after.families().value(0), before.families().value(0));
    }
}

TEST(RtfRoundTrip, EveryFormatTheWriterKnowsSurvives)
{
    // The shared round trip check first, then what the reader made of particular parts.
    expectRoundTripKeeps(AllFeatures);
    const auto document = readRtf(AllFeatures);
    const QString text = document->toPlainText();
    EXPECT_TRUE(text.contains(QString::fromUtf16(u"caf\u00E9 \u20AC \u4E2D \U0001F600")));
    // "abg" in font 1, the Symbol font with \fcharset2, reads as Greek letters.
    EXPECT_TRUE(text.contains(QString::fromUtf16(u"\u03B1\u03B2\u03B3")));
    // The \v run stays in the document but is out of the plain text.
    EXPECT_FALSE(text.contains("hidden words"));
}

TEST(RtfRoundTrip, LibreOfficeDocumentShowsWhatItHolds)
{
    const auto document = readRtf(Fixtures::bytes("richtext/libreoffice.rtf"));
    const QString text = HiddenText::visibleText(*document);
    for (const char* words : {"Fractions", "A bold word", "First bullet", "Three", "A1", "B2",
                              "hanging indent", "the help page"})
        EXPECT_TRUE(text.contains(words)) << words;
    EXPECT_TRUE(text.contains(QString::fromUtf16(u"Caf\u00E9 \u20AC \u03B1\u03B2")));

    // Each check finds the run holding the words, so each phrase must be one run in the fixture.
    const QTextCharFormat title = formatOf(*document, "Fractions");
    EXPECT_EQ(title.fontFamilies().toStringList().value(0), "Liberation Serif");
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    EXPECT_EQ(formatOf(*document, "italic").fontItalic(), true);
    EXPECT_EQ(formatOf(*document, "italic").fontFamilies().toStringList().value(0),
              "Liberation Sans");
    EXPECT_NE(formatOf(*document, "underlined").underlineStyle(), QTextCharFormat::NoUnderline);
    // Colours come from the fixture's colour table and are compared as exact RGB.
    EXPECT_EQ(formatOf(*document, "red text").foreground().color(), QColor(0xc0, 0, 0));
    EXPECT_EQ(formatOf(*document, "highlighted").background().color(), QColor(0xff, 0xff, 0));
    EXPECT_EQ(formatOf(*document, "the help page").anchorHref(), "http://example.com/help");

    // Two separate lists: a bulleted one of two items, whose style may be disc or circle, and a
    // numbered one of three.
    const QList<const QTextList*> lists = listsOf(*document);
    ASSERT_EQ(lists.size(), 2);
    EXPECT_EQ(lists[0]->count(), 2);
    EXPECT_TRUE(lists[0]->format().style() == QTextListFormat::ListDisc ||
                lists[0]->format().style() == QTextListFormat::ListCircle);
    EXPECT_EQ(lists[1]->count(), 3);
    EXPECT_EQ(lists[1]->format().style(), QTextListFormat::ListDecimal);

    const QTextTable* table = firstTable(*document);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    // cellAt counts from zero, so (1, 1) is the bottom right cell of the 2 by 2 table.
    EXPECT_EQ(table->cellAt(1, 1).firstCursorPosition().block().text(), "B2");
    EXPECT_GT(table->format().border(), 0);

    EXPECT_EQ(pictureCount(*document), 1);
    // A picture sits in the text as QChar::ObjectReplacementCharacter, so the run holding that
    // character carries the picture's format.
    const QTextCharFormat picture = formatOf(*document, QString(QChar::ObjectReplacementCharacter));
    // Sizes are in document pixels, with one pixel allowed for rounding.
    EXPECT_NEAR(picture.toImageFormat().width(), 40, 1);
    EXPECT_NEAR(picture.toImageFormat().height(), 30, 1);

    // Finds the first paragraph whose text holds "hanging"; the ASSERT below stops if there is
    // none.
    QTextBlock hanging = document->begin();
    while (hanging.isValid() && !hanging.text().contains("hanging"))
        hanging = hanging.next();
    ASSERT_TRUE(hanging.isValid());
    // At 96 pixels per inch, as PageWidth in these tests uses, the margin is one inch and the
    // first line starts half an inch to its left.
    EXPECT_EQ(hanging.blockFormat().leftMargin(), 96.0);
    EXPECT_EQ(hanging.blockFormat().textIndent(), -48.0);
}

TEST(RtfRoundTrip, PandocDocumentShowsWhatItHolds)
{
    const auto document = readRtf(Fixtures::bytes("richtext/pandoc.rtf"));
    const QString text = document->toPlainText();
    for (const char* words :
         {"Photosynthesis", "Chlorophyll", "Calvin cycle", "Thylakoid", "Stroma"})
        EXPECT_TRUE(text.contains(words)) << words;
    // Sizes are in points, so the title must keep its point size exactly.
    EXPECT_EQ(formatOf(*document, "Photosynthesis").fontPointSize(), 18.0);
    EXPECT_EQ(formatOf(*document, "Photosynthesis").fontFamilies().toStringList().value(0),
              "Helvetica");
    EXPECT_EQ(formatOf(*document, "light").fontWeight(), QFont::Bold);
    EXPECT_TRUE(formatOf(*document, "water").fontItalic());
    EXPECT_EQ(formatOf(*document, "the botany page").anchorHref(), "https://example.org/botany");
    const QTextTable* table = firstTable(*document);
    ASSERT_TRUE(table);
    // Three rows and two columns; cellAt(2, 1) below is the last row's second cell.
    EXPECT_EQ(table->rows(), 3);
    EXPECT_EQ(table->columns(), 2);
    EXPECT_EQ(table->cellAt(2, 1).firstCursorPosition().block().text(), "Stroma");
    EXPECT_EQ(pictureCount(*document), 1);
}
