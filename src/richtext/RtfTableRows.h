#pragma once

#include "richtext/RtfReaderState.h"

#include <QList>
#include <QTextTableFormat>

class QTextTable;

// What an RTF row definition (\trowd ... \cellx) makes of a QTextTable: the table's format with
// its column widths, and the backgrounds and merged cells of one row.
namespace RtfTableRows {

// Word allows 63 columns; a row that claims more (bogus input) puts the rest into the last one.
inline constexpr int MaxColumns = 63;

QTextTableFormat tableFormat(const RtfRowDefinition& row);

// Gives the cells of `row` their backgrounds and merges them as the definition says: cells with
// \clmrg into the \clmgf cell before them, cells with \clvmrg into the cell above them.
// `verticalMerges` carries from row to row which columns a vertical merge goes on in.
// Adds columns to a table that is being read. Qt gives each added column the width of the last
// one and reads that width past the end of the table's list of widths when the list is shorter
// than the table (merged cells can leave it so): the list is made as long as the table first.
void appendColumns(QTextTable& table, int count);

void applyCells(QTextTable& table, int row, const RtfRowDefinition& definition,
                QList<bool>& verticalMerges);

} // namespace RtfTableRows
