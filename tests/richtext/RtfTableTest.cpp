// Tables as Word and LibreOffice write them: nested tables, merged cells and tables wider than a
// page, read into QTextTable and written back so that a second reading sees the same table.

#include "DocumentDescription.h"
#include "Fixtures.h"
#include "richtext/HiddenText.h"
#include "richtext/RtfWriter.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>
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

// The text of a cell's paragraphs, a line each. (Qt's plain text of a selection that starts
// with a list item starts with an empty line.)
QString cellText(const QTextTableCell& cell)
{
    QStringList lines;
    const int end = cell.lastCursorPosition().position();
    for (QTextBlock block = cell.firstCursorPosition().block();
         block.isValid() && block.position() <= end; block = block.next())
        lines.append(block.text());
    return lines.join('\n');
}

} // namespace

TEST(RtfTables, NestedTableFallbackTextIsNotShown)
{
    const QString text = HiddenText::visibleText(*readFixture("nested-table.rtf"));
    for (const char* words : {"Inner one", "Inner two", "Inner three", "Inner four"})
        EXPECT_EQ(text.count(words), 1) << words << " in\n" << text.toStdString();
    EXPECT_FALSE(text.contains("Inner one, Inner two"));
}

TEST(RtfTables, NestedTableStaysATableInItsCell)
{
    const auto document = readFixture("nested-table.rtf");
    const auto again = writtenAndReadBack(*document);
    for (const QTextDocument* read : {document.get(), again.get()}) {
        const QTextTable* outer = firstTable(*read);
        ASSERT_TRUE(outer);
        EXPECT_EQ(outer->rows(), 1);
        EXPECT_EQ(outer->columns(), 2);
        EXPECT_EQ(cellText(outer->cellAt(0, 0)), "Outer left");
        const QTextTableCell right = outer->cellAt(0, 1);
        const QTextTable* inner = nullptr;
        for (auto it = right.begin(); !it.atEnd() && !inner; ++it)
            inner = qobject_cast<const QTextTable*>(it.currentFrame());
        ASSERT_TRUE(inner) << "no table in the cell";
        EXPECT_EQ(inner->rows(), 2);
        EXPECT_EQ(inner->columns(), 2);
        EXPECT_EQ(cellText(inner->cellAt(0, 0)), "Inner one");
        EXPECT_EQ(cellText(inner->cellAt(1, 1)), "Inner four");
        EXPECT_GT(inner->format().border(), 0);
        const QList<QTextLength> widths = inner->format().columnWidthConstraints();
        ASSERT_EQ(widths.size(), 2);
        EXPECT_EQ(widths[0].rawValue(), 1392 / 15.0) << "the first cell starts at \\trleft";
        EXPECT_EQ(widths[1].rawValue(), 100.0);
        EXPECT_EQ(right.firstCursorPosition().block().text(), "Outer right above");
        EXPECT_EQ(right.lastCursorPosition().block().text(), "Outer right below");
        EXPECT_EQ(read->lastBlock().text(), "After the table.");
    }
}

TEST(RtfTables, NestedTableIsWrittenForReadersWithAndWithoutNestedTables)
{
    const QByteArray rtf = RtfWriter::write(*readFixture("nested-table.rtf"));
    for (const char* word :
         {"\\itap2", "\\nestcell", "{\\*\\nesttableprops\\trowd", "\\nestrow}", "{\\nonesttables"})
        EXPECT_TRUE(rtf.contains(word)) << word << " in\n" << rtf.toStdString();
    EXPECT_EQ(rtf.count("\\row"), 1) << "the inner rows end with \\nestrow";
}

TEST(RtfTables, MergedCellsBecomeSpansAndKeepTheirText)
{
    const auto document = readFixture("merged-cells.rtf");
    const QByteArray rtf = RtfWriter::write(*document);
    for (const char* word : {"\\clmgf", "\\clmrg", "\\clvmgf", "\\clvmrg"})
        EXPECT_TRUE(rtf.contains(word)) << word << " in\n" << rtf.toStdString();
    const struct {
        int row;
        int column;
        int rowSpan;
        int columnSpan;
        const char* text;
    } cells[] = {
        {0, 0, 1, 2, "Wide heading"}, {0, 2, 1, 1, "Third"}, {1, 0, 2, 1, "Tall\nkept"},
        {1, 1, 2, 2, "Block"},        {3, 1, 1, 1, "B4"},
    };
    const auto again = writtenAndReadBack(*document);
    for (const QTextDocument* read : {document.get(), again.get()}) {
        const QTextTable* table = firstTable(*read);
        ASSERT_TRUE(table);
        EXPECT_EQ(table->rows(), 4);
        EXPECT_EQ(table->columns(), 3);
        for (const auto& c : cells) {
            SCOPED_TRACE(c.text);
            const QTextTableCell cell = table->cellAt(c.row, c.column);
            EXPECT_EQ(cell.row(), c.row);
            EXPECT_EQ(cell.column(), c.column);
            EXPECT_EQ(cell.rowSpan(), c.rowSpan);
            EXPECT_EQ(cell.columnSpan(), c.columnSpan);
            EXPECT_EQ(cellText(cell), c.text);
        }
        EXPECT_EQ(table->cellAt(0, 0).format().background().color(), QColor(Qt::yellow));
        EXPECT_EQ(table->cellAt(2, 2).row(), 1) << "covered by the 2x2 cell";
    }
}

