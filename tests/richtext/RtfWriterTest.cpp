// The writer: RTF that other programs read, for documents made with Qt as the editor makes them.

#include "richtext/RtfWriter.h"

#include "DocumentDescription.h"
#include "richtext/HiddenText.h"
#include "richtext/RichTextProperties.h"
#include "richtext/RtfReader.h"

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
#include <QUrl>

#include <gtest/gtest.h>

// Each case writes a one-paragraph document and checks three things: the ANSI header with code
// page 1252, the escaped form of the text, and that reading the RTF back gives the same text.
TEST(RtfWriter, WritesAnsiTextWithUnicodeEscapes)
{
    const struct {
        const char16_t* text;
        const char* rtf;
    } cases[] = {
        {u"plain", "plain"},
        {u"a\\b{c}", "a\\\\b\\{c\\}"},
        {u"caf\u00E9 \u20AC", "caf\\'e9 \\'80"},
        {u"\u4E2D", "\\u20013?"},
        {u"\U0001F600", "\\u-10179?\\u-8704?"},
        {u"a\tb\u00A0c", "a\\tab b\\~c"},
    };
    for (const auto& c : cases) {
        QTextDocument document;
        document.setPlainText(QString::fromUtf16(c.text));
        const QByteArray rtf = RtfWriter::write(document);
        // A failing expectation in this iteration is printed together with the whole RTF.
        SCOPED_TRACE(rtf.toStdString());
        EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
        EXPECT_TRUE(rtf.contains(c.rtf));
        EXPECT_EQ(readRtf(rtf)->begin().text(), QString::fromUtf16(c.text));
    }
}

TEST(RtfWriter, DocumentMadeWithQtReadsBackWithItsFormats)
{
    // Three paragraphs are built. The first holds bold 14 pt "Bold", a protected dark blue "
    // locked" and a hidden-text object. The second is centred and holds an image. The third starts
    // a two-item list numbered by capital letter with ")" after it.
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setFontFamilies({"DejaVu Serif"});
    bold.setFontPointSize(14);
    cursor.insertText("Bold", bold);
    QTextCharFormat protectedFormat;
    protectedFormat.setProperty(RichTextProperty::Protected, true);
    protectedFormat.setForeground(QColor(0, 0, 128));
    cursor.insertText(" locked", protectedFormat);
    // A single object replacement character carries the hidden text "secret" in its format.
    cursor.insertText(QString(QChar::ObjectReplacementCharacter),
                      HiddenText::objectFormat(QTextCharFormat(), "secret"));
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.insertBlock(centred);
    // The image is 10 by 6 pixels but is shown at 20 by 12. The read-back checks both: the width
    // from the image format and the pixel size from the resource.
    QImage image(10, 6, QImage::Format_RGB32);
    image.fill(Qt::green);
    document.addResource(QTextDocument::ImageResource, QUrl("picture.png"), image);
    QTextImageFormat picture;
    picture.setName("picture.png");
    picture.setWidth(20);
    picture.setHeight(12);
    cursor.insertImage(picture);
    cursor.insertBlock(QTextBlockFormat());
    QTextListFormat numbers;
    numbers.setStyle(QTextListFormat::ListUpperAlpha);
    numbers.setNumberSuffix(")");
    cursor.createList(numbers);
    cursor.insertText("first");
    cursor.insertBlock();
    cursor.insertText("second");

    const QByteArray rtf = RtfWriter::write(document);
    // The picture is embedded as PNG data.
    EXPECT_TRUE(rtf.contains("\\pngblip"));
    const auto read = readRtf(rtf);
    QTextBlock block = read->begin();
    QList<QTextCharFormat> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it)
        runs << it.fragment().charFormat();
    // Exactly three runs must come back, "Bold", " locked" and the hidden object; formats merged
    // or lost would change the count.
    ASSERT_EQ(runs.size(), 3);
    const QTextCharFormat first = runs[0];
    EXPECT_EQ(first.fontWeight(), QFont::Bold);
    EXPECT_EQ(first.fontFamilies().toStringList().value(0), "DejaVu Serif");
    EXPECT_EQ(first.fontPointSize(), 14.0);
    const QTextCharFormat locked = runs[1];
    EXPECT_TRUE(locked.boolProperty(RichTextProperty::Protected));
    EXPECT_EQ(locked.foreground().color(), QColor(0, 0, 128));
    // The hidden object adds nothing to the visible text, so the first line reads "Bold locked".
    EXPECT_EQ(HiddenText::visibleText(*read).section('\n', 0, 0), "Bold locked");
    EXPECT_EQ(HiddenText::textOf(runs[2]), "secret");

    block = block.next();
    EXPECT_EQ(block.blockFormat().alignment(), Qt::AlignHCenter);
    const QTextImageFormat readPicture = block.begin().fragment().charFormat().toImageFormat();
    EXPECT_EQ(readPicture.width(), 20.0);
    const QImage readImage =
        read->resource(QTextDocument::ImageResource, QUrl(readPicture.name())).value<QImage>();
    EXPECT_EQ(readImage.size(), QSize(10, 6));
    EXPECT_EQ(readImage.pixelColor(3, 3), QColor(Qt::green));

    block = block.next();
    ASSERT_TRUE(block.textList());
    EXPECT_EQ(block.textList()->format().style(), QTextListFormat::ListUpperAlpha);
    EXPECT_EQ(block.textList()->format().numberSuffix(), ")");
    EXPECT_EQ(block.textList(), block.next().textList());
    EXPECT_EQ(block.blockFormat().leftMargin(), 40.0) << "Qt's list indent is kept as margin";
}

TEST(RtfWriter, SelectionIsWrittenAlone)
{
    // Positions count from the start of "one two three": 4 is the "t" of "two" and 7 its end, so
    // the selection is exactly the bold word.
    const auto document = readRtf(rtfDocument("one {\\b two} three\\par four"));
    QTextCursor cursor(document.get());
    cursor.setPosition(4);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    const auto selection = readRtf(RtfWriter::writeSelection(cursor));
    EXPECT_EQ(selection->toPlainText(), "two");
    EXPECT_EQ(selection->begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
}

TEST(RtfWriter, ListsGoIntoTheListTableWithTheirNumbersAsText)
{
    // Old-style paragraph numbering is used: \pnlcrm with \pnstart4 and the suffix ")" numbers the
    // first two paragraphs iv) and v), and the third paragraph begins a bullet list.
    const auto document =
        readRtf(rtfDocument("{\\*\\pn\\pnlvlbody\\pnstart4\\pnlcrm{\\pntxta )}}four\\par five\\par"
                            "\\pard{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}dot\\par"));
    const QByteArray rtf = RtfWriter::write(*document);
    // \levelnfc2 and \levelstartat4 carry the lower-roman style and the start value in the list
    // table. Each numbered paragraph also gets its number as \listtext before its \ls1 reference.
    // The bullet list becomes a second list, with \levelnfc23 and \ls2.
    EXPECT_TRUE(rtf.contains("\\levelnfc2")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\levelstartat4"));
    EXPECT_TRUE(rtf.contains("{\\listtext\\pard\\plain iv)\\tab}\\ls1"));
    EXPECT_TRUE(rtf.contains("{\\listtext\\pard\\plain v)\\tab}\\ls1"));
    EXPECT_TRUE(rtf.contains("\\levelnfc23"));
    EXPECT_TRUE(rtf.contains("\\ls2"));
    EXPECT_FALSE(rtf.contains("\\pnlvl")) << "lists are written once, in the list table";
}
