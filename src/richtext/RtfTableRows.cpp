#include "richtext/RtfTableRows.h"

#include "richtext/Indents.h"

#include <QTextTable>

#include <algorithm>

namespace {

constexpr int MinCellTwips = 60;
// A row is at most 22 inches wide, the widest page there is. A wider row (a table made wider
// than its page, or bogus input) is narrowed as a whole, so that its columns keep their ratios.
constexpr int MaxRowTwips = 31680;

QList<QTextLength> columnWidths(const RtfRowDefinition& row)
{
    QList<qint64> twips;
    qint64 total = 0;
    int left = row.left;
    for (const RtfCellDefinition& cell : row.cells) {
        if (twips.size() == RtfTableRows::MaxColumns)
            break;
        twips.append(std::max<qint64>(qint64(cell.right) - left, MinCellTwips));
        total += twips.back();
        left = cell.right;
    }
    if (total > MaxRowTwips) {
        // Narrowed below the limit by the room that the narrowest columns may take back, so that
        // the narrowed row is within the limit and reads the same the next time.
        const qint64 target = MaxRowTwips - MinCellTwips * twips.size();
        for (qint64& width : twips)
            width = std::max<qint64>(width * target / total, MinCellTwips);
    }
    QList<QTextLength> widths;
    for (const qint64 width : std::as_const(twips))
        widths.append(QTextLength(QTextLength::FixedLength, width / Indents::TwipsPerPixel));
    return widths;
}

// The number of cells from `column` on that a \clmgf cell and the \clmrg cells after it make.
int mergedWidth(const RtfRowDefinition& row, int column, int columns)
{
    if (row.cells.at(column).horizontalMerge != RtfCellMerge::First)
        return 1;
    int span = 1;
    while (column + span < columns &&
           row.cells.at(column + span).horizontalMerge == RtfCellMerge::Continued)
        ++span;
    return span;
}

// Qt corrupts a table's grid when a merge overlaps an area merged before without holding it
// whole: a merge is made only when every cell it covers lies wholly inside it.
void mergeWholeCells(QTextTable& table, int row, int column, int rows, int columns)
{
    if (row < 0 || column < 0 || rows < 1 || columns < 1 || row + rows > table.rows() ||
        column + columns > table.columns())
        return;
    for (int r = row; r < row + rows; ++r) {
        for (int c = column; c < column + columns; ++c) {
            const QTextTableCell cell = table.cellAt(r, c);
            if (cell.row() < row || cell.column() < column ||
                cell.row() + cell.rowSpan() > row + rows ||
                cell.column() + cell.columnSpan() > column + columns)
                return;
        }
    }
    table.mergeCells(row, column, rows, columns);
}

} // namespace

namespace RtfTableRows {

QTextTableFormat tableFormat(const RtfRowDefinition& row)
{
    QTextTableFormat format;
    const bool border = std::any_of(row.cells.cbegin(), row.cells.cend(),
                                    [](const RtfCellDefinition& cell) { return cell.border; });
    format.setBorder(border ? 1 : 0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(Qt::black);
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(std::clamp(row.gap / Indents::TwipsPerPixel, 0.0, 50.0));
    if (const QList<QTextLength> widths = columnWidths(row); !widths.isEmpty())
        format.setColumnWidthConstraints(widths);
    return format;
}

void appendColumns(QTextTable& table, int count)
{
    QTextTableFormat format = table.format();
    QList<QTextLength> widths = format.columnWidthConstraints();
    if (!widths.isEmpty() && widths.size() != table.columns()) {
        widths.resize(table.columns());
        format.setColumnWidthConstraints(widths);
        table.setFormat(format);
    }
    table.appendColumns(count);
}

void applyBackgrounds(QTextTable& table, int row, const RtfRowDefinition& definition)
{
    const int columns = int(std::min<qsizetype>(definition.cells.size(), table.columns()));
    for (int column = 0; column < columns; ++column) {
        const QColor& background = definition.cells.at(column).background;
        if (!background.isValid())
            continue;
        QTextTableCell cell = table.cellAt(row, column);
        QTextCharFormat format = cell.format();
        format.setBackground(background);
        cell.setFormat(format);
    }
}

void TableMerges::addRow(int row, const RtfRowDefinition& definition, int columns)
{
    for (int column = 0; column < columns;) {
        const int span = mergedWidth(definition, column, columns);
        if (span > 1)
            m_areas.append(QRect(column, row, span, 1));
        const RtfCellMerge merge = definition.cells.at(column).verticalMerge;
        const auto run = m_runs.find(column);
        if (merge == RtfCellMerge::Continued && run != m_runs.end() && run->lastRow == row - 1) {
            run->lastRow = row;
            run->width = std::max(run->width, span);
        } else {
            closeRun(column);
            if (merge != RtfCellMerge::None)
                m_runs.insert(column, {row, row, span});
        }
        column += span;
    }
    // A column whose run this row did not go on with ends it.
    for (const int column : m_runs.keys()) {
        if (m_runs.value(column).lastRow != row)
            closeRun(column);
    }
}

void TableMerges::closeRun(int column)
{
    const auto run = m_runs.find(column);
    if (run == m_runs.end())
        return;
    if (run->lastRow > run->firstRow)
        m_areas.append(QRect(column, run->firstRow, run->width, run->lastRow - run->firstRow + 1));
    m_runs.erase(run);
}

void TableMerges::apply(QTextTable& table)
{
    for (const int column : m_runs.keys())
        closeRun(column);
    // Each row's own merges come before the merges down the rows that hold them.
    for (const QRect& area : std::as_const(m_areas))
        mergeWholeCells(table, area.y(), area.x(), area.height(), area.width());
    m_areas.clear();
}

} // namespace RtfTableRows
