/*
 * Base of the record grids. It holds a column count fixed at construction, the titles and the
 * locale. Derived models supply rows and data and may override titleLook, localeChanged and
 * widestTexts, whose defaults here return nothing. setLocale calls localeChanged first, then marks
 * every cell changed so that views redraw their dates.
 */
#include "record/RecordTableModel.h"

#include <QFont>
#include <QGuiApplication>

RecordTableModel::RecordTableModel(int columnCount, QObject* parent)
    : QAbstractTableModel(parent)
    , m_columnCount(columnCount)
{
}

void RecordTableModel::setTitles(const QStringList& titles)
{
    m_titles = titles;
    // Signals the full fixed range even when `titles` is shorter. headerData uses value(), which
    // gives an empty title for a missing section.
    emit headerDataChanged(Qt::Horizontal, 0, m_columnCount - 1);
}

void RecordTableModel::setLocale(const QLocale& locale)
{
    m_locale = locale;
    localeChanged();
    refreshAllRows();
}

void RecordTableModel::refreshAllRows()
{
    // With no rows, index(-1, …) would be invalid, so nothing is signalled.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, m_columnCount - 1));
}

int RecordTableModel::columnCount(const QModelIndex& parent) const
{
    // Only the root has columns; an item of this flat table has no children.
    return parent.isValid() ? 0 : m_columnCount;
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_titles.value(section);
    return titleLook(section, role);
}

bool RecordTableModel::setHeaderData(int section, Qt::Orientation orientation,
                                     const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columnCount ||
        (role != Qt::EditRole && role != Qt::DisplayRole))
        return false;
    // Pads the list so that one section can be set before any setTitles. With 5 columns and no
    // titles, five empty titles are made first.
    if (m_titles.size() < m_columnCount)
        m_titles.resize(m_columnCount);
    m_titles[section] = value.toString();
    emit headerDataChanged(Qt::Horizontal, section, section);
    return true;
}

QVariant RecordTableModel::titleLook(int, int) const
{
    return {};
}

void RecordTableModel::localeChanged() {}

QStringList RecordTableModel::widestTexts(int) const
{
    return {};
}

QFont RecordTableModel::largerFont(bool bold)
{
    QFont font = QGuiApplication::font();
    // For example, a 9-point application font becomes 11 points.
    font.setPointSizeF(font.pointSizeF() + 2);
    font.setBold(bold);
    return font;
}
