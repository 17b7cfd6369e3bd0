#pragma once

#include "record/RecordTableModel.h"
#include "record/RecordTypes.h"
#include "record/RowPages.h"

class TTrainingRecord;

// The learner entries of the exercise database window, in the order chosen by a click on a
// column title, read from the record as the grid shows them.
class LearnerEntriesModel : public RecordTableModel {
    Q_OBJECT

public:
    enum Column { NameColumn, DateiColumn, NameNrColumn, Columns };

    explicit LearnerEntriesModel(QObject* parent = nullptr);

    // Reads the keys of every entry through `record`, which must stay open while the model is.
    RecordStatus load(TTrainingRecord& record, LearnerOrder order);
    // Reads the keys again in the same order, for changes made elsewhere.
    RecordStatus reload();
    LearnerOrder order() const { return m_order; }

    // NameNr of the entry in `row`, or nothing past the end.
    std::optional<int> NameNrAt(int row) const;
    // The row of the entry, or -1 when it is not (or no longer) there.
    int rowOf(int NameNr) const { return m_rows.indexOf(NameNr); }
    const std::optional<RecordError>& failure() const { return m_rows.failure(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Sorting is always ascending by the column's field.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    static LearnerOrder orderOf(int column);

protected:
    QVariant titleLook(int column, int role) const override;

private:
    TTrainingRecord* m_record = nullptr;
    LearnerOrder m_order = LearnerOrder::NameNr;
    mutable RowPages<LearnerEntry> m_rows;
};
