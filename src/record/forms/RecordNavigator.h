#pragma once

#include <QWidget>

class QTableView;
class QToolButton;

// The buttons that move through the rows of a grid (first, prior, next, last) and delete the row
// at hand. Each button is usable only where it can act: none on an empty grid, first and prior
// not on the first row, next and last not on the last. The grid's model and selection model must
// be set before the navigator is made.
class RecordNavigator : public QWidget {
    Q_OBJECT

public:
    // The buttons are named FirstButton<n>, PriorButton<n>, NextButton<n>, LastButton<n> and
    // DeleteButton<n>, so that the window's text rows reach each navigator's own.
    RecordNavigator(QTableView* grid, int number, QWidget* parent = nullptr);

signals:
    // The user asked to delete the current row; what that means is the window's.
    void deleteRequested();

private:
    QToolButton* addButton(const char* name, int number, const char* icon);
    void moveTo(int row);
    void refresh();

    QTableView* m_grid;
    QToolButton* m_first;
    QToolButton* m_prior;
    QToolButton* m_next;
    QToolButton* m_last;
    QToolButton* m_delete;
};
