#pragma once

#include "richtext/RtfReaderState.h"

#include <QHash>
#include <QList>
#include <QRect>
#include <QTextTableFormat>

class QTextTable;

// What an RTF row definition (\trowd ... \cellx) makes of a QTextTable: the table's format with
// its column widths, and the backgrounds and merged cells of one row.
namespace RtfTableRows {

// Word allows 63 columns; a row that claims more (bogus input) puts the rest into the last one.
inline constexpr int MaxColumns = 63;

QTextTableFormat tableFormat(const RtfRowDefinition& row);

// Adds columns to a table that is being read. Qt gives each added column the width of the last
// one and reads that width past the end of the table's list of widths when the list is shorter
// than the table (merged cells can leave it so): the list is made as long as the table first.
void appendColumns(QTextTable& table, int count);

// Gives the cells of `row` the backgrounds of the definition.
void applyBackgrounds(QTextTable& table, int row, const RtfRowDefinition& definition);

// The merged cells of a table as its rows arrive: cells with \clmrg join the \clmgf cell before
// them, cells with \clvmrg the cell above them. They are merged once the table is complete,
// since Qt's table breaks when rows or columns are added after cells were merged.
class TableMerges {
public:
    // The merges that the definition of `row` gives its first `columns` cells.
    void addRow(int row, const RtfRowDefinition& definition, int columns);
    // Merges the cells of the complete table; areas that would overlap others without holding
    // them whole stay apart.
    void apply(QTextTable& table);

private:
    struct VerticalRun {
        int firstRow = 0;
        int lastRow = 0;
        int width = 1;
    };
    void closeRun(int column);

    QList<QRect> m_areas;           // x column, y row
    QHash<int, VerticalRun> m_runs; // vertical merges going on, by column
};

} // namespace RtfTableRows
