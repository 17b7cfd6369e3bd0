/*
 * A bar of five tool buttons for one grid: four move the current row through the grid's selection,
 * the fifth only emits deleteRequested for the window to act on. Each change of the model's rows
 * or of the current row calls refresh, which enables each button by the current row and the row
 * count. moveTo keeps any requested row within the grid, so the buttons need no bounds checks of
 * their own.
 */
#include "record/forms/RecordNavigator.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

RecordNavigator::RecordNavigator(QTableView* grid, int number, QWidget* parent)
    : QWidget(parent)
    , m_grid(grid)
    , m_first(addButton("FirstButton", number, "nav-first"))
    , m_prior(addButton("PriorButton", number, "nav-prior"))
    , m_next(addButton("NextButton", number, "nav-next"))
    , m_last(addButton("LastButton", number, "nav-last"))
    , m_delete(addButton("DeleteButton", number, "nav-delete"))
{
    setObjectName(QStringLiteral("Navigator%1").arg(number));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton* button : {m_first, m_prior, m_next, m_last, m_delete})
        layout->addWidget(button);

    // Prior and next step from the current row and leave the bounds to moveTo. Example: with no
    // current row, row -1, prior asks for -2 and next for 0, and both select row 0.
    connect(m_first, &QToolButton::clicked, this, [this] { moveTo(0); });
    connect(m_prior, &QToolButton::clicked, this,
            [this] { moveTo(m_grid->currentIndex().row() - 1); });
    connect(m_next, &QToolButton::clicked, this,
            [this] { moveTo(m_grid->currentIndex().row() + 1); });
    connect(m_last, &QToolButton::clicked, this,
            [this] { moveTo(m_grid->model()->rowCount() - 1); });
    connect(m_delete, &QToolButton::clicked, this, &RecordNavigator::deleteRequested);

    const QAbstractItemModel* model = grid->model();
    connect(model, &QAbstractItemModel::modelReset, this, &RecordNavigator::refresh);
    connect(model, &QAbstractItemModel::layoutChanged, this, &RecordNavigator::refresh);
    connect(model, &QAbstractItemModel::rowsInserted, this, &RecordNavigator::refresh);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &RecordNavigator::refresh);
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &RecordNavigator::refresh);
    refresh();
}

QToolButton* RecordNavigator::addButton(const char* name, int number, const char* icon)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(name) + QString::number(number));
    // Icons come from the Qt resource system under :/icons.
    button->setIcon(QIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(icon))));
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The grid keeps the keyboard: Tab goes from grid to grid, and Delete acts there.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

void RecordNavigator::moveTo(int row)
{
    const int rows = m_grid->model()->rowCount();
    if (rows == 0)
        return;
    // selectRow also makes the row current, which through currentRowChanged calls refresh.
    m_grid->selectRow(std::clamp(row, 0, rows - 1));
    m_grid->scrollTo(m_grid->currentIndex());
}

void RecordNavigator::refresh()
{
    const int rows = m_grid->model()->rowCount();
    const int row = m_grid->currentIndex().row();
    // With rows but no current row, row -1, every move button is usable and delete is not; with a
    // single row selected at row 0, only delete is usable.
    const bool back = rows > 0 && row != 0;
    const bool forward = rows > 0 && row != rows - 1;
    m_first->setEnabled(back);
    m_prior->setEnabled(back);
    m_next->setEnabled(forward);
    m_last->setEnabled(forward);
    m_delete->setEnabled(rows > 0 && row >= 0);
}
