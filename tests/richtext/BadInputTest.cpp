// Input that is broken, hostile or not RTF at all ends in a document or in a refusal; never in a
// crash, a hang, unbounded memory or a stack overflow.

#include "DocumentDescription.h"
#include "Fixtures.h"
#include "richtext/HiddenText.h"
#include "richtext/RtfReader.h"
#include "richtext/RtfWriter.h"

#include <QDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

// Reads the bytes into a fresh document and returns its visible text, or "<refused>" when the
// reader reports failure, so that a refusal differs from a document that reads as empty: "{\rtf1
// \" gives "" while "" gives "<refused>".
QString visibleTextOf(const QByteArray& rtf)
{
    QTextDocument document;
    if (!RtfReader::read(rtf, document).ok())
        return QStringLiteral("<refused>");
    return HiddenText::visibleText(document);
}

} // namespace

// Each case pairs an input with the visible text read up to where it breaks. In "a{\*\x\bin3
// }}}}b}" the three bytes "}}}" after "\bin3 " are binary data, the next "}" closes the skipped
// group and "b" shows, giving "ab"; with one "}" fewer, "b" falls inside the skipped group and the
// document never closes, giving "a".
TEST(RtfBadInput, BrokenDocumentsReadAsFarAsTheyGo)
{
    const struct {
        QByteArray rtf;
        QString text;
    } cases[] = {
        {"{\\rtf1 one}} two}", "one"},
        {"{\\rtf1 {\\b one", "one"},
        {"{\\rtf1 one\\par tw", "one\ntw"},
        {"{\\rtf1 {{{x}", "x"},
        {"{\\rtf1 \\", ""},
        {"{\\rtf1 \\'", ""},
        {"{\\rtf1 a\\bin99999999999 b}", "a"},
        {"{\\rtf1 a\\bin-5 b}", "ab"},
        {"{\\rtf1 a{\\*\\x\\bin3 }}}}b}", "ab"},
        {"{\\rtf1 a{\\*\\x\\bin3 }}}b}", "a"},
        {"{\\rtf1 x\\fs" + QByteArray(300, '9') + " y}", "xy"},
        {"{\\rtf1 {\\pict\\pngblip zz!!not hex at all}after}",
         QString(QChar::ObjectReplacementCharacter) + "after"},
        {"{\\rtf1 {\\pict\\jpegblip 0123456789abcdef}}",
         QString(QChar::ObjectReplacementCharacter)},
        {"{\\rtf1 {\\pict\\pngblip\\picwgoal2147483647\\pichgoal-5 89504e47}}",
         QString(QChar::ObjectReplacementCharacter)},
        {"{\\rtf1 \\cell\\cell\\row x}", "\n\n\nx"},
    };
    for (const auto& c : cases) {
        // The trace is cut to 80 bytes because one case carries 300 digits.
        SCOPED_TRACE(c.rtf.left(80).toStdString());
        EXPECT_EQ(visibleTextOf(c.rtf), c.text);
    }
}

// 5000 "\cellx" widths must give a table of bounded width whose first cell still holds the text,
// and cells or rows without widths must still form a table.
TEST(RtfBadInput, TablesOutOfShapeStayBounded)
{
    const auto wide = readRtf("{\\rtf1 \\trowd" + QByteArray("\\cellx1").repeated(5000) +
                              "\\intbl a\\cell\\row}");
    const QTextTable* table = firstTable(*wide);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->columns(), 63) << "Word's limit; more cells go into the last column";
    EXPECT_EQ(table->cellAt(0, 0).firstCursorPosition().block().text(), "a");

    // Two "\row" with no cells before them, then cells in the last row: the test expects 2 rows
    // with "b" in the second row's second column.
    const auto rowsWithoutCells = readRtf("{\\rtf1 \\intbl a\\row\\row\\cell b\\cell\\cell}");
    table = firstTable(*rowsWithoutCells);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->cellAt(1, 1).firstCursorPosition().block().text(), "b");
}

TEST(RtfBadInput, DeepNestingIsBoundedAndSkipped)
{
    // 100,000 groups: the reader keeps no stack deeper than its limit and skips what lies deeper.
    const QByteArray deep =
        "{\\rtf1 start" + QByteArray(100000, '{') + "deep" + QByteArray(100000, '}') + "end}";
    // The text inside the 100,000 groups is dropped, but "end" after they all close is read again.
    EXPECT_EQ(visibleTextOf(deep), "startend");
    const QByteArray unclosed = "{\\rtf1 start" + QByteArray(100000, '{') + "x";
    // A deep run of groups that never closes keeps only the text before it.
    EXPECT_EQ(visibleTextOf(unclosed), "start");
    // 998 groups inside the document's own group must still be read, so that "kept" shows.
    const QByteArray limit =
        "{\\rtf1 " + QByteArray(998, '{') + "kept" + QByteArray(998, '}') + "}";
    EXPECT_EQ(visibleTextOf(limit), "kept");
}

TEST(RtfBadInput, HugeWordAndEmptyAndBinaryInput)
{
    // A 10 MiB word without any space or control word must read in full.
    const QByteArray word(10 * 1024 * 1024, 'w');
    QTextDocument document;
    ASSERT_TRUE(RtfReader::read(QByteArray("{\\rtf1 " + word + "}"), document).ok());
    // characterCount also counts the document's final paragraph separator, hence the one extra.
    EXPECT_EQ(document.characterCount(), word.size() + 1);

    // Empty and whitespace-only input are refused rather than read as an empty document.
    EXPECT_EQ(visibleTextOf(""), "<refused>");
    EXPECT_EQ(visibleTextOf("   \r\n"), "<refused>");
    // Bytes derived from the index, starting with a zero byte at index 0, so the input opens with
    // no "{".
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 7919) % 256);
    EXPECT_EQ(visibleTextOf(binary), "<refused>");
    // Leading spaces and line breaks before the opening group are accepted.
    EXPECT_EQ(visibleTextOf("  \r\n{\\rtf1 fine}"), "fine");
}

// Every input that the fuzzer found a fault with, and the hostile inputs it starts from, is read,
// written, read again and pasted into a document.
TEST(RtfBadInput, FuzzRegressionsReadAndWriteWithoutFault)
{
    // Inputs the reader refuses are skipped; each accepted one must survive being written and read
    // again, and being inserted at the middle of the reread document.
    const QDir folder(Fixtures::path("richtext/fuzz-regressions"));
    const QStringList names = folder.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty()) << folder.path().toStdString();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray bytes = Fixtures::bytes("richtext/fuzz-regressions/" + name);
        QTextDocument document;
        if (!RtfReader::read(bytes, document).ok())
            continue;
        QTextDocument again;
        EXPECT_TRUE(RtfReader::read(RtfWriter::write(document), again).ok());
        QTextCursor cursor(&again);
        // Half the character count, e.g. 0 for a document of one character, always a valid
        // position.
        cursor.setPosition(again.characterCount() / 2);
        EXPECT_TRUE(RtfReader::insert(bytes, cursor).ok());
    }
}
