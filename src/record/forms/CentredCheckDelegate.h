#pragma once

#include <QStyledItemDelegate>

// Draws a cell's check box in the middle of the cell, as a column that holds nothing but a yes or
// no shows it (the style puts it at the left, before a text that such a column does not have).
class CentredCheckDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
