// What the reader makes of text, destinations, paragraphs, lists, tables, pictures and links.

#include "DocumentDescription.h"
#include "richtext/HiddenText.h"
#include "richtext/RichTextProperties.h"
#include "richtext/RtfReader.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>

#include <gtest/gtest.h>

#include <span>

namespace {

// The text of the first block only, which is enough for input without \par.
QString firstBlockText(const QByteArray& rtf)
{
    return readRtf(rtf)->begin().text();
}

// The image format of every picture, in document order.
QList<QTextImageFormat> pictures(const QTextDocument& document)
{
    QList<QTextImageFormat> images;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                images << it.fragment().charFormat().toImageFormat();
        }
    }
    return images;
}

// A pure red image of the given size, saved as PNG and given as hex, the form these tests use for
// \pict data.
QByteArray pngHex(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toHex();
}

// An RTF fragment and the first block text it must give.
struct TextCase {
    const char* rtf;
    const char16_t* text;
};

// Each case's RTF between `head` and `tail` reads as the case's text.
void expectTexts(std::span<const TextCase> cases, const QByteArray& head, const QByteArray& tail)
{
    // Each case goes between head and tail to make a whole document.
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.rtf);
        EXPECT_EQ(firstBlockText(head + c.rtf + tail), QString::fromUtf16(c.text));
    }
}

} // namespace

TEST(RtfReaderContent, SpecialCharactersAndEncodingsGiveTheirText)
{
    const TextCase cases[] = {
        {"a\\tab b", u"a\tb"},
        {"a\\line b", u"a\u2028b"},
        {"\\emdash\\endash\\bullet", u"\u2014\u2013\u2022"},
        {"\\lquote\\rquote\\ldblquote\\rdblquote", u"\u2018\u2019\u201C\u201D"},
        {"a\\~b\\-c\\_d", u"a\u00A0b\u00ADc\u2011d"},
        {"\\{\\}\\\\", u"{}\\"},
        {"caf\\'e9 \\'80", u"caf\u00E9 \u20AC"},
        {"\\u8364?x", u"\u20ACx"},
        {"\\uc2\\u8364 ab!", u"\u20AC!"},
        {"\\uc0\\u945 b", u"\u03B1b"},
        {"{\\uc2\\u945 ab}c", u"\u03B1c"},
        {"\\u-3913?", u"\uF0B7"},
        {"\\u55357?\\u56832?", u"\U0001F600"},
        {"\\ansicpg1251 \\'c0\\'c1", u"\u0410\u0411"},
        {"line\r\nbreaks\nare not text", u"linebreaksare not text"},
        {"\\'0a\\'00x\\u65532?y", u"xy"},
    };
    expectTexts(cases, "{\\rtf1\\ansi ", "}");
}

TEST(RtfReaderContent, FontsDecodeTextInTheirCharacterSet)
{
    // Font 1 is Symbol through \fcharset2, font 2 only through its name, and fonts 3 and 4 use
    // other character sets.
    const QByteArray fonts = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset2 Symbol;}"
                             "{\\f2 Symbol;}{\\f3\\fcharset204 Arial Cyr;}"
                             "{\\f4\\fcharset128 MS Gothic;}}";
    // The second case shows the Symbol name alone turns "p" into π. The last shows the font ends
    // with its group, so "b" after it is read plainly.
    const TextCase cases[] = {
        {"{\\f1 abg\\'b3}", u"\u03B1\u03B2\u03B3\u2265"},
        {"{\\f2 p}", u"\u03C0"},
        {"{\\f3 \\'c0}", u"\u0410"},
        {"{\\f4 \\'82\\'a0}", u"\u3042"},
        {"{\\f1 a}b", u"\u03B1b"},
    };
    expectTexts(cases, fonts, "}");
    EXPECT_EQ(readRtf(fonts + "x}")
                  ->begin()
                  .begin()
                  .fragment()
                  .charFormat()
                  .fontFamilies()
                  .toStringList(),
              QStringList{"Arial"})
        << "without \\deff, font 0 is the default font";
}

