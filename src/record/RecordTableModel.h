#pragma once

#include <QAbstractTableModel>
#include <QLocale>
#include <QStringList>

class QFont;

// What the grids over the training record share: column titles that change with the interface
// language, the locale their dates are shown in, and no editing.
class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    void setTitles(const QStringList& titles);
    QStringList titles() const { return m_titles; }
    // The language of day and month names; every shown date follows it at once.
    void setLocale(const QLocale& locale);
    const QLocale& locale() const { return m_locale; }

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // One column's title, as a window's text rows give them column by column.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;

    // The texts among which is the widest that `column` can show, for sizing the column without
    // reading every row; none where only the rows themselves tell (the grid measures those in
    // view).
    virtual QStringList widestTexts(int column) const;

    // The font of figures that stand out: the grid's font, two points larger.
    static QFont largerFont(bool bold);

protected:
    RecordTableModel(int columnCount, QObject* parent);
    // A column title's look beyond its text (font, colour); nothing by default.
    virtual QVariant titleLook(int column, int role) const;
    // Called when the locale changed, before every row is shown anew.
    virtual void localeChanged();
    void refreshAllRows();

private:
    int m_columnCount;
    QStringList m_titles;
    QLocale m_locale;
};
