// Font sizes and indents that a file asks for beyond what a page can show are kept on the page,
// by the reader and by the writer alike.

#include "DocumentDescription.h"
#include "Fixtures.h"
#include "richtext/RtfWriter.h"

#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace {

// 11 inches, in the document's pixels.
constexpr qreal PageWidth = 11 * 96;

struct ParagraphLimits {
    qreal leftMargin;
    qreal textIndent;
    qreal rightMargin;
    qreal fontPoints;
};

void expectParagraphs(const QTextDocument& document, const QList<ParagraphLimits>& expected)
{
    ASSERT_EQ(document.blockCount(), expected.size());
    QTextBlock block = document.begin();
    for (const ParagraphLimits& paragraph : expected) {
        SCOPED_TRACE(block.text().toStdString());
        const QTextBlockFormat format = block.blockFormat();
        EXPECT_EQ(format.leftMargin(), paragraph.leftMargin);
        EXPECT_EQ(format.textIndent(), paragraph.textIndent);
        EXPECT_EQ(format.rightMargin(), paragraph.rightMargin);
        EXPECT_EQ(block.begin().fragment().charFormat().fontPointSize(), paragraph.fontPoints);
        block = block.next();
    }
}

} // namespace

TEST(RtfParameterLimits, HostileSizesAndIndentsStayOnThePage)
{
    const auto document = readRtf(Fixtures::bytes("richtext/absurd-parameters.rtf"));
    expectParagraphs(*document, {
                                    {-PageWidth, 0, PageWidth, 400},
                                    // the first line is kept on the page, not only the others
                                    {-PageWidth, 0, 0, 1},
                                    {0, PageWidth, 0, 12},
                                });
}

TEST(RtfParameterLimits, FontSizesWithinTheBoundsAreKept)
{
    const struct {
        const char* word;
        qreal points;
    } cases[] = {{"\\fs1", 1}, {"\\fs3", 1.5}, {"\\fs800", 400}, {"\\fs801", 400}, {"\\fs-4", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        const auto document = readRtf(rtfDocument(QByteArray(c.word) + " X"));
        QTextCursor cursor(document.get());
        cursor.setPosition(1);
        EXPECT_EQ(cursor.charFormat().fontPointSize(), c.points);
    }
}

TEST(RtfParameterLimits, WriterWritesWhatTheReaderReadsBack)
{
    // A document from elsewhere (pasted HTML, another program) may hold any size.
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextBlockFormat wide;
    wide.setLeftMargin(5000);
    wide.setTextIndent(-9000);
    wide.setRightMargin(-5000);
    cursor.setBlockFormat(wide);
    QTextCharFormat huge;
    huge.setFontPointSize(1000);
    cursor.insertText("huge", huge);
    const QByteArray written = RtfWriter::write(document);
    EXPECT_TRUE(written.contains("\\li15840\\fi-31680\\ri-15840")) << written.toStdString();
    EXPECT_TRUE(written.contains("\\fs800 ")) << written.toStdString();
    const auto read = readRtf(written);
    expectParagraphs(*read, {{PageWidth, -2 * PageWidth, -PageWidth, 400}});
    const QByteArray again = RtfWriter::write(*read);
    EXPECT_EQ(RtfWriter::write(*readRtf(again)), again);
}
