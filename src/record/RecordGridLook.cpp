/*
 * Answers the item roles of the key column and of its title. Every other role gets an empty
 * QVariant, so the view uses its defaults.
 */
#include "record/RecordGridLook.h"

#include <QBrush>
#include <QFont>
#include <QGuiApplication>

namespace RecordGridLook {

QVariant keyColumn(int role)
{
    switch (role) {
    case Qt::ForegroundRole:
        return QBrush(QColor(Qt::red));
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant keyColumnTitle(int role)
{
    if (role == Qt::ForegroundRole)
        return QBrush(QColor(Qt::red));
    if (role == Qt::FontRole) {
        // A copy of the application font, so that only its weight changes.
        QFont font = QGuiApplication::font();
        font.setBold(true);
        return font;
    }
    return {};
}

} // namespace RecordGridLook
