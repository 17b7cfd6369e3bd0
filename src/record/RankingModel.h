#pragma once

#include "record/DatumFormat.h"
#include "record/RankedRows.h"
#include "record/RecordResult.h"
#include "record/RecordTableModel.h"
#include "record/RecordTypes.h"

#include <QString>

#include <optional>

class TTrainingRecord;

// The ranking of one questionnaire file for the results table: one row per scored lesson, best
// first, read by the ranking's one query when opened. Only what the grid shows is kept (no key to
// read a row again by), so a jump to the last rank reads nothing.
class RankingModel : public RecordTableModel {
    Q_OBJECT

public:
    enum Column { RangColumn, NameColumn, ScoreColumn, MinColumn, SecColumn, DatumColumn, Columns };

    explicit RankingModel(QObject* parent = nullptr);

    // Ranks the scored lessons of `Datei`, read through `record` at once: the record may be
    // closed afterwards.
    RecordStatus open(TTrainingRecord& record, const QString& Datei);
    void close();
    bool hasRanking() const { return m_Datei.has_value(); }
    // The questionnaire file ranked while open.
    QString Datei() const { return m_Datei.value_or(QString()); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QStringList widestTexts(int column) const override;

protected:
    void localeChanged() override;

private:
    QVariant look(int column, int role) const;

    std::optional<QString> m_Datei;
    RankedRows m_rows;
    DatumFormat m_datumFormat;
};
