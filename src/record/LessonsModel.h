#pragma once

#include "record/DatumFormat.h"
#include "record/RecordTableModel.h"
#include "record/RecordTypes.h"
#include "record/RowPages.h"

class TTrainingRecord;

// The lessons of one learner entry for the exercise database window, in DatNr order.
class LessonsModel : public RecordTableModel {
    Q_OBJECT

public:
    enum Column {
        NameNrColumn,
        DatumColumn,
        ScoreColumn,
        ZeitColumn,
        AColumn,
        FColumn,
        FertigColumn,
        Columns
    };

    explicit LessonsModel(QObject* parent = nullptr);

    // The lessons of `NameNr` (none for 0), read through `record`, which must stay open while the
    // model is.
    RecordStatus load(TTrainingRecord& record, int NameNr);
    RecordStatus reload();
    void clear();

    std::optional<int> DatNrAt(int row) const;
    // The learner entry shown and its lessons, as read last.
    int NameNr() const { return m_NameNr; }
    const QList<int>& DatNrs() const { return m_rows.keys(); }
    int rowOf(int DatNr) const { return m_rows.indexOf(DatNr); }
    const std::optional<RecordError>& failure() const { return m_rows.failure(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QStringList widestTexts(int column) const override;

protected:
    QVariant titleLook(int column, int role) const override;
    void localeChanged() override;

private:
    TTrainingRecord* m_record = nullptr;
    int m_NameNr = 0;
    DatumFormat m_datumFormat;
    mutable RowPages<LessonRow> m_rows;
};
