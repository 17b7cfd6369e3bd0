/*
 * Widens table columns to fit their titles and, optionally, their contents, without reading more
 * than the rows in view. widenToFit takes each title's size hint and, for contents, the larger of
 * that and either the measured width of the texts a RecordTableModel names as widest for the
 * column or the size hints of the visible rows, then only ever grows a column.
 */
#include "record/forms/GridColumns.h"

#include "record/RecordTableModel.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

namespace {

int widestOf(const QTableView* grid, int column, const QStringList& texts)
{
    const QAbstractItemModel* model = grid->model();
    // The first row's font stands for the column's; with no rows, or no font in that role, the
    // grid's font is used.
    const QVariant font =
        model->rowCount() > 0 ? model->index(0, column).data(Qt::FontRole) : QVariant();
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : grid->font());
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    // The item's margins on both sides, as the grid's delegate adds them, and the grid line.
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    // Example: widest text 80, focus margin 2, so margin 3 and width 80 + 6 + 1 = 87.
    return widest + 2 * margin + 1;
}

int widestInView(const QTableView* grid, int column)
{
    const QAbstractItemModel* model = grid->model();
    const int rows = model->rowCount();
    if (rows == 0)
        return 0;
    const int top = std::max(0, grid->rowAt(0));
    // rowAt gives -1 when the rows end above the viewport's bottom; the last row is then estimated
    // from viewport and row heights. Example: 3 rows, viewport 200, rows 20 high: min(2, 0 + 10) =
    // 2.
    int bottom = grid->rowAt(grid->viewport()->height() - 1);
    if (bottom < 0)
        bottom =
            std::min(rows - 1, top + grid->viewport()->height() /
                                         std::max(1, grid->verticalHeader()->defaultSectionSize()));
    int widest = 0;
    for (int row = top; row <= bottom; ++row)
        widest = std::max(widest, grid->sizeHintForIndex(model->index(row, column)).width());
    return widest + 1;
}

} // namespace

namespace GridColumns {

void widenToFit(QTableView* grid, bool contents)
{
    const QHeaderView* titles = grid->horizontalHeader();
    const auto* model = qobject_cast<const RecordTableModel*>(grid->model());
    for (int column = 0; column < titles->count(); ++column) {
        int needed = titles->sectionSizeHint(column);
        if (contents) {
            const QStringList widest = model ? model->widestTexts(column) : QStringList();
            needed = std::max(needed, widest.isEmpty() ? widestInView(grid, column)
                                                       : widestOf(grid, column, widest));
        }
        if (grid->columnWidth(column) < needed)
            grid->setColumnWidth(column, needed);
    }
}

} // namespace GridColumns
