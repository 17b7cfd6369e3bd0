#pragma once

#include "record/DatumFormat.h"
#include "record/RecordResult.h"
#include "record/RecordTableModel.h"
#include "record/RecordTypes.h"

#include <QHash>

#include <optional>

class TTrainingRecord;

// The ranking of one questionnaire file for the results table: one row per scored lesson, best
// first. The rows are read a page at a time, each page by the ranking's own query, when the grid
// first shows one of its rows; pages not shown for the longest are let go.
class RankingModel : public RecordTableModel {
    Q_OBJECT

public:
    enum Column { RangColumn, NameColumn, ScoreColumn, MinColumn, SecColumn, DatumColumn, Columns };

    static constexpr int PageSize = 100;
    static constexpr int PagesKept = 40;

    explicit RankingModel(QObject* parent = nullptr);

    // Ranks the scored lessons of `Datei`, read through `record`, which must stay open while the
    // ranking is.
    RecordStatus open(TTrainingRecord& record, const QString& Datei);
    void close();
    bool hasRanking() const { return m_record != nullptr; }
    // The questionnaire file ranked while open.
    const QString& Datei() const { return m_Datei; }

    // The row with its rank; nothing when its page could not be read.
    std::optional<RankedRow> rankedRow(int row) const;
    // Why rows could not be read, if they could not; a page that failed is not asked for again
    // until the ranking is opened anew, so that a grid that paints does not wait on the files
    // again and again.
    const std::optional<RecordError>& failure() const { return m_failure; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QStringList widestTexts(int column) const override;

protected:
    void localeChanged() override;

private:
    struct Page {
        QList<RankedRow> rows;
        quint64 lastUse = 0;
    };

    const Page& pageOf(int number) const;
    QVariant look(int column, int role) const;

    TTrainingRecord* m_record = nullptr;
    QString m_Datei;
    int m_count = 0;
    DatumFormat m_datumFormat;
    mutable QHash<int, Page> m_pages;
    mutable quint64 m_uses = 0;
    mutable std::optional<RecordError> m_failure;
};
