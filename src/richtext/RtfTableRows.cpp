#include "richtext/RtfTableRows.h"

#include "richtext/Indents.h"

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

} // namespace RtfTableRows