// Word and LibreOffice write a cell that spans columns as one cell whose edges lie further apart
// than those of the cells above and below it; the columns are where any row has an edge.
TEST(RtfTables, CellsTakeTheColumnsTheirEdgesCover)
{
    struct Cell {
        int row;
        int column;
        int rowSpan;
        int columnSpan;
        const char* text;
    };
    const struct {
        const char* name;
        QByteArray rtf;
        int rows;
        int columns;
        QList<qreal> widths; // in pixels; none to leave them unchecked
        QList<Cell> cells;
    } tables[] = {
        {"cell-edges.rtf",
         Fixtures::bytes("richtext/cell-edges.rtf"),
         5,
         3,
         {100, 170, 130},
         {
             {0, 0, 1, 2, "Heading"},
             {0, 2, 2, 1, "Sea\nsalt"},
             {1, 0, 1, 1, "Danube"},
             {1, 1, 1, 1, "2,850 km"},
             {2, 0, 1, 1, "Rhine"},
             {2, 1, 2, 2, "Block"},
             {3, 0, 1, 1, "Elbe"},
             {4, 0, 1, 1, "Short row"},
             {4, 1, 1, 1, ""},
             {4, 2, 1, 1, ""},
         }},
        {"libreoffice-notes-and-tables.rtf",
         Fixtures::bytes("richtext/libreoffice-notes-and-tables.rtf"),
         3,
         5,
         {},
         {
             {0, 0, 1, 2, "River and length"},
             {0, 2, 2, 1, "Sea"},
             {1, 0, 1, 1, "Danube"},
             {1, 1, 1, 1, "2,850 km"},
             {2, 0, 1, 1, "Rhine"},
         }},
        {"a row that starts further right (\\trleft)",
         rtfDocument("\\deff0{\\fonttbl{\\f0 Arial;}}"
                     "\\trowd\\cellx1500\\cellx3000\\intbl A\\cell B\\cell\\row"
                     "\\trowd\\trleft1500\\cellx3000\\intbl C\\cell\\row"),
         2,
         2,
         {100, 100},
         {
             {0, 0, 1, 1, "A"},
             {0, 1, 1, 1, "B"},
             {1, 0, 1, 1, ""},
             {1, 1, 1, 1, "C"},
         }},
    };
    for (const auto& t : tables) {
        SCOPED_TRACE(t.name);
        const auto document = readRtf(t.rtf);
        const auto again = writtenAndReadBack(*document);
        for (const QTextDocument* read : {document.get(), again.get()}) {
            const QTextTable* table = firstTable(*read);
            ASSERT_TRUE(table);
            EXPECT_EQ(table->rows(), t.rows);
            EXPECT_EQ(table->columns(), t.columns);
            if (!t.widths.isEmpty()) {
                QList<qreal> widths;
                for (const QTextLength& width : table->format().columnWidthConstraints())
                    widths.append(width.rawValue());
                EXPECT_EQ(widths, t.widths);
            }
            for (const Cell& c : t.cells) {
                SCOPED_TRACE(c.text);
                const QTextTableCell cell = table->cellAt(c.row, c.column);
                EXPECT_EQ(cell.row(), c.row);
                EXPECT_EQ(cell.column(), c.column);
                EXPECT_EQ(cell.rowSpan(), c.rowSpan);
                EXPECT_EQ(cell.columnSpan(), c.columnSpan);
                EXPECT_EQ(cellText(cell), c.text);
            }
        }
    }
}

// A cell that the grid puts further right than its place in its row keeps its paragraphs as they
// were: their formats and their list.
TEST(RtfTables, ACellMovedToItsColumnKeepsItsParagraphs)
{
    const auto document = readFixture("cell-edges.rtf");
    const QTextTable* table = firstTable(*document);
    ASSERT_TRUE(table);
    const QTextTableCell sea = table->cellAt(0, 2);
    const QTextBlock first = sea.firstCursorPosition().block();
    const QTextBlock second = sea.lastCursorPosition().block();
    ASSERT_EQ(first.text(), "Sea");
    ASSERT_EQ(second.text(), "salt");
    EXPECT_EQ(first.blockFormat().alignment(), Qt::AlignHCenter);
    ASSERT_TRUE(first.textList());
    EXPECT_EQ(first.textList(), second.textList());
    EXPECT_EQ(first.textList()->itemNumber(first), 0);
    EXPECT_EQ(cellText(table->cellAt(0, 1)), "Heading") << "covered by the heading";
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

// Cells merged in one row and more columns in the next: every table keeps one width per column,
// since Qt reads the width of the last column for each column it adds.
TEST(RtfTables, ATableThatGrowsAfterMergedCellsHasAWidthForEveryColumn)
{
    const auto document = readFixture("fuzz-regressions/merged-cells-then-more-columns.rtf");
    int tables = 0;
    for (QTextFrame* frame : document->rootFrame()->childFrames()) {
        const auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        ++tables;
        const QList<QTextLength> widths = table->format().columnWidthConstraints();
        EXPECT_TRUE(widths.isEmpty() || widths.size() == table->columns())
            << widths.size() << " widths for " << table->columns() << " columns";
    }
    EXPECT_GE(tables, 2);
}
