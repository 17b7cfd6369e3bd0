#pragma once

#include "record/RecordTableModel.h"
#include "record/RecordTypes.h"
#include "record/RowPages.h"

class TTrainingRecord;

// The ranking of one questionnaire file for the results table: one row per scored lesson, best
// first, read from the record as the grid shows it.
class RankingModel : public RecordTableModel {
    Q_OBJECT

public:
    enum Column { RangColumn, NameColumn, ScoreColumn, MinColumn, SecColumn, DatumColumn, Columns };

    // How the grid shows Datum: "ddd, dd. mmm. yyyy  hh:nn" in the interface language.
    static const QString DatumFormat;

    explicit RankingModel(QObject* parent = nullptr);

    // Ranks the scored lessons of `Datei`, read through `record`, which must stay open while the
    // ranking is.
    RecordStatus open(TTrainingRecord& record, const QString& Datei);
    void close();
    bool isOpen() const { return m_record != nullptr; }
    // The questionnaire file ranked while open.
    const QString& Datei() const { return m_Datei; }

    // The row with its rank; nothing when its lesson has gone since the ranking was opened.
    std::optional<RankedRow> rankedRow(int row) const;
    // Why rows could not be read, if they could not.
    const std::optional<RecordError>& failure() const { return m_rows.failure(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QVariant look(int column, int role) const;

    TTrainingRecord* m_record = nullptr;
    QString m_Datei;
    mutable RowPages<RankedRow> m_rows;
};