TEST(RtfReaderContent, DestinationsCarryContentOnlyWhereTheyShould)
{
    const TextCase cases[] = {
        {"a{\\*\\unknowndestination hidden}b", u"ab"},
        {"a{\\unknownword shown}b", u"ashownb"},
        {"{\\info{\\title T}{\\author W}}{\\stylesheet{\\s1 Heading;}}x", u"x"},
        {"{\\header H}{\\footer F}{\\*\\generator G;}x", u"x"},
        {"{\\upr{ansi}{\\*\\ud{\\u8364?}}}", u"\u20AC"},
        {"{\\pntext 1.\\tab}x", u"x"},
        {"{\\listtext\\pard 1.\\tab}x", u"x"},
        {"{\\*\\bkmkstart here}x{\\*\\bkmkend here}", u"x"},
        {"{\\field{\\*\\fldinst PAGE}{\\fldrslt 7}}", u"7"},
    };
    expectTexts(cases, "{\\rtf1\\ansi ", "}");
}

TEST(RtfReaderContent, ParagraphBreaks)
{
    // A trailing \par ends the last paragraph without adding an empty one, so "A\par" is one block
    // and "A\par\par" is two. A backslash before a raw newline breaks the paragraph, and so does
    // \sect.
    const struct {
        const char* rtf;
        QStringList blocks;
    } cases[] = {
        {"A\\par B", {"A", "B"}},   {"A\\par", {"A"}},
        {"A\\par\\par", {"A", ""}}, {"A\\par\\par B\\par", {"A", "", "B"}},
        {"A\\\nB", {"A", "B"}},     {"A\\sect B", {"A", "B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtf);
        const auto document = readRtf(rtfDocument(c.rtf));
        QStringList blocks;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            blocks << block.text();
        EXPECT_EQ(blocks, c.blocks);
    }
}

TEST(RtfReaderContent, PageBreakStartsTheNextParagraphOnANewPage)
{
    // All three give two blocks; a \page right after \par adds no empty paragraph.
    for (const char* body : {"A\\page B", "A\\par\\page B", "A\\par\\pard\\pagebb B"}) {
        SCOPED_TRACE(body);
        const auto document = readRtf(rtfDocument(body));
        ASSERT_EQ(document->blockCount(), 2);
        // The break is set on the paragraph that follows it, as a break before, not on the one it
        // ends.
        EXPECT_EQ(document->begin().blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_Auto);
        EXPECT_EQ(document->lastBlock().text(), "B");
        EXPECT_EQ(document->lastBlock().blockFormat().pageBreakPolicy(),
                  QTextFormat::PageBreak_AlwaysBefore);
    }
}

// The blocks are one, two, plain, c and d. "two" has no \pn of its own but stays in the list
// because no \pard came between. \pard ends the list for "plain", and the new \pn starts a second
// list for c and d.
TEST(RtfReaderContent, OldStyleNumberingMakesLists)
{
    // As the Windows rich edit control writes bullets and numbers.
    const auto document = readRtf(
        rtfDocument("{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}"
                    "\\fi-200\\li200 "
                    "one\\par{\\pntext 2\\tab}two\\par\\pard plain\\par"
                    "{\\*\\pn\\pnlvlbody\\pnindent0\\pnstart3\\pnlcltr{\\pntxta )}}c\\par d\\par"));
    QList<const QTextList*> lists;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        lists << block.textList();
    ASSERT_EQ(lists.size(), 5);
    ASSERT_TRUE(lists[0]);
    // Blocks of one list share one QTextList, so the pointers compare equal.
    EXPECT_EQ(lists[0], lists[1]);
    EXPECT_EQ(lists[0]->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(lists[2], nullptr);
    ASSERT_TRUE(lists[3]);
    EXPECT_EQ(lists[3], lists[4]);
    EXPECT_EQ(lists[3]->format().style(), QTextListFormat::ListLowerAlpha);
    EXPECT_EQ(lists[3]->format().numberSuffix(), ")");
    // \pnstart3 becomes the list's start, stored through RichTextProperty.
    EXPECT_EQ(RichTextProperty::listStart(lists[3]->format()), 3);
    EXPECT_EQ(document->begin().text(), "one"); // the \pntext is not part of the text
}

// Overrides \ls1 and \ls2 point at list ids 10 and 20. Each paragraph's \ls and \ilvl pick the
// list and its level, and each list's style comes from that level's \levelnfc and \leveltext.
TEST(RtfReaderContent, ListTableMakesLists)
{
    // As Word and LibreOffice write lists: a list table, an override table and \ls on paragraphs.
    const auto document = readRtf(
        "{\\rtf1\\ansi{\\*\\listtable"
        "{\\list\\listtemplateid1{\\listlevel\\levelnfc23{\\leveltext\\'01\\u8226 "
        "?;}{\\levelnumbers;}"
        "\\fi-360\\li720}\\listid10}"
        "{\\list\\listtemplateid2{\\listlevel\\levelnfc4\\levelstartat2{\\leveltext\\'03(\\'00);}"
        "{\\levelnumbers\\'02;}\\fi-360\\li720}"
        "{\\listlevel\\levelnfc2{\\leveltext\\'02\\'01.;}{\\levelnumbers\\'01;}}\\listid20}}"
        "{\\*\\listoverridetable{\\listoverride\\listid10\\listoverridecount0\\ls1}"
        "{\\listoverride\\listid20\\listoverridecount0\\ls2}}"
        "{\\listtext \\'b7\\tab}\\ls1\\li720\\fi-360 dot\\par"
        "\\pard{\\listtext (b)\\tab}\\ls2 letter\\par"
        "\\pard{\\listtext i.\\tab}\\ls2\\ilvl1 roman\\par"
        "\\pard between\\par"
        "\\pard{\\listtext (c)\\tab}\\ls2 letter again\\par}");
    QList<const QTextList*> lists;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        lists << block.textList();
    // One entry per block: dot, letter, roman, between, letter again.
    ASSERT_EQ(lists.size(), 5);
    ASSERT_TRUE(lists[0] && lists[1] && lists[2] && lists[4]);
    EXPECT_EQ(lists[0]->format().style(), QTextListFormat::ListDisc);
    EXPECT_EQ(lists[1]->format().style(), QTextListFormat::ListLowerAlpha);
    EXPECT_EQ(lists[1]->format().numberPrefix(), "(");
    EXPECT_EQ(lists[1]->format().numberSuffix(), ")");
    EXPECT_EQ(RichTextProperty::listStart(lists[1]->format()), 2);
    // \ilvl1 in list 20 gives its second level a QTextList of its own, with that level's style.
    EXPECT_EQ(lists[2]->format().style(), QTextListFormat::ListLowerRoman);
    EXPECT_EQ(lists[3], nullptr);
    EXPECT_EQ(lists[4], lists[1]) << "a list numbered with \\ls goes on after other paragraphs";
    // \li720 divided by 15 is 48 pixels; \levelstartat2 above gave the start of 2.
    EXPECT_EQ(document->begin().blockFormat().leftMargin(), 48.0);
}

TEST(RtfReaderContent, TablesBecomeQTextTables)
{
    const auto document = readRtf(rtfDocument(
        "{\\colortbl;\\red255\\green255\\blue0;}before\\par"
        "\\trowd\\trgaph108\\clbrdrb\\brdrs\\cellx1500\\clcbpat1\\cellx4500"
        "\\pard\\intbl A1\\cell B1\\par second\\cell\\row"
        "\\trowd\\cellx1500\\cellx4500\\cellx6000\\pard\\intbl A2\\cell B2\\cell C2\\cell\\row"
        "\\pard after\\par"));
    // Row one's \cellx1500 and \cellx4500 give 1500 / 15 = 100 px for column 0 and (4500 - 1500) /
    // 15 = 200 px for column 1. Row two's third \cellx adds the third column.
    const QTextTable* table = firstTable(*document);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 3) << "a row with more cells adds columns";
    // Selects from the first to the last cursor position of the cell, so a cell of two paragraphs
    // gives both, joined by QChar::ParagraphSeparator.
    const auto cellText = [&](int row, int column) {
        QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
        cell.setPosition(table->cellAt(row, column).lastCursorPosition().position(),
                         QTextCursor::KeepAnchor);
        return cell.selectedText();
    };
    EXPECT_EQ(cellText(0, 0), "A1");
    EXPECT_EQ(cellText(0, 1), QString("B1") + QChar::ParagraphSeparator + "second");
    EXPECT_EQ(cellText(1, 2), "C2");
    const QTextTableFormat format = table->format();
    // The single \clbrdrb\brdrs border gives the table a border of 1.
    EXPECT_EQ(format.border(), 1.0);
    ASSERT_GE(format.columnWidthConstraints().size(), 2);
    EXPECT_EQ(format.columnWidthConstraints().at(0).rawValue(), 100.0);
    EXPECT_EQ(format.columnWidthConstraints().at(1).rawValue(), 200.0);
    // \clcbpat1 before the second \cellx colours cell (0, 1) from colour table entry 1.
    EXPECT_TRUE(table->cellAt(0, 1).format().background().style() != Qt::NoBrush);
    EXPECT_EQ(document->begin().text(), "before");
    EXPECT_EQ(document->lastBlock().text(), "after");
}

TEST(RtfReaderContent, TableCellsInGroupsAsPandocWritesThem)
{
    // Each cell sits in groups of its own, and each paragraph ends with \par before \cell.
    const auto document = readRtf(rtfDocument(
        "{\\trowd \\trgaph120\\cellx4320\\cellx8640\\trkeep\\intbl{{\\pard\\intbl x\\par}\\cell}"
        "{{\\pard\\intbl y\\par}\\cell}\\intbl\\row}"
        "{\\trowd \\trgaph120\\cellx4320\\cellx8640\\trkeep\\intbl{{\\pard\\intbl z\\par}\\cell}"
        "{{\\pard\\intbl w\\par}\\cell}\\intbl\\row}"));
    const QTextTable* table = firstTable(*document);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    EXPECT_EQ(table->cellAt(1, 1).firstCursorPosition().block().text(), "w");
    EXPECT_EQ(table->cellAt(1, 1).firstCursorPosition().block(),
              table->cellAt(1, 1).lastCursorPosition().block())
        << "the \\par before \\cell makes no empty paragraph";
}

TEST(RtfReaderContent, PngAndJpegPicturesAreShownOthersArePlaceholdersThatKeepTheirBytes)
{
    // The goal size of 600 by 450 twips divided by 15 gives 40 by 30 pixels, not the image's own 4
    // by 3.
    const QByteArray png =
        "{\\pict\\pngblip\\picw4\\pich3\\picwgoal600\\pichgoal450 " + pngHex(QSize(4, 3)) + "}";
    QImage jpegImage(8, 8, QImage::Format_RGB32);
    jpegImage.fill(Qt::blue);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    jpegImage.save(&buffer, "JPEG");
    // Four pictures: the PNG, a JPEG without a goal size, a \wmetafile8 picture, and the \shppict
    // PNG; the \nonshppict picture is not read.
    const auto document =
        readRtf(rtfDocument(png + "{\\pict\\jpegblip " + jpeg.toHex() +
                            "}{\\pict\\wmetafile8\\picwgoal300\\pichgoal150 0102abcd}" +
                            "{\\*\\shppict{\\pict\\pngblip " + pngHex(QSize(2, 2)) +
                            "}}{\\nonshppict{\\pict\\wmetafile8 00}}"));
    const QList<QTextImageFormat> images = pictures(*document);
    ASSERT_EQ(images.size(), 4);
    EXPECT_EQ(images[0].width(), 40.0);
    EXPECT_EQ(images[0].height(), 30.0);
    // The shown image is the document resource stored under the format's name.
    const auto imageOf = [&](const QTextImageFormat& format) {
        return document->resource(QTextDocument::ImageResource, QUrl(format.name()))
            .value<QImage>();
    };
    EXPECT_FALSE(imageOf(images[0]).isNull());
    EXPECT_EQ(images[1].width(), 8.0) << "without a goal size a picture has its own size";
    EXPECT_FALSE(images[1].hasProperty(RichTextProperty::PictureKind));
    // The placeholder keeps the picture's kind and its raw bytes, turned from hex back into bytes.
    EXPECT_EQ(images[2].stringProperty(RichTextProperty::PictureKind), "wmetafile8");
    EXPECT_EQ(images[2].property(RichTextProperty::PictureData).toByteArray(),
              QByteArray::fromHex("0102abcd"));
    // 300 twips / 15 = 20 pixels.
    EXPECT_EQ(images[2].width(), 20.0);
    EXPECT_FALSE(imageOf(images[2]).isNull()) << "the placeholder is visible";
    EXPECT_FALSE(images[3].hasProperty(RichTextProperty::PictureKind))
        << "\\shppict is read, its \\nonshppict fallback is not";
}

TEST(RtfReaderContent, HyperlinkFieldsBecomeAnchors)
{
    // C doubles each backslash and RTF doubles it again, so eight in the source become one in the
    // href. \l adds its argument as a #fragment, and \o with its text is not part of the href.
    const struct {
        const char* instruction;
        const char* href;
    } cases[] = {
        {"HYPERLINK \"http://example.com/a b\"", "http://example.com/a b"},
        {"HYPERLINK http://example.com", "http://example.com"},
        {" HYPERLINK \"file:..\\\\\\\\..\\\\\\\\doc.rtf\" ", "file:..\\..\\doc.rtf"},
        {"HYPERLINK \"page.htm\" \\\\l \"part2\"", "page.htm#part2"},
        {"HYPERLINK \\\\l \"top\" \\\\o \"tip\"", "#top"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.instruction);
        // The field wraps "shown" between "x" and "y", so the plain text is "xshowny".
        const auto document = readRtf(rtfDocument(QByteArray("x{\\field{\\*\\fldinst{") +
                                                  c.instruction + "}}{\\fldrslt{\\ul shown}}}y"));
        EXPECT_EQ(document->toPlainText(), "xshowny");
        QTextCursor cursor(document.get());
        // A cursor's char format is that of the character before it: position 3 follows "h" inside
        // the link, and position 7 follows "y" after it.
        cursor.setPosition(3);
        EXPECT_TRUE(cursor.charFormat().isAnchor());
        EXPECT_EQ(cursor.charFormat().anchorHref(), c.href);
        cursor.setPosition(7);
        EXPECT_FALSE(cursor.charFormat().isAnchor()) << "the link ends with the field";
    }
}

TEST(RtfReaderContent, HiddenTextIsKeptButNotShownNorInThePlainText)
{
    // The \v group also sets \b, which the hidden run must keep.
    const auto document = readRtf(rtfDocument("Answer {\\v\\b teacher's note}is B\\par"));
    EXPECT_FALSE(document->toPlainText().contains("note"));
    EXPECT_EQ(HiddenText::visibleText(*document), "Answer is B");
    QString hidden;
    // Only the first block is walked, since it holds all the text.
    for (auto it = document->begin().begin(); !it.atEnd(); ++it) {
        // The hidden words are held in an object's format, and textOf gives them back.
        if (HiddenText::isHiddenObject(it.fragment().charFormat())) {
            hidden += HiddenText::textOf(it.fragment().charFormat());
            EXPECT_EQ(it.fragment().charFormat().fontWeight(), QFont::Bold);
        }
    }
    EXPECT_EQ(hidden, "teacher's note");
}

TEST(RtfReaderContent, HiddenTextTakesNoRoomInTheLayout)
{
    const auto shown = readRtf(rtfDocument("Answer is B"));
    const auto withHidden = readRtf(rtfDocument("Answer {\\v a long teacher's note}is B"));
    // The text is shaped in two pieces around the hidden object, which may move it by a pixel;
    // the hidden words themselves would take a hundred.
    EXPECT_NEAR(withHidden->idealWidth(), shown->idealWidth(), 1.5);
    // Unlike the width, the height must match exactly.
    EXPECT_EQ(withHidden->size().height(), shown->size().height());
}

TEST(RtfReaderContent, InsertPutsTheDocumentAtTheCursor)
{
    QTextDocument document;
    document.setPlainText("Question: ?");
    QTextCursor cursor(&document);
    // Position 10 is just after "Question: " and before "?".
    cursor.setPosition(10);
    ASSERT_TRUE(RtfReader::insert(rtfDocument("{\\b bold}\\par second\\par"), cursor).ok());
    // The inserted document's trailing \par adds no extra break, so "?" joins "second".
    EXPECT_EQ(document.toPlainText(), "Question: bold\nsecond?");
    // 10 + 4 for "bold" + 1 for the break + 6 for "second" = 21, so the cursor ends right after
    // the inserted text.
    EXPECT_EQ(cursor.position(), 21);
    // Input that is not RTF makes insert fail.
    EXPECT_FALSE(RtfReader::insert("plain text", cursor).ok());
}
