#include "richtext/RtfTableRows.h"

#include "richtext/Indents.h"

#include <QHash>
#include <QRect>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextTable>

#include <algorithm>

namespace {

using RtfTableRows::MaxColumns;

constexpr int MinCellTwips = 60;
// A row is at most 22 inches wide, the widest page there is. A wider table (one made wider than
// its page, or bogus input) is narrowed as a whole, so that its columns keep their ratios.
constexpr int MaxRowTwips = 31680;

// The edges of a row in twips: its left, then the right edge of each cell; none for a row that
// defines no cells. A cell is at least MinCellTwips wide, so that an edge left of the one before
// it (bogus input) still makes a cell.
QList<int> rowEdges(const RtfRowDefinition& row)
{
    if (row.cells.isEmpty())
        return {};
    QList<int> edges{row.left};
    for (const RtfCellDefinition& cell : row.cells) {
        if (edges.size() > MaxColumns)
            break;
        edges.append(std::max(cell.right, edges.back() + MinCellTwips));
    }
    return edges;
}

// The edges of the columns: the edges of every row, where edges closer than MinCellTwips are
// one, as a hand that drew them a little apart meant them. Past MaxColumns columns, the last
// column reaches to the last edge.
QList<int> gridEdges(const QList<QList<int>>& rows)
{
    QList<int> all;
    for (const QList<int>& edges : rows)
        all.append(edges);
    std::sort(all.begin(), all.end());
    QList<int> grid;
    for (const int edge : std::as_const(all)) {
        if (grid.isEmpty() || edge - grid.back() >= MinCellTwips)
            grid.append(edge);
    }
    if (grid.size() > MaxColumns + 1) {
        grid[MaxColumns] = grid.back();
        grid.resize(MaxColumns + 1);
    }
    return grid;
}

// The grid edge that `edge` is at: the last one not right of it.
int gridEdgeAt(const QList<int>& grid, int edge)
{
    return std::max(int(std::upper_bound(grid.cbegin(), grid.cend(), edge) - grid.cbegin()) - 1, 0);
}

// Where a cell lies in the grid: from column `first` to the column before `end`.
struct Placement {
    int first = 0;
    int end = 1;
};

// The places of a row's cells among `columns` columns. Cells without an edge of their own (a row
// with more cells than \cellx) take one column each after the cell before them. Every cell keeps
// a column, so that a row squeezed into the last columns keeps its cells in order.
QList<Placement> placeRow(const QList<int>& edges, int cells, const QList<int>& grid, int columns)
{
    const int defined = std::max(int(edges.size()) - 1, 0);
    const int count = std::max(defined, cells);
    QList<Placement> places;
    places.reserve(count);
    int next = defined > 0 ? gridEdgeAt(grid, edges.front()) : 0;
    for (int cell = 0; cell < count; ++cell) {
        const int lastFirst = columns - (count - cell);
        const int first = std::min(next, lastFirst);
        const int end = cell < defined ? gridEdgeAt(grid, edges.at(cell + 1)) : first + 1;
        places.append({first, std::clamp(end, first + 1, lastFirst + 1)});
        next = places.back().end;
    }
    return places;
}

// The widths of the grid's columns; columns past its edges (cells without edges) are as wide as
// the last column before them.
QList<QTextLength> columnWidths(const QList<int>& grid, int columns)
{
    if (grid.size() < 2)
        return {};
    QList<qint64> twips;
    qint64 total = 0;
    for (int column = 0; column < columns; ++column) {
        twips.append(column + 1 < grid.size() ? grid.at(column + 1) - grid.at(column)
                                              : twips.back());
        total += twips.back();
    }
    if (total > MaxRowTwips) {
        // Narrowed below the limit by the room that the narrowest columns may take back, so that
        // the narrowed table is within the limit and reads the same the next time.
        const qint64 target = MaxRowTwips - MinCellTwips * twips.size();
        for (qint64& width : twips)
            width = std::max<qint64>(width * target / total, MinCellTwips);
    }
    QList<QTextLength> widths;
    for (const qint64 width : std::as_const(twips))
        widths.append(QTextLength(QTextLength::FixedLength, width / Indents::TwipsPerPixel));
    return widths;
}

// The number of paragraphs in a cell, those of tables in it included.
int paragraphCount(const QTextTableCell& cell)
{
    int count = 0;
    const int end = cell.lastCursorPosition().position();
    for (QTextBlock block = cell.firstCursorPosition().block();
         block.isValid() && block.position() <= end; block = block.next())
        ++count;
    return count;
}

// Moves what cell `from` holds into the empty cell `to` of the same row. Qt's copy of the
// content is not quite the same: the first paragraph loses its format (Qt keeps a paragraph's
// format with the paragraph break before it), or comes after an empty paragraph when it is in a
// list, and the paragraphs of a list go into a list of their own. So each paragraph of the copy
// takes the format of the paragraph it was copied from, and with it its place in its list,
// before that one goes.
void moveCell(QTextTable& table, int row, int from, int to)
{
    const QTextTableCell source = table.cellAt(row, from);
    QTextCursor content = source.firstCursorPosition();
    content.setPosition(source.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    if (content.hasSelection()) {
        table.cellAt(row, to).firstCursorPosition().insertFragment(content.selection());
        if (paragraphCount(table.cellAt(row, to)) > paragraphCount(table.cellAt(row, from))) {
            QTextCursor empty = table.cellAt(row, to).firstCursorPosition();
            empty.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
            empty.removeSelectedText();
        }
    }
    QTextBlock copied = table.cellAt(row, from).firstCursorPosition().block();
    QTextBlock copy = table.cellAt(row, to).firstCursorPosition().block();
    for (const int end = content.selectionEnd();
         copied.isValid() && copy.isValid() && copied.position() <= end;
         copied = copied.next(), copy = copy.next()) {
        QTextCursor paragraph(copy);
        if (copy.blockFormat() != copied.blockFormat())
            paragraph.setBlockFormat(copied.blockFormat());
        if (copy.charFormat() != copied.charFormat())
            paragraph.setBlockCharFormat(copied.charFormat());
    }
    content.removeSelectedText();
    content.setBlockFormat(QTextBlockFormat());
    content.setBlockCharFormat(QTextCharFormat());
}

void setBackground(QTextTable& table, int row, int column, const QColor& background)
{
    QTextTableCell cell = table.cellAt(row, column);
    QTextCharFormat format = cell.format();
    format.setBackground(background);
    cell.setFormat(format);
}

// Qt corrupts a table's grid when a merge overlaps an area merged before without holding it
// whole: a merge is made only when every cell it covers lies wholly inside it.
void mergeWholeCells(QTextTable& table, const QRect& area)
{
    const int row = area.y();
    const int column = area.x();
    const int rows = area.height();
    const int columns = area.width();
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

// The merged areas of a table, row by row: cells that span columns, and cells that \clvmrg
// cells with the same edges continue down the rows.
class MergedAreas {
public:
    void addCell(int row, const Placement& place, RtfCellMerge verticalMerge)
    {
        if (place.end - place.first > 1)
            m_areas.append(QRect(place.first, row, place.end - place.first, 1));
        const auto run = m_runs.find(place.first);
        if (verticalMerge == RtfCellMerge::Continued && run != m_runs.end() &&
            run->lastRow == row - 1 && run->end == place.end) {
            run->lastRow = row;
            return;
        }
        closeRun(place.first);
        if (verticalMerge != RtfCellMerge::None)
            m_runs.insert(place.first, {row, row, place.end});
    }

    // A run that the row did not go on with ends with the row before it.
    void endRow(int row)
    {
        for (const int column : m_runs.keys()) {
            if (m_runs.value(column).lastRow != row)
                closeRun(column);
        }
    }

    // Each row's own merges come before the merges down the rows that hold them.
    QList<QRect> areas()
    {
        for (const int column : m_runs.keys())
            closeRun(column);
        return m_areas;
    }

private:
    struct VerticalRun {
        int firstRow = 0;
        int lastRow = 0;
        int end = 1;
    };

    void closeRun(int column)
    {
        const auto run = m_runs.find(column);
        if (run == m_runs.end())
            return;
        if (run->lastRow > run->firstRow)
            m_areas.append(
                QRect(column, run->firstRow, run->end - column, run->lastRow - run->firstRow + 1));
        m_runs.erase(run);
    }

    QList<QRect> m_areas;           // x column, y row
    QHash<int, VerticalRun> m_runs; // merges down the rows going on, by first column
};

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
    return format;
}

void TableGrid::addRow(int row, const RtfRowDefinition& definition, int cells)
{
    QList<int> edges = rowEdges(definition);
    m_rows.append({row, cells, definition.cells.first(std::max<qsizetype>(edges.size() - 1, 0)),
                   std::move(edges)});
}

void TableGrid::apply(QTextTable& table)
{
    QList<QList<int>> rowsEdges;
    rowsEdges.reserve(m_rows.size());
    for (const Row& row : std::as_const(m_rows))
        rowsEdges.append(row.edges);
    const QList<int> grid = gridEdges(rowsEdges);

    int columns = std::max(table.columns(), int(grid.size()) - 1);
    for (const Row& row : std::as_const(m_rows)) {
        const QList<Placement> places = placeRow(row.edges, row.cells, grid, MaxColumns);
        if (!places.isEmpty())
            columns = std::max(columns, places.back().end);
    }
    columns = std::min(columns, MaxColumns);
    if (columns > table.columns())
        table.appendColumns(columns - table.columns());

    MergedAreas merged;
    for (const Row& row : std::as_const(m_rows)) {
        const QList<Placement> places = placeRow(row.edges, row.cells, grid, columns);
        // From the right, so that each cell moves into a cell that is empty or emptied already.
        for (int cell = std::min(row.cells, int(places.size())) - 1; cell >= 0; --cell) {
            if (places.at(cell).first != cell)
                moveCell(table, row.index, cell, places.at(cell).first);
        }
        const int defined = int(row.definitions.size());
        for (int cell = 0; cell < defined; ++cell) {
            if (row.definitions.at(cell).background.isValid())
                setBackground(table, row.index, places.at(cell).first,
                              row.definitions.at(cell).background);
        }
        for (int cell = 0; cell < places.size();) {
            Placement place = places.at(cell);
            RtfCellMerge verticalMerge = RtfCellMerge::None;
            int next = cell + 1;
            if (cell < defined) {
                verticalMerge = row.definitions.at(cell).verticalMerge;
                if (row.definitions.at(cell).horizontalMerge == RtfCellMerge::First) {
                    while (next < defined &&
                           row.definitions.at(next).horizontalMerge == RtfCellMerge::Continued)
                        ++next;
                    place.end = places.at(next - 1).end;
                }
            }
            merged.addCell(row.index, place, verticalMerge);
            cell = next;
        }
        merged.endRow(row.index);
    }
    m_rows.clear();

    QTextTableFormat format = table.format();
    format.setColumnWidthConstraints(columnWidths(grid, columns));
    table.setFormat(format);
    for (const QRect& area : merged.areas())
        mergeWholeCells(table, area);
}

} // namespace RtfTableRows
