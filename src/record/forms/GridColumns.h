#pragma once

class QTableView;

namespace GridColumns {

// Widens every column of `grid` that is narrower than its title needs, and with `contents` also
// than its contents need: the widest text the column can show where the model of the training
// record names it (RecordTableModel::widestTexts), else the rows in view. No other row is read,
// however many the grid has. Columns never shrink: the widths set for the grid are the least, and
// a font larger than the one they were chosen for, or a longer title in another language, must not
// cut a text.
void widenToFit(QTableView* grid, bool contents);

} // namespace GridColumns
