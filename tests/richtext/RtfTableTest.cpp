// Tables as Word and LibreOffice write them: nested tables, merged cells and tables wider than a
// page, read into QTextTable and written back so that a second reading sees the same table.

#include "DocumentDescription.h"
#include "Fixtures.h"
#include "richtext/HiddenText.h"
#include "richtext/RtfWriter.h"

#include <QTextCursor>
#include <QTextTable>

#include <gtest/gtest.h>

namespace {

std::unique_ptr<QTextDocument> readFixture(const char* name)
{
    return readRtf(Fixtures::bytes(QStringLiteral("richtext/") + name));
}

// The document read back from what the writer makes of `document`; writing that again must give
// the same bytes.
std::unique_ptr<QTextDocument> writtenAndReadBack(const QTextDocument& document)
{
    const QByteArray written = RtfWriter::write(document);
    auto again = readRtf(written);
    EXPECT_EQ(describe(*again), describe(document)) << written.toStdString();
    EXPECT_EQ(RtfWriter::write(*again), written);
    return again;
}

} // namespace

TEST(RtfTables, NestedTableFallbackTextIsNotShown)
{
    const QString text = HiddenText::visibleText(*readFixture("nested-table.rtf"));
    for (const char* words : {"Inner one", "Inner two", "Inner three", "Inner four"})
        EXPECT_EQ(text.count(words), 1) << words << " in\n" << text.toStdString();
    EXPECT_FALSE(text.contains("Inner one, Inner two"));
}

TEST(RtfTables, TableWiderThanAPageKeepsItsColumnRatios)
{
    // As the fixture has it, and as a table made in the editor with wide fixed columns: the
    // writer writes its real cell boundaries, which lie beyond any page.
    QTextDocument made;
    QTextTableFormat format;
    format.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 2000),
                                      QTextLength(QTextLength::FixedLength, 2000),
                                      QTextLength(QTextLength::FixedLength, 1000)});
    QTextCursor(&made).insertTable(1, 3, format);
    const auto fromFixture = readFixture("wide-table.rtf");
    const auto fixtureAgain = writtenAndReadBack(*fromFixture);
    const auto fromEditor = readRtf(RtfWriter::write(made));
    for (const QTextDocument* read : {fromFixture.get(), fixtureAgain.get(), fromEditor.get()}) {
        const QTextTable* table = firstTable(*read);
        ASSERT_TRUE(table);
        const QList<QTextLength> widths = table->format().columnWidthConstraints();
        ASSERT_EQ(widths.size(), 3);
        const qreal quarter = widths[2].rawValue();
        EXPECT_NEAR(widths[0].rawValue() / quarter, 2.0, 0.01);
        EXPECT_NEAR(widths[1].rawValue() / quarter, 2.0, 0.01);
        EXPECT_LE(widths[0].rawValue() + widths[1].rawValue() + quarter, 31680 / 15.0)
            << "no wider than 22 inches";
    }
}
