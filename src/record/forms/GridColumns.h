#pragma once

class QTableView;

namespace GridColumns {

// Widens every column of `grid` that is narrower than its title needs, and with `contents` also
// than the rows on view need. Columns never shrink: the widths set for the grid are the least,
// and a font larger than the one they were chosen for, or a longer title in another language,
// must not cut a text.
void widenToFit(QTableView* grid, bool contents);

} // namespace GridColumns
