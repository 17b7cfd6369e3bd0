#include "record/RankingModel.h"

#include "record/TrainingRecord.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

RankingModel::RankingModel(QObject* parent) : RecordTableModel(Columns, parent) {}

RecordStatus RankingModel::open(TTrainingRecord& record, const QString& Datei)
{
    beginResetModel();
    const RecordResult<int> count = record.CountRanked(Datei);
    m_record = count.ok() ? &record : nullptr;
    m_Datei = count.ok() ? Datei : QString();
    m_count = count.ok() ? *count : 0;
    m_pages.clear();
    m_failure.reset();
    endResetModel();
    return count.status();
}

void RankingModel::close()
{
    beginResetModel();
    m_record = nullptr;
    m_Datei.clear();
    m_count = 0;
    m_pages.clear();
    m_failure.reset();
    endResetModel();
}

const RankingModel::Page& RankingModel::pageOf(int number) const
{
    auto found = m_pages.find(number);
    if (found == m_pages.end()) {
        if (m_pages.size() >= PagesKept) {
            auto oldest = m_pages.begin();
            for (auto it = m_pages.begin(); it != m_pages.end(); ++it) {
                if (it->lastUse < oldest->lastUse)
                    oldest = it;
            }
            m_pages.erase(oldest);
        }
        Page page;
        const RecordResult<QList<RankedRow>> read =
            m_record->RankedPage(m_Datei, number * PageSize, PageSize);
        if (read.ok())
            page.rows = *read;
        else
            m_failure = read.error();
        found = m_pages.insert(number, std::move(page));
    }
    found->lastUse = ++m_uses;
    return found.value();
}

std::optional<RankedRow> RankingModel::rankedRow(int row) const
{
    if (row < 0 || row >= m_count)
        return std::nullopt;
    const Page& page = pageOf(row / PageSize);
    const int inPage = row % PageSize;
    if (inPage >= page.rows.size())
        return std::nullopt;
    return page.rows[inPage];
}

int RankingModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_count;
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
        return m_datumFormat.text(row->Datum.date, row->Datum.time);
    default:
        return {};
    }
}

QStringList RankingModel::widestTexts(int column) const
{
    switch (column) {
    case RangColumn:
        return {QString::number(m_count)};
    case ScoreColumn:
        return {QStringLiteral("100")};
    case SecColumn:
        return {QStringLiteral("59")};
    case DatumColumn:
        return m_datumFormat.widestCandidates();
    default:
        return {};
    }
}

void RankingModel::localeChanged()
{
    m_datumFormat = DatumFormat(locale());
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
