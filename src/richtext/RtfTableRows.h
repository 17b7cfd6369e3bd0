#pragma once

#include "richtext/RtfReaderState.h"

#include <QList>
#include <QTextTableFormat>

class QTextTable;

// What the RTF row definitions (\trowd ... \cellx) of a table make of a QTextTable: its format,
// its columns and their widths, where each cell lies and which cells are merged.
namespace RtfTableRows {

// Word allows 63 columns; a row that claims more (bogus input) puts the rest into the last one.
inline constexpr int MaxColumns = 63;

// The table's borders and padding. The column widths come with the grid (TableGrid), once the
// table has all its columns: Qt gives each column added later the width of the last one, read
// past the end of a list of widths that is shorter than the table.
QTextTableFormat tableFormat(const RtfRowDefinition& row);

// The rows of a table as they end, and what they make of the table once it is complete.
//
// While a table is read, each row puts its cells into the table's columns one after the other.
// RTF places cells by their edges instead: Word and LibreOffice write a cell that spans columns
// as one cell that reaches past the edges of the cells above and below it, and a row may end
// before the others do. Only the complete table shows all the edges, so the cells are laid out
// then: the columns are the spaces between the edges that any row has, each cell moves to the
// columns between its own edges and spans them, and cells with \clvmrg join the cell with the
// same edges above them. The old way of spanning columns, \clmgf followed by \clmrg cells, joins
// the columns of those cells. Cells could not be merged earlier in any case, since Qt's table
// breaks when rows or columns are added after cells were merged.
class TableGrid {
public:
    // Row `row` ended with `definition`; its cells went into its first `cells` columns.
    void addRow(int row, const RtfRowDefinition& definition, int cells);
    // Lays out the cells of the complete table and merges those that are merged. Merged areas
    // that would overlap others without holding them whole stay apart, since Qt's table then
    // breaks.
    void apply(QTextTable& table);

private:
    struct Row {
        int index = 0;
        int cells = 0;
        QList<RtfCellDefinition> definitions; // of the cells that have edges
        QList<int> edges;                     // twips: the row's left, then each cell's right
    };
    QList<Row> m_rows;
};

} // namespace RtfTableRows
