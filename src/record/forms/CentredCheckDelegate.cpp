/*
 * Paints a view cell through the style as usual but with its check indicator removed, then, where
 * the cell had one, draws the indicator separately, at the size the style gave it but centred in
 * the whole cell.
 */
#include "record/forms/CentredCheckDelegate.h"

#include <QApplication>

void CentredCheckDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const bool hasCheck = cell.features.testFlag(QStyleOptionViewItem::HasCheckIndicator);
    const QRect indicator =
        style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &cell, widget);

    // Without the flag the style draws background, selection and any text but no box at the left,
    // so the box is not drawn twice.
    cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    if (!hasCheck)
        return;
    QStyleOptionViewItem box(cell);
    box.rect =
        QStyle::alignedRect(option.direction, Qt::AlignCenter, indicator.size(), option.rect);
    box.state &= ~QStyle::State_HasFocus;
    box.state |= cell.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
}
