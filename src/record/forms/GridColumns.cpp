#include "record/forms/GridColumns.h"

#include <QHeaderView>
#include <QTableView>

namespace GridColumns {

void widenToFit(QTableView* grid, bool contents)
{
    const QHeaderView* titles = grid->horizontalHeader();
    const QAbstractItemView* view = grid;
    for (int column = 0; column < titles->count(); ++column) {
        const int needed = std::max(titles->sectionSizeHint(column),
                                    contents ? view->sizeHintForColumn(column) : 0);
        if (grid->columnWidth(column) < needed)
            grid->setColumnWidth(column, needed);
    }
}

} // namespace GridColumns
