#include "record/RankingModel.h"

#include "record/RecordText.h"
#include "record/TrainingRecord.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

const QString RankingModel::DatumFormat = QStringLiteral("ddd, dd. MMM. yyyy  hh:mm");

RankingModel::RankingModel(QObject* parent)
    : RecordTableModel(Columns, parent)
    , m_rows([this](const QList<int>& keys) { return m_record->RankedByKey(keys); })
{
}

RecordStatus RankingModel::open(TTrainingRecord& record, const QString& Datei)
{
    beginResetModel();
    const RecordResult<QList<int>> ranking = record.RankingKeys(Datei);
    m_record = ranking.ok() ? &record : nullptr;
    m_Datei = ranking.ok() ? Datei : QString();
    m_rows.setKeys(ranking.ok() ? *ranking : QList<int>());
    endResetModel();
    return ranking.status();
}

void RankingModel::close()
{
    beginResetModel();
    m_record = nullptr;
    m_Datei.clear();
    m_rows.setKeys({});
    endResetModel();
}

std::optional<RankedRow> RankingModel::rankedRow(int row) const
{
    const RankedRow* found = m_rows.row(row);
    if (!found)
        return std::nullopt;
    RankedRow ranked = *found;
    ranked.Rang = row + 1;
    return ranked;
}

int RankingModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.count();
}

QVariant RankingModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role != Qt::DisplayRole)
        return look(index.column(), role);
    const std::optional<RankedRow> row = rankedRow(index.row());
    if (!row)
        return {};
    switch (index.column()) {
    case RangColumn:
        return row->Rang;
    case NameColumn:
        return row->Name;
    case ScoreColumn:
        return row->Score;
    case MinColumn:
        return row->Min;
    case SecColumn:
        return row->Sec;
    case DatumColumn:
        return dateText(RecordText::datumFromText(row->Datum), DatumFormat);
    default:
        return {};
    }
}

QVariant RankingModel::look(int column, int role) const
{
    static const QColor rangBackground(240, 202, 166);
    static const QColor nameBackground(192, 220, 192);
    static const QColor scoreBackground(240, 251, 255);
    switch (role) {
    case Qt::BackgroundRole:
        switch (column) {
        case RangColumn:
            return QBrush(rangBackground);
        case NameColumn:
        case DatumColumn:
            return QBrush(nameBackground);
        case ScoreColumn:
            return QBrush(scoreBackground);
        case MinColumn:
        case SecColumn:
            return QGuiApplication::palette().brush(QPalette::ToolTipBase);
        }
        break;
    case Qt::ForegroundRole:
        if (column == MinColumn || column == SecColumn)
            return QBrush(QColor(Qt::darkBlue));
        break;
    case Qt::FontRole:
        if (column == RangColumn || column == ScoreColumn)
            return largerFont(column == RangColumn);
        break;
    case Qt::TextAlignmentRole:
        if (column == DatumColumn)
            return int(Qt::AlignCenter);
        break;
    }
    return {};
}
